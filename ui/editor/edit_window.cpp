#include "ui/editor/edit_window.h"

#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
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
#include "ui/console_log.h"
#include "ui/editor/card_selector.h"
#include "ui/theme.h"

namespace {

// The nine common kinds open every deck and are never deleted, so the special card ids keep
// their meaning; their counts stop at 0.
constexpr int LAST_COMMON_CARD = DeckData::COMMON_SIZE - 1;
constexpr int BUTTON_WIDTH = 150;

// The look of the list and its rows, set once on the screen rather than on every row.
QString editor_style() {
  return QStringLiteral(
             "QFrame#EditPanel { background: %1; border-radius: 12px; }"
             "CardSelector { background: rgba(0, 0, 0, 45); border-radius: 10px; }"
             "QLabel#CardCount { font-size: 20pt; font-weight: bold; }"
             "QPushButton#MinusButton, QPushButton#PlusButton {"
             "  font-size: 22pt; font-weight: bold; padding: 0px; }"
             "QScrollBar:vertical { background: transparent; width: 10px; }"
             "QScrollBar::handle:vertical { background: %2; border-radius: 5px; min-height: 40px; }"
             "QScrollBar::add-line, QScrollBar::sub-line { height: 0px; }"
             "QLabel#DeleteLabel { background: rgba(150, 20, 20, 180); color: white;"
             "  font-size: 11pt; font-weight: bold; border-radius: 6px; }")
      .arg(theme::panel_colour().name(), theme::accent_colour().name());
}

}  // namespace

EditWindow::EditWindow(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("EditWindow"));
  theme::paint_as_screen(this);
  setStyleSheet(editor_style());
  build_layout();
}

EditWindow::~EditWindow() = default;

void EditWindow::build_layout() {
  auto* root = new QHBoxLayout(this);
  root->setContentsMargins(theme::SPACING, theme::SPACING, theme::SPACING, theme::SPACING);
  root->setSpacing(theme::SPACING);
  root->addWidget(make_edit_panel(), 1);
  root->addLayout(make_button_column());
}

QWidget* EditWindow::make_edit_panel() {
  auto* panel = new QFrame(this);
  panel->setObjectName(QStringLiteral("EditPanel"));
  scroll_box_ = new QScrollArea(panel);
  scroll_box_->setObjectName(QStringLiteral("EditScrollBox"));
  scroll_box_->setFrameShape(QFrame::NoFrame);
  scroll_box_->setWidgetResizable(true);
  scroll_box_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  scroll_box_->installEventFilter(this);

  edit_list_ = new QWidget;
  edit_list_->setObjectName(QStringLiteral("EditList"));
  list_layout_ = new QGridLayout(edit_list_);
  list_layout_->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
  list_layout_->setSpacing(theme::SPACING);
  scroll_box_->setWidget(edit_list_);

  // A finger drags the list anywhere, also over the rows, and flicks it on.
  QScroller::grabGesture(scroll_box_->viewport(), QScroller::LeftMouseButtonGesture);
  QScroller* scroller = QScroller::scroller(scroll_box_->viewport());
  QScrollerProperties properties = scroller->scrollerProperties();
  properties.setScrollMetric(QScrollerProperties::HorizontalOvershootPolicy,
                             QScrollerProperties::OvershootAlwaysOff);
  scroller->setScrollerProperties(properties);

  auto* panel_layout = new QVBoxLayout(panel);
  panel_layout->setContentsMargins(theme::SPACING, theme::SPACING, theme::SPACING, theme::SPACING);
  panel_layout->addWidget(scroll_box_);
  return panel;
}

// Beside the list, so that a low window keeps its height for the rows; Done stands apart.
QBoxLayout* EditWindow::make_button_column() {
  auto* column = new QVBoxLayout;
  column->setSpacing(theme::SPACING);
  auto add_button = [this, column](const QString& name, const QString& caption) {
    QPushButton* button = theme::make_touch_button(name, caption, this);
    button->setMinimumWidth(BUTTON_WIDTH);
    column->addWidget(button);
    return button;
  };
  connect(add_button(QStringLiteral("AddNewCard"), tr("Add Card")), &QPushButton::clicked, this,
          &EditWindow::add_card);
  connect(add_button(QStringLiteral("PerksList"), tr("Perks")), &QPushButton::clicked, this,
          &EditWindow::perks_list);
  connect(add_button(tr("Reset"), tr("Reset")), &QPushButton::clicked, this, &EditWindow::reset);
  column->addStretch(1);
  connect(add_button(tr("Done"), tr("Done")), &QPushButton::clicked, this,
          &EditWindow::raise_edit_done);
  return column;
}

bool EditWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == scroll_box_ && event->type() == QEvent::Resize) arrange_rows();
  return QWidget::eventFilter(watched, event);
}

void EditWindow::init_edit_deck(const Deck& deck_in, const DeckData& data_in,
                                const platform::Texture& icon_in) {
  class_icon_ = icon_in;
  if (!deck_) {
    deck_data_ = &data_in;
    deck_ = std::make_unique<Deck>();
    deck_->set_data(deck_data_);
  }
  deck_->copy_deck(deck_in);
  show_rows();
  arrange_rows();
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
    }
    return;
  }
  deck_->add_new_card(kind);
  show_row(kinds);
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
  const int row_width = cards_.front()->sizeHint().width() + theme::SPACING;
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
