#include "perks/ui/perks_window.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QInputDevice>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QScroller>
#include <QVBoxLayout>
#include <algorithm>

#include "model/deck_data.h"
#include "perks/perks.h"
#include "perks/perks_data.h"
#include "perks/rebuild_preview.h"
#include "perks/ui/done_warning.h"
#include "perks/ui/perks_odds_panel.h"
#include "perks/ui/perks_selector.h"
#include "platform/random.h"
#include "ui/common/deck_button.h"
#include "ui/common/dialog_keys.h"
#include "ui/common/dialog_layout.h"
#include "ui/console_log.h"
#include "ui/screen_focus.h"
#include "ui/screen_scale.h"
#include "ui/theme.h"

namespace {

// Below this width the sentences need the whole width, and the odds go under the list.
constexpr int SIDE_BY_SIDE_WIDTH = 1000;

// The largest number a sentence spells out; no perk names more equal cards than that.
constexpr int MOST_SPELLED = 6;

bool has_touch_screen() {
  const auto devices = QInputDevice::devices();
  return std::any_of(devices.begin(), devices.end(), [](const QInputDevice* device) {
    return device->type() == QInputDevice::DeviceType::TouchScreen;
  });
}

int box_count_of(const PerkEntry& entry) {
  return entry.empty() ? 0 : entry.front();
}

// Each group of equal cards reads as one whole clause, so that a language puts the verb, the
// number (%1) and the card (%2) where its word order needs them. A clause that follows another
// carries the sentence so far as %1 and moves the number and the card to %2 and %3. The number
// is spelled out, but the count still chooses the plural form of the clause.
// Indexed [follows][removal].
constexpr const char* CLAUSES[2][2] = {
    {QT_TRANSLATE_N_NOOP("PerksWindow", "Add %1 %2 cards"),
     QT_TRANSLATE_N_NOOP("PerksWindow", "Remove %1 %2 cards")},
    {QT_TRANSLATE_N_NOOP("PerksWindow", "%1 and add %2 %3 cards"),
     QT_TRANSLATE_N_NOOP("PerksWindow", "%1 and remove %2 %3 cards")},
};

}  // namespace

PerksWindow::PerksWindow(QWidget* parent) : Screen(parent) {
  setObjectName(QStringLiteral("PerksWindow"));
  setAccessibleName(tr("Perks"));
  build_unless_deferred();
}

void PerksWindow::build() {
  class_icon_ = new DeckButton;
  perks_list_ = make_perks_list();
  odds_panel_ = new PerksOddsPanel(this);
  QVBoxLayout* column = dialog_layout::make_screen(this, "PerksWindow");
  body_ = new QBoxLayout(QBoxLayout::LeftToRight);
  body_->setSpacing(theme::SPACING);
  body_->addWidget(perks_list_, 3);
  body_->addWidget(odds_panel_, 2);
  column->addLayout(body_, 1);
  column->addLayout(make_buttons());
  lay_out_for_width();
}

QScrollArea* PerksWindow::make_perks_list() {
  auto* list = new QScrollArea(this);
  list->setObjectName(QStringLiteral("PerksList"));
  list->setAccessibleName(tr("Perks to tick"));
  list->verticalScrollBar()->setAccessibleName(tr("Scroll the perks"));
  list->setWidgetResizable(true);
  list->setFrameShape(QFrame::NoFrame);
  // Sentences wrap to the width instead, so nothing is ever hidden to the side.
  list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  ScreenScale::keep_style(list, theme::scroll_bar_style());

  auto* content = new QWidget(list);
  content->setAccessibleName(tr("Perk rows"));
  rows_layout_ = new QVBoxLayout(content);
  rows_layout_->setContentsMargins(0, 0, 0, 0);
  rows_layout_->setSpacing(dialog_layout::ICON_SPACING);
  class_icon_->setParent(content);
  class_icon_->setObjectName(QStringLiteral("ClassIcon"));
  ScreenScale::keep_fixed_size(class_icon_,
                               QSize(dialog_layout::SLOT_SIZE, dialog_layout::SLOT_SIZE));
  rows_layout_->addWidget(class_icon_, 0, Qt::AlignHCenter);
  rows_layout_->addStretch(1);
  list->setWidget(content);
  // The boxes take the focus, and the list scrolls to them.
  list->setFocusPolicy(Qt::NoFocus);
  ScreenFocus::set_first_control(this, content);

  // A finger drags the list and flings it; the mouse keeps the scroll bar and the wheel. Without
  // a touch screen the gesture is never grabbed: Qt never frees the recognizer of a scroller that
  // saw no gesture.
  if (has_touch_screen()) QScroller::grabGesture(list->viewport(), QScroller::TouchGesture);
  return list;
}

