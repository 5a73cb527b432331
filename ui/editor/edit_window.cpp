#include "ui/editor/edit_window.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QScroller>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <functional>
#include <utility>

#include "model/deck_data.h"
#include "platform/random.h"
#include "ui/announcer.h"
#include "ui/common/deck_heading.h"
#include "ui/common/dialog_layout.h"
#include "ui/console_log.h"
#include "ui/editor/card_selector.h"
#include "ui/editor/row_highlight.h"
#include "ui/screen_focus.h"
#include "ui/screen_scale.h"
#include "ui/theme.h"

namespace {

// The nine common kinds open every deck and are never deleted, so the special card ids keep
// their meaning; their counts stop at 0.
constexpr int LAST_COMMON_CARD = DeckData::COMMON_SIZE - 1;
constexpr int BUTTON_WIDTH = 150;
constexpr int DECK_ICON_SIDE = 44;
constexpr int DECK_NAME_POINT_SIZE = 18;
constexpr int NOTICE_POINT_SIZE = 12;

// The look of the list and its rows, set once on the screen rather than on every row.
QString editor_style() {
  return QStringLiteral(
             "QFrame#EditPanel { background: %1; border-radius: 12px; }"
             "CardSelector { background: rgba(0, 0, 0, 45); border-radius: 10px; }"
             "QLabel#CardCount { font-size: 20pt; font-weight: bold; }"
             "QPushButton#MinusButton, QPushButton#PlusButton {"
             "  font-size: 22pt; font-weight: bold; padding: 0px; }"
             "QLabel#DeleteLabel { background: rgba(150, 20, 20, 180); color: white;"
             "  font-size: 11pt; font-weight: bold; border-radius: 6px; }")
             .arg(theme::panel_colour().name()) +
         theme::scroll_bar_style();
}

}  // namespace

EditWindow::EditWindow(QWidget* parent) : Screen(parent) {
  setObjectName(QStringLiteral("EditWindow"));
  setAccessibleName(tr("Deck editor"));
  theme::paint_as_screen(this);
  theme::follow(this, [this] { set_own_style(editor_style()); });
  build_unless_deferred();
}

EditWindow::~EditWindow() = default;

void EditWindow::build() {
  auto* root = new QHBoxLayout(this);
  root->setContentsMargins(theme::SPACING, theme::SPACING, theme::SPACING, theme::SPACING);
  root->setSpacing(theme::SPACING);
  root->addWidget(make_edit_panel(), 1);
  root->addLayout(make_button_column());
}

QWidget* EditWindow::make_edit_panel() {
  auto* panel = new QFrame(this);
  panel->setObjectName(QStringLiteral("EditPanel"));
  panel->setAccessibleName(tr("Deck list"));
  scroll_box_ = new QScrollArea(panel);
  scroll_box_->setObjectName(QStringLiteral("EditScrollBox"));
  scroll_box_->setAccessibleName(tr("Cards of the deck"));
  scroll_box_->verticalScrollBar()->setAccessibleName(tr("Scroll the cards"));
  scroll_box_->setFrameShape(QFrame::NoFrame);
  scroll_box_->setWidgetResizable(true);
  scroll_box_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  scroll_box_->installEventFilter(this);
  scroll_box_->setFocusPolicy(Qt::NoFocus);

  edit_list_ = new QWidget;
  edit_list_->setObjectName(QStringLiteral("EditList"));
  edit_list_->setAccessibleName(tr("Card kinds"));
  list_layout_ = new QGridLayout(edit_list_);
  list_layout_->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
  list_layout_->setSpacing(theme::SPACING);
  scroll_box_->setWidget(edit_list_);
  ScreenFocus::set_first_control(this, edit_list_);
  highlight_ = new RowHighlight(edit_list_);

  // A finger drags the list anywhere, also over the rows, and flicks it on.
  QScroller::grabGesture(scroll_box_->viewport(), QScroller::LeftMouseButtonGesture);
  QScroller* scroller = QScroller::scroller(scroll_box_->viewport());
  QScrollerProperties properties = scroller->scrollerProperties();
  properties.setScrollMetric(QScrollerProperties::HorizontalOvershootPolicy,
                             QScrollerProperties::OvershootAlwaysOff);
  // A press on a row's button acts at once, also while the list has room to scroll; a drag that
  // turns into a scroll still cancels it.
  properties.setScrollMetric(QScrollerProperties::MousePressEventDelay, 0.0);
  scroller->setScrollerProperties(properties);

  auto* panel_layout = new QVBoxLayout(panel);
  panel_layout->setContentsMargins(theme::SPACING, theme::SPACING, theme::SPACING, theme::SPACING);
  panel_layout->addWidget(make_header());
  panel_layout->addWidget(scroll_box_, 1);
  return panel;
}

