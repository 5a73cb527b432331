#pragma once

#include <QCheckBox>
#include <QLabel>
#include <QStyle>
#include <QStyleOptionButton>
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "model/card_record.h"
#include "model/char_data.h"
#include "model/deck.h"
#include "model/deck_data.h"
#include "perks/ui/perks_selector.h"
#include "perks/ui/perks_window.h"
#include "tests/app/app_flow_fixture.h"
#include "ui/editor/card_selector.h"

// The application reached the way a user reaches the deck editor and the perk list, with the
// editor's rows, the perk list's boxes and the files on disk at hand.
class EditorFlowFixture : public AppFlowTest {
 protected:
  EditorFlowFixture() {
    catalogue_.fill_in_textures();
    roster_.fill_in_textures();
  }

  // Launches with these chosen decks, the first one active; `more` adds settings keys.
  void launch_with(const std::vector<std::string>& decks, Json more = Json::object()) {
    Json settings = {{"deck_list", decks}, {"active_deck", decks.front()}};
    settings.update(more);
    store_settings(settings);
    launch();
  }

  void open_editor() {
    press("PlayWindow", "MenuButton");
    press("TopMenu", "EditDeck");
    ASSERT_EQ(shown(), "EditWindow");
  }

  void open_perk_list() {
    open_editor();
    press("EditWindow", "PerksList");
    ASSERT_EQ(shown(), "PerksWindow");
  }

  // The QV perks preference, set through the preferences screen.
  void set_qv_perks(bool do_qv) {
    press("PlayWindow", "MenuButton");
    press("TopMenu", "Preferences");
    auto* toggle = screen("PrefsWindow")->findChild<QAbstractButton*>("UseQVPerks");
    if (toggle->isChecked() != do_qv) QTest::mouseClick(toggle, Qt::LeftButton);
    press("PrefsWindow", "DoneButton");
    ASSERT_EQ(shown(), "PlayWindow");
  }

  // Editor rows ------------------------------------------------------------------------------

  std::vector<CardSelector*> shown_rows() const {
    std::vector<CardSelector*> rows;
    for (CardSelector* row : screen("EditWindow")->findChildren<CardSelector*>()) {
      if (!row->isHidden()) rows.push_back(row);
    }
    std::sort(rows.begin(), rows.end(), [](const CardSelector* a, const CardSelector* b) {
      return a->get_index() < b->get_index();
    });
    return rows;
  }

  CardSelector* row(int card_id) const {
    for (CardSelector* shown_row : shown_rows()) {
      if (shown_row->get_index() == card_id) return shown_row;
    }
    return nullptr;
  }

  void press_row(int card_id, const char* button_name) {
    CardSelector* found = row(card_id);
    ASSERT_NE(found, nullptr) << "row " << card_id;
    QTest::mouseClick(found->findChild<QAbstractButton*>(button_name), Qt::LeftButton);
  }

  // Presses Plus or Minus until the row shows `count` (0 or more).
  void set_row_count(int card_id, int count) {
    for (int guard = 0; guard < 50 && row_count(card_id) != count; ++guard) {
      press_row(card_id, row_count(card_id) < count ? "PlusButton" : "MinusButton");
    }
    ASSERT_EQ(row_count(card_id), count) << "row " << card_id;
  }

  int row_count(int card_id) const { return row_text(card_id).toInt(); }

  QString row_text(int card_id) const {
    CardSelector* found = row(card_id);
    return found ? found->findChild<QLabel*>("CardCount")->text() : QString();
  }

  bool row_marked(int card_id) const {
    CardSelector* found = row(card_id);
    return found && !found->findChild<QLabel*>("DeleteLabel")->isHidden();
  }

  // Perk list rows ---------------------------------------------------------------------------

  PerksWindow* perks_window() const { return screen_as<PerksWindow>("PerksWindow"); }

  std::vector<PerksSelector*> perk_rows() const {
    std::vector<PerksSelector*> rows;
    for (PerksSelector* perk_row : perks_window()->get_perks_entries()) {
      if (!perk_row->isHidden()) rows.push_back(perk_row);
    }
    return rows;
  }

  std::vector<int> shown_ticks() const {
    std::vector<int> ticks;
    for (const PerksSelector* perk_row : perk_rows())
      ticks.push_back(perk_row->get_checkbox_count());
    return ticks;
  }

  std::vector<int> shown_box_counts() const {
    std::vector<int> counts;
    for (const PerksSelector* perk_row : perk_rows()) counts.push_back(perk_row->get_box_count());
    return counts;
  }

  // A real click on the box, where a check box takes clicks.
  void click_box(int perk_row, int box) {
    QCheckBox* check = perk_rows().at(static_cast<std::size_t>(perk_row))->get_check(box);
    ASSERT_NE(check, nullptr);
    QStyleOptionButton option;
    option.initFrom(check);
    option.text = check->text();
    const QRect hit = check->style()->subElementRect(QStyle::SE_CheckBoxClickRect, &option, check);
    const bool was_checked = check->isChecked();
    QTest::mouseClick(check, Qt::LeftButton, {}, hit.center());
    ASSERT_NE(check->isChecked(), was_checked) << "row " << perk_row << " box " << box;
  }

  // Ticks the first `ticks` boxes of a row that has none ticked.
  void tick(int perk_row, int ticks) {
    for (int box = 0; box < ticks; ++box) click_box(perk_row, box);
  }

  // Files ------------------------------------------------------------------------------------

  std::vector<int> file_counts(const std::string& name) const {
    return counts_of(composition_on_disk(name));
  }

  // The deck file as a fresh run loads it; a file it cannot use is put aside as ".bad".
  std::unique_ptr<Deck> load_from_disk(const std::string& name) {
    auto fresh = std::make_unique<Deck>();
    fresh->set_data(&catalogue_);
    fresh->load_config(name);
    EXPECT_FALSE(data_dir_.has(name + ".cfg.bad")) << "the stored deck could not be used";
    return fresh;
  }

  // The stored deck loads back as the running one holds it.
  void expect_sound_on_disk(const std::string& name) {
    const std::unique_ptr<Deck> fresh = load_from_disk(name);
    std::string why;
    EXPECT_TRUE(fresh->check_invariants(&why)) << why;
    EXPECT_TRUE(fresh->same_state_as(window_->shared_deck()));
  }

  static CardList composition(const Deck& deck) {
    CardList records;
    for (int id = 0; id < deck.get_card_data_count(); ++id) records.push_back(*deck.get_card(id));
    return records;
  }

  static std::vector<int> counts_of(const CardList& cards) {
    std::vector<int> counts;
    for (const CardRecord& card : cards) counts.push_back(card.count);
    return counts;
  }

  static Json perk_file(const std::vector<int>& perks_checks, const std::vector<int>& equip) {
    return Json{{"Decks", {{"version", 1}}},
                {"Perks", {{"perks_checks", perks_checks}, {"equip_checks", equip}}}};
  }

  CharData roster_;
};