QLayout* PerksWindow::make_buttons() {
  auto* row = new QHBoxLayout;
  row->setSpacing(theme::SPACING);
  QPushButton* cancel_button = dialog_layout::make_button("Cancel", tr("Cancel"), this);
  done_button_ = dialog_layout::make_button("Done", tr("Done"), this);
  connect(cancel_button, &QPushButton::clicked, this, &PerksWindow::cancel);
  connect(done_button_, &QPushButton::clicked, this, &PerksWindow::done);
  // Right before Done, in the height the buttons take anyway, so the list keeps its rows.
  done_warning_ = dialog_layout::make_explanation(QString(), this);
  done_warning_->setAlignment(Qt::AlignCenter);
  for (QPushButton* button : {cancel_button, done_button_})
    button->setMinimumWidth(dialog_layout::ANSWER_WIDTH);
  row->addWidget(cancel_button);
  row->addWidget(done_warning_, 1);
  row->addWidget(done_button_);
  bind_dialog_keys(this, cancel_button, done_button_);
  return row;
}

void PerksWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (is_built()) lay_out_for_width();
}

// The images in the sentences grow with the screen like the text around them.
void PerksWindow::scale_changed() {
  for (PerksSelector* row : perks_entries_)
    row->set_image_height(scale().length(PerksSelector::IMAGE_HEIGHT));
  lay_out_for_width();
}