// Which deck is being edited and how many cards it holds, with a line on the last addition.
QWidget* EditWindow::make_header() {
  auto* header = new QWidget(this);
  header->setObjectName(QStringLiteral("EditHeader"));
  heading_ = new DeckHeading(DECK_ICON_SIDE, DECK_NAME_POINT_SIZE, header);
  notice_ = new QLabel(header);
  notice_->setObjectName(QStringLiteral("EditNotice"));
  notice_->setWordWrap(true);
  notice_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  theme::follow(notice_, [this] {
    ScreenScale::keep_style(notice_,
                            QStringLiteral("color: %1; font-weight: bold; font-size: %2pt;")
                                .arg(theme::accent_colour().name())
                                .arg(NOTICE_POINT_SIZE));
  });
  auto* row = new QHBoxLayout(header);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(theme::SPACING);
  row->addWidget(heading_);
  row->addWidget(notice_, 1);
  return header;
}

// Beside the list, so that a low window keeps its height for the rows; Done stands apart.
QBoxLayout* EditWindow::make_button_column() {
  auto* column = new QVBoxLayout;
  column->setSpacing(theme::SPACING);
  auto add_button = [this, column](const QString& name, const QString& caption) {
    QPushButton* button = theme::make_touch_button(name, caption, this);
    ScreenScale::keep_minimum_width(button, BUTTON_WIDTH);
    column->addWidget(button);
    return button;
  };
  connect(add_button(QStringLiteral("AddNewCard"), tr("Add Card")), &QPushButton::clicked, this,
          &EditWindow::add_card);
  //: Opens the list of the character's perks, from which the deck is rebuilt
  perks_button_ = add_button(QStringLiteral("PerksList"), tr("Perks"));
  connect(perks_button_, &QPushButton::clicked, this, &EditWindow::perks_list);
  //: Returns the deck to its default cards, after a question
  connect(add_button(QStringLiteral("Reset"), tr("Reset")), &QPushButton::clicked, this,
          &EditWindow::reset);
  column->addStretch(1);
  QPushButton* done_button = add_button(QStringLiteral("Done"), tr("Done"));
  connect(done_button, &QPushButton::clicked, this, &EditWindow::raise_edit_done);
  // The editor has no Cancel, so the one way back says that it keeps what was changed.
  //: Under the editor's Done button, the only way back to the table
  QLabel* explanation = dialog_layout::make_explanation(tr("Done keeps your changes."), this);
  column->addWidget(explanation);
  done_button->setAccessibleDescription(
      tr("Keeps your changes to the deck and goes back to the table."));
  return column;
}

void EditWindow::offer_perks_for(const QString& deck_name) {
  const bool has_perks = deck_name != QStringLiteral("monsters");
  perks_button_->setEnabled(has_perks);
  const QString why = has_perks ? tr("Rebuild the deck from the perks you tick.")
                                : tr("The monster deck has no perks.");
  perks_button_->setToolTip(has_perks ? QString() : why);
  perks_button_->setAccessibleDescription(why);
}

bool EditWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == scroll_box_ && event->type() == QEvent::Resize) arrange_rows();
  return QWidget::eventFilter(watched, event);
}

void EditWindow::init_edit_deck(const Deck& deck_in, const DeckData& data_in,
                                const platform::Texture& icon_in) {
  ensure_built();
  class_icon_ = icon_in;
  if (!deck_) {
    deck_data_ = &data_in;
    deck_ = std::make_unique<Deck>();
    deck_->set_data(deck_data_);
  }
  deck_->copy_deck(deck_in);
  const QString deck_name = QString::fromStdString(deck_in.get_name().value_or(std::string()));
  heading_->set_deck(deck_name, icon_in);
  offer_perks_for(deck_name);
  show_rows();
  arrange_rows();
  show_card_total();
  // Every opening starts at the first card, whatever the last visit scrolled to.
  notice_->clear();
  highlight_->put_out();
  pointed_row_ = -1;
  scroll_box_->verticalScrollBar()->setValue(0);
}

void EditWindow::add_new_card(int left, int main, int right) {
  if (!deck_) return;
  const CardRecord kind{0, main, left, right};
  const int kinds = deck_->get_card_data_count();
  for (int card_id = 0; card_id < kinds; ++card_id) {
    CardRecord& record = *deck_->get_card(card_id);
    if (!record.same_kind(kind)) continue;
    if (record.count < 0) {
      record.count = 0;
      show_row(card_id);
      show_card_total();
      point_out(card_id, tr("Back in the deck: press + to add copies."));
    } else {
      point_out(card_id, tr("This card is already in the deck."));
    }
    return;
  }
  deck_->add_new_card(kind);
  show_row(kinds);
  point_out(kinds, tr("Added: press + to add copies."));
}

void EditWindow::copy_curse_bless(Deck* deck_out) const {
  if (deck_out == nullptr || !deck_) return;
  for (int card_id : {DeckData::NULL_CURSE, DeckData::DOUBLE_BLESS}) {
    CardRecord* target = deck_out->get_card(card_id);
    const CardRecord* source = deck_->get_card(card_id);
    if (target != nullptr && source != nullptr) target->count = source->count;
  }
}

