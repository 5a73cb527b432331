#pragma once

#include <QLabel>
#include <QStringList>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "model/deck.h"
#include "model/deck_data.h"
#include "tests/app/app_fixture.h"
#include "tests/support/scripted_random.h"
#include "tests/ui/play/play_fixture.h"
#include "ui/common/deck_button.h"
#include "ui/play/play_window.h"

// The application with what its flows need on top: deck files prepared as earlier sessions
// left them, the play screen's gestures made with the real pointer events, and the files read
// back as they lie on disk.
class AppFlowTest : public AppTest {
 protected:
  // A scripted draw value that takes the lowest card id with copies left, and one that takes
  // the highest.
  static constexpr int LOWEST = 0;
  static constexpr int HIGHEST = 1000;

  AppFlowTest() { catalogue_.fill_in_decks(); }

  // Deck files --------------------------------------------------------------------------------

  // The deck file of `name` as an earlier session left it: its default deck, changed by
  // `prepare`, then saved.
  void prepare_deck(const std::string& name, const std::function<void(Deck&)>& prepare) {
    Deck stored;
    stored.set_data(&catalogue_);
    stored.load_config(name);
    prepare(stored);
    stored.save_config();
  }

  // Draws one card per value, each value choosing from the random part of the draw pile.
  static void draw(Deck& deck, std::deque<int> values) {
    const auto count = values.size();
    deck.set_random(std::make_unique<ScriptedRandom>(std::move(values)));
    for (std::size_t i = 0; i < count; ++i) deck.draw_card();
  }

  // A card kind whose copies stay in play when drawn; the highest card id, so HIGHEST draws it.
  static int add_active_kind(Deck& deck, int copies) {
    deck.add_new_card({copies, DeckData::ACTIVE, -1, -1});
    return deck.get_card_data_count() - 1;
  }

  Json deck_file(const std::string& name) const { return read_json(name + ".cfg")["DeckInfo"]; }

  CardList composition_on_disk(const std::string& name) const {
    CardList cards;
    const Json stored = deck_file(name);
    for (const auto& record : stored["deck"])
      cards.push_back(
          {record[0].get<int>(), record[1].get<int>(), record[2].get<int>(), record[3].get<int>()});
    return cards;
  }

  // The default deck a name gets with the QV perks switch set as given.
  CardList default_deck(const std::string& name, bool qv_perks) {
    catalogue_.swap_qv_perks(qv_perks);
    CardList cards = catalogue_.make_default_deck(name);
    catalogue_.swap_qv_perks(false);
    return cards;
  }

  std::vector<int> discards_on_disk(const std::string& name) const {
    return deck_file(name)["discards"].get<std::vector<int>>();
  }

  std::string file_text(const std::string& file) const {
    std::ifstream in(data_dir_.file(file));
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  std::filesystem::file_time_type file_time(const std::string& file) const {
    return std::filesystem::last_write_time(data_dir_.file(file));
  }

  // Every file in the data folder, sorted.
  // The files of the data folder; the history's own folder is not one.
  std::vector<std::string> data_files() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(data_dir_.path())) {
      if (entry.is_regular_file()) names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
  }

  // The play screen ---------------------------------------------------------------------------

  PlayWindow* play() const { return screen_as<PlayWindow>("PlayWindow"); }

  template <typename Element = QWidget>
  Element* play_element(const char* name) const {
    return play()->findChild<Element*>(QString::fromLatin1(name));
  }

  // An element's rectangle in the play screen's coordinates, also while it is hidden.
  QRect rect_of(const char* name) const {
    const QWidget* found = play_element(name);
    return QRect(found->mapTo(play(), QPoint(0, 0)), found->size());
  }

  bool play_shows(const char* name) const { return !play_element(name)->isHidden(); }

  QString play_text(const char* name) const {
    if (auto* label = play_element<QLabel>(name)) return label->text();
    if (auto* button = play_element<QAbstractButton>(name)) return button->text();
    return {};
  }

  // The names on the deck icon bar's shown buttons, in order.
  QStringList deck_bar() const {
    QStringList names;
    for (DeckButton* button : play_element<QWidget>("DeckIconGrid")->findChildren<DeckButton*>())
      if (!button->isHidden()) names.append(button->get_deck());
    return names;
  }

  void press_deck_bar(const QString& name) {
    for (DeckButton* button : play_element<QWidget>("DeckIconGrid")->findChildren<DeckButton*>())
      if (!button->isHidden() && button->get_deck() == name)
        return QTest::mouseClick(button, Qt::LeftButton);
    ADD_FAILURE() << "no deck bar button " << name.toStdString();
  }

  // Later draws of the shared deck take these values, then the lowest card id.
  void script_draws(std::deque<int> values) {
    window_->shared_deck().set_random(std::make_unique<ScriptedRandom>(std::move(values)));
  }

  // A press, a move and a release of the primary button, then time enough for any animation.
  void drag(QPoint from, QPoint to) {
    Pointer pointer(play());
    pointer.press(from);
    pointer.move(to);
    pointer.release(to);
    run_frames(1.0);
  }

  void tap(QPoint point) {
    Pointer(play()).tap(point);
    run_frames(1.0);
  }

  // A point on the shown discard that the side card does not cover.
  QPoint shown_discard_point() const {
    const QRect top = rect_of("TopDiscard");
    return {(top.left() + rect_of("SideDiscard").left()) / 2, top.center().y()};
  }

  void drag_deck_card_to_discard() {
    drag(rect_of("TopDeck").center(), rect_of("TopDiscard").center());
  }

  // Hands the shown discard to the pile commands: the shuffle menu opens.
  void drop_shown_discard_on_deck() { drag(shown_discard_point(), rect_of("DeckPile").center()); }

  // Slides the shown discard aside until the discard at `position` is shown.
  void browse_to(int position) {
    const QRect side = rect_of("SideDiscard");
    const QPoint aside(side.right() - 4, side.center().y());
    for (int guard = 0; guard < 20 && play()->get_discard_index() > position; ++guard)
      drag(shown_discard_point(), aside);
  }

  // The deck chooser ---------------------------------------------------------------------------

  void press_roster(const QString& name) {
    QWidget* grid = screen("ChooseWindow")->findChild<QWidget*>(QStringLiteral("DeckGrid"));
    for (DeckButton* button : grid->findChildren<DeckButton*>())
      if (button->get_deck() == name) return QTest::mouseClick(button, Qt::LeftButton);
    ADD_FAILURE() << "no roster button " << name.toStdString();
  }

  // Opens the chooser from the play screen, clears it, presses the names and confirms.
  void choose(const QStringList& names) {
    press("PlayWindow", "MenuButton");
    press("TopMenu", "ChooseDecks");
    press("ChooseWindow", "ClearAll");
    for (const QString& name : names) press_roster(name);
    press("ChooseWindow", "Done");
  }

  DeckData catalogue_;
};