// A window wider than tall keeps the list beside the odds, so a low one still shows several
// rows; a narrow or tall one stacks them.
void PerksWindow::lay_out_for_width() {
  const bool side_by_side = width() >= scale().length(SIDE_BY_SIDE_WIDTH) && width() > height();
  body_->setDirection(side_by_side ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
  odds_panel_->set_side_by_side(!side_by_side);
}

void PerksWindow::set_perks(Perks* perks_in) {
  perks_ = perks_in;
  perks_data_ = perks_ != nullptr ? perks_->get_data() : nullptr;
}

void PerksWindow::init_perks(const QString& in_name, const platform::Texture& icon_texture) {
  ensure_built();
  class_icon_->set_deck(in_name, icon_texture);
  fill_in_entries();
  fill_in_checks();
  refresh_odds();
  // A fresh list starts at its top; after the perk failure dialog the list is shown again
  // without this, where the user left it.
  perks_list_->verticalScrollBar()->setValue(0);
}

// Rows ---------------------------------------------------------------------------------------

PerksSelector* PerksWindow::make_row() {
  auto* row = new PerksSelector(class_icon_->parentWidget());
  row->set_image_height(scale().length(PerksSelector::IMAGE_HEIGHT));
  scale().apply_to(row);
  connect(row, &PerksSelector::ticks_changed, this, &PerksWindow::refresh_odds);
  // Ahead of the closing stretch, which keeps a short list at the top.
  rows_layout_->insertWidget(rows_layout_->count() - 1, row);
  return row;
}

std::vector<const PerkEntry*> PerksWindow::list_entries() const {
  std::vector<const PerkEntry*> entries;
  if (perks_ == nullptr || perks_data_ == nullptr) return entries;
  for (const PerkEntry& entry : perks_->get_char_perks_data()) entries.push_back(&entry);
  for (const PerkEntry& entry : perks_data_->get_equip_perks_data()) entries.push_back(&entry);
  return entries;
}

void PerksWindow::fill_in_entries() {
  ensure_built();
  const std::vector<const PerkEntry*> entries = list_entries();
  const int needed = static_cast<int>(entries.size());
  for (int i = 0; i < perks_entries_.size(); ++i) perks_entries_[i]->setVisible(i < needed);
  while (perks_entries_.size() < needed) {
    perks_entries_.append(make_row());
    perks_entries_.back()->setVisible(true);
  }
  for (int i = 0; i < needed; ++i) perks_entries_[i]->set_perk_text(build_entry_text(entries[i]));
}

void PerksWindow::fill_in_checks() {
  ensure_built();
  total_checks_ = 0;
  if (perks_ == nullptr || perks_data_ == nullptr) return;
  const auto& entries = perks_->get_char_perks_data();
  const auto& equips = perks_data_->get_equip_perks_data();
  for (std::size_t i = 0; i < entries.size(); ++i)
    set_row_checks(static_cast<int>(i), entries[i], perks_->get_perks_checks(),
                   static_cast<int>(i));
  for (std::size_t j = 0; j < equips.size(); ++j)
    set_row_checks(static_cast<int>(entries.size() + j), equips[j], perks_->get_equip_checks(),
                   static_cast<int>(j));
}

void PerksWindow::set_row_checks(int position, const PerkEntry& entry,
                                 const std::vector<int>& ticks, int tick_index) {
  if (position >= perks_entries_.size()) return;
  const int box_count = box_count_of(entry);
  const int tick_count = tick_index < static_cast<int>(ticks.size()) ? ticks[tick_index] : 0;
  perks_entries_[position]->set_checkbox_count(box_count, tick_count);
  total_checks_ += box_count;
}

// Sentences ----------------------------------------------------------------------------------

QString PerksWindow::build_entry_text(const PerkEntry* entry_data) const {
  QString entry_text;
  if (entry_data == nullptr) return entry_text;
  int previous = 0;
  int group_count = 0;
  bool skip_and = true;
  for (std::size_t position = 1; position < entry_data->size(); ++position) {
    const int code = (*entry_data)[position];
    if (previous == 0 || code == previous) {
      ++group_count;
    } else {
      process_perk_card(entry_text, previous, group_count, skip_and);
      skip_and = perks_data_ != nullptr && perks_data_->no_after_and(previous);
      group_count = 1;
    }
    previous = code;
  }
  if (group_count > 0) process_perk_card(entry_text, previous, group_count, skip_and);
  return entry_text;
}

void PerksWindow::process_perk_card(QString& entry_text, int card_code, int card_count,
                                    bool skip_and) const {
  const QString card_text = card_text_of(card_code);
  if (card_code >= PerksData::PERKS_EXTRA) {
    if (!entry_text.isEmpty() && !skip_and) entry_text += QStringLiteral("; ");
    entry_text += card_text;
    return;
  }
  const int count = std::clamp(card_count, 0, MOST_SPELLED);
  const QString number = tr(NUM_ARRAY[count]);
  const bool removal = card_code < 0;
  // After a slot label the clause starts afresh behind it, as at the start of the sentence.
  if (entry_text.isEmpty() || skip_and) {
    entry_text += tr(CLAUSES[0][removal], nullptr, count).arg(number, card_text);
  } else {
    entry_text = tr(CLAUSES[1][removal], nullptr, count).arg(entry_text, number, card_text);
  }
}

// The one place where table entries become the player's language: each entry as a whole, so a
// translation may reorder the words around the images it keeps.
QString PerksWindow::card_text_of(int card_code) const {
  if (perks_ == nullptr) return {};
  const auto translated = [](std::string_view text) {
    return QCoreApplication::translate("PerkTexts", std::string(text).c_str()).toStdString();
  };
  return QString::fromStdString(perks_->get_perks_text(card_code, translated));
}

// Done and Cancel ----------------------------------------------------------------------------

void PerksWindow::read_row_ticks(std::vector<int>& ticks, int first_row) const {
  for (std::size_t i = 0; i < ticks.size(); ++i) {
    const int row = first_row + static_cast<int>(i);
    if (row < perks_entries_.size()) ticks[i] = perks_entries_[row]->get_checkbox_count();
  }
}

std::vector<int>& PerksWindow::get_perks_checks() {
  if (perks_ == nullptr) {
    no_ticks_.clear();
    return no_ticks_;
  }
  std::vector<int>& ticks = perks_->get_perks_checks();
  read_row_ticks(ticks, 0);
  return ticks;
}

std::vector<int>& PerksWindow::get_equip_checks() {
  if (perks_ == nullptr) {
    no_ticks_.clear();
    return no_ticks_;
  }
  std::vector<int>& ticks = perks_->get_equip_checks();
  read_row_ticks(ticks, static_cast<int>(perks_->get_perks_checks().size()));
  return ticks;
}

void PerksWindow::compare_with(const Deck* deck, int curses, int blesses, int attack) {
  ensure_built();
  in_play_ = deck;
  curses_ = curses;
  blesses_ = blesses;
  odds_panel_->set_current(deck, curses, blesses, attack);
}

void PerksWindow::refresh_odds() {
  if (perks_ == nullptr) return;
  std::vector<int> perks_ticks(perks_->get_perks_checks().size());
  std::vector<int> equip_ticks(perks_->get_equip_checks().size());
  read_row_ticks(perks_ticks, 0);
  read_row_ticks(equip_ticks, static_cast<int>(perks_ticks.size()));
  const CardList rebuilt = perks_->composition_for(perks_ticks, equip_ticks);
  odds_panel_->show_rebuilt(rebuilt);
  show_done_warning(rebuilt);
}

QString PerksWindow::done_warning() const {
  return done_warning_ != nullptr ? done_warning_->text() : QString();
}

void PerksWindow::show_done_warning(CardList rebuilt) {
  if (in_play_ == nullptr || rebuilt.size() <= DeckData::DOUBLE_BLESS) {
    done_warning_->clear();
    done_button_->setAccessibleDescription(QString());
    return;
  }
  rebuilt[DeckData::NULL_CURSE].count = curses_;
  rebuilt[DeckData::DOUBLE_BLESS].count = blesses_;
  const QString warning = DoneWarning::of(RebuildPreview::of(*in_play_, rebuilt));
  done_warning_->setText(warning);
  done_button_->setAccessibleDescription(warning);
}

void PerksWindow::done() {
  if (perks_ == nullptr) return;
  const std::vector<int>& perks_checks = get_perks_checks();
  const std::vector<int>& equip_checks = get_equip_checks();
  perks_->set_checks(perks_checks, equip_checks);
  perks_->set_card_counts();
  emit perks_done(perks_->get_perks_deck());
}

void PerksWindow::cancel() {
  emit perks_cancel();
}

// Exercise driver ----------------------------------------------------------------------------

void PerksWindow::test_tick(platform::Random& rando_in) {
  const int last = total_checks_ + 1;
  const int choice = std::clamp(rando_in.uniform(0, last), 0, last);
  if (choice == 0) {
    ConsoleLog::write_line(QStringLiteral("PerksWindow: Set Cards"));
    done();
  } else if (choice == 1) {
    ConsoleLog::write_line(QStringLiteral("PerksWindow: Cancel"));
    cancel();
  } else {
    toggle_random_check(choice - 2);
  }
}

// Every box of the list is equally likely: c counts boxes across the entries in list order.
void PerksWindow::toggle_random_check(int c) {
  const std::vector<const PerkEntry*> entries = list_entries();
  for (int number = 0; number < static_cast<int>(entries.size()); ++number) {
    const int box_count = box_count_of(*entries[number]);
    if (c < box_count) {
      if (number < perks_entries_.size()) perks_entries_[number]->toggle_check(c);
      refresh_odds();
      ConsoleLog::write_line(QStringLiteral("PerksWindow: check :%1 , %2").arg(number).arg(c));
      return;
    }
    c -= box_count;
  }
  ConsoleLog::write_line(QStringLiteral("PerksWindow: <error> %1").arg(c));
}