void EditWindow::change_count(int index, int inc) {
  CardRecord* record = deck_ ? deck_->get_card(index) : nullptr;
  if (record == nullptr) return;
  const int count = record->count + inc;
  if (count < 0 && index <= LAST_COMMON_CARD) return;
  record->count = count;
  show_row(index);
  // The focus stays on the step button, so the new count is said rather than found.
  Announcer::say(this, cards_[static_cast<std::size_t>(index)]->accessibleName());
  show_card_total();
  notice_->clear();
}

void EditWindow::show_card_total() {
  int total = 0;
  for (int card_id = 0; card_id < deck_->get_card_data_count(); ++card_id)
    total += std::max(0, deck_->get_card(card_id)->count);
  heading_->set_detail(tr("%n cards in the deck", nullptr, total));
}

void EditWindow::point_out(int card_id, const QString& what) {
  notice_->setText(what);
  Announcer::say(this, what);
  highlight_->light(cards_[static_cast<std::size_t>(card_id)]);
  pointed_row_ = card_id;
  if (isVisible()) scroll_to_pointed_row();
  emit animation_started();
}

// The controller shows the editor only after the builder's card was added, so the new row is
// laid out, and can be scrolled to, only then.
void EditWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  scroll_to_pointed_row();
}

void EditWindow::scroll_to_pointed_row() {
  if (pointed_row_ < 0) return;
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
  CardSelector* row = cards_[static_cast<std::size_t>(pointed_row_)];
  scroll_box_->ensureWidgetVisible(row, 0, theme::SPACING);
  highlight_->light(row);
  pointed_row_ = -1;
}

void EditWindow::update_frame(double elapsed_seconds) {
  if (highlight_ != nullptr) highlight_->update_frame(elapsed_seconds);
}

bool EditWindow::is_animating() const {
  return highlight_ != nullptr && highlight_->is_lit();
}

void EditWindow::show_rows() {
  const int kinds = deck_->get_card_data_count();
  for (int card_id = 0; card_id < kinds; ++card_id) show_row(card_id);
  for (std::size_t row = static_cast<std::size_t>(kinds); row < cards_.size(); ++row) {
    cards_[row]->hide();
  }
}

// Rows are made when first needed and kept for the run.
void EditWindow::show_row(int card_id) {
  while (static_cast<int>(cards_.size()) <= card_id) add_row();
  CardSelector* row = cards_[static_cast<std::size_t>(card_id)];
  row->set_card(card_id, *deck_->get_card(card_id), *deck_data_, class_icon_);
  row->show();
}

void EditWindow::add_row() {
  auto* row = new CardSelector(edit_list_);
  connect(row, &CardSelector::change_count, this, &EditWindow::change_count);
  cards_.push_back(row);
  place_row(static_cast<int>(cards_.size()) - 1);
}

void EditWindow::place_row(int card_id) {
  list_layout_->addWidget(cards_[static_cast<std::size_t>(card_id)], card_id / columns_,
                          card_id % columns_);
}

// As many columns of rows as the list's width holds, in card id order along each line.
int EditWindow::column_count() const {
  if (cards_.empty()) return 1;
  const int row_width = cards_.front()->sizeHint().width() + scale().length(theme::SPACING);
  const int room = scroll_box_->width() - scroll_box_->verticalScrollBar()->sizeHint().width();
  return std::max(1, room / row_width);
}

void EditWindow::arrange_rows() {
  const int columns = column_count();
  if (columns == columns_) return;
  columns_ = columns;
  for (CardSelector* row : cards_) list_layout_->removeWidget(row);
  for (int card_id = 0; card_id < static_cast<int>(cards_.size()); ++card_id) place_row(card_id);
}

void EditWindow::raise_edit_done() {
  if (deck_) emit edit_done(*deck_);
}

void EditWindow::test_tick(platform::Random& rando_in) {
  const std::array<std::pair<const char*, std::function<void()>>, 4> buttons = {{
      {"EditWindow: Add New Card", [this] { emit add_card(); }},
      {"EditWindow: Done", [this] { raise_edit_done(); }},
      {"EditWindow: Reset", [this] { emit reset(); }},
      {"EditWindow: Perks List", [this] { emit perks_list(); }},
  }};
  const int button_count = static_cast<int>(buttons.size());
  const int kinds = deck_ ? deck_->get_card_data_count() : 0;
  const int choice = rando_in.uniform(0, 2 * kinds + button_count - 1);
  if (choice < button_count) {
    const auto& [line, action] = buttons[static_cast<std::size_t>(choice)];
    ConsoleLog::write_line(QString::fromLatin1(line));
    action();
    return;
  }
  // Two choices per card kind: even lowers its count, odd raises it.
  const int card_id = (choice - button_count) / 2;
  const int step = (choice - button_count) % 2 == 0 ? -1 : 1;
  ConsoleLog::write_line(QStringLiteral("EditWindow: card %1: %2").arg(card_id).arg(step));
  change_count(card_id, step);
}
