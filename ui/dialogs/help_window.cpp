#include "ui/dialogs/help_window.h"

#include <QApplication>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>
#include <array>

#include "ui/announcer.h"
#include "ui/common/dialog_layout.h"
#include "ui/common/play_keys.h"
#include "ui/dialogs/gesture_picture.h"
#include "ui/screen_scale.h"
#include "ui/theme.h"

namespace {

struct Picture {
  GesturePicture::Gesture gesture;
  const char* caption;
};

const std::array<Picture, 5> PICTURES = {{
    {GesturePicture::Gesture::drag_to_draw,
     QT_TRANSLATE_NOOP("HelpWindow",
                       "Drag the top card of the deck onto the discard pile to draw")},
    {GesturePicture::Gesture::tap_to_draw,
     QT_TRANSLATE_NOOP("HelpWindow", "In tap-to-draw mode (Preferences), tap the deck instead")},
    {GesturePicture::Gesture::slide_to_look_back,
     QT_TRANSLATE_NOOP("HelpWindow",
                       "Slide the shown discard aside to look back; pull it back for newer")},
    {GesturePicture::Gesture::drop_on_deck,
     QT_TRANSLATE_NOOP("HelpWindow",
                       "Drop a discard on the deck to shuffle, undo or put that card back")},
    {GesturePicture::Gesture::counters,
     QT_TRANSLATE_NOOP("HelpWindow",
                       "Tap the curse or bless counter to add one; the active counter tracks "
                       "cards in play, and shows faded while none is")},
}};

QString translated(const char* text) {
  return QCoreApplication::translate("HelpWindow", text);
}

// The same keys as plain sentences, for a screen reader: a rich-text table reads as nothing.
QString key_sentences() {
  QStringList lines;
  for (const KeyHelpLine& line : key_help()) {
    lines.append(QStringLiteral("%1: %2.").arg(line.keys, line.does));
  }
  return lines.join(QLatin1Char(' '));
}

QString key_cells(const KeyHelpLine& line) {
  return QStringLiteral(
             "<td><b>%1</b></td><td style=\"padding-left: 12px; padding-right: 24px\">"
             "%2</td>")
      .arg(line.keys.toHtmlEscaped(), line.does.toHtmlEscaped());
}

// The keys in `pairs` columns of key and meaning, read down the first column, then the next.
QString key_table(int pairs) {
  const QList<KeyHelpLine> lines = key_help();
  const qsizetype rows = (lines.size() + pairs - 1) / pairs;
  QString table;
  for (qsizetype row = 0; row < rows; ++row) {
    table += QStringLiteral("<tr>");
    for (qsizetype at = row; at < lines.size(); at += rows) table += key_cells(lines[at]);
    table += QStringLiteral("</tr>");
  }
  return QStringLiteral("<table>") + table + QStringLiteral("</table>");
}

QWidget* make_picture_cell(const Picture& picture, QWidget* parent,
                           QList<GesturePicture*>& pictures) {
  auto* cell = new QWidget(parent);
  auto* column = new QVBoxLayout(cell);
  column->setContentsMargins(0, 0, 0, 0);
  auto* drawing = new GesturePicture(picture.gesture, cell);
  drawing->setAccessibleName(translated(picture.caption));
  pictures.append(drawing);
  column->addWidget(drawing, 0, Qt::AlignHCenter);
  column->addWidget(dialog_layout::make_explanation(translated(picture.caption), cell));
  column->addStretch();
  return cell;
}

constexpr double PANEL_SHARE = 0.92;
// Every picture in one row where the width allows, so that a wide screen shows the whole help.
constexpr int MOST_COLUMNS = static_cast<int>(PICTURES.size());
// A column narrower than this wraps the captions into towers of single words.
constexpr int NARROWEST_COLUMN = 240;
// The keys stand side by side in two columns only where their meanings stay on one line.
constexpr int NARROWEST_KEYS_COLUMN = 640;
// Pictures follow the column's width, between a size still easy to read and one that would
// crowd the captions out of the panel.
constexpr int PICTURE_MIN_WIDTH = 120;
constexpr int PICTURE_MAX_WIDTH = 360;

// As few rows as the width allows, the pictures spread evenly over them (three and two, not
// four and one).
int columns_for(int width, const ScreenScale& scale) {
  const int gap = scale.length(theme::SPACING);
  const int fit =
      std::clamp((width + gap) / (scale.length(NARROWEST_COLUMN) + gap), 1, MOST_COLUMNS);
  const int rows = (MOST_COLUMNS + fit - 1) / fit;
  return (MOST_COLUMNS + rows - 1) / rows;
}

}  // namespace

HelpWindow::HelpWindow(QWidget* parent) : Screen(parent) {
  setObjectName(QStringLiteral("HelpWindow"));
  setAccessibleName(tr("How to play"));
  Announcer::say_when_shown(this);
  setFocusPolicy(Qt::StrongFocus);
  if (parent) parent->installEventFilter(this);
  hide();
}

// Built when first shown, so a start that shows no help pays nothing for it.
void HelpWindow::build() {
  panel_ = new QWidget(this);
  panel_->setObjectName(QStringLiteral("HelpPanel"));
  auto* column = new QVBoxLayout(panel_);
  column->addWidget(dialog_layout::make_title(tr("How to play"), panel_));

  scroll_ = new QScrollArea(panel_);
  scroll_->setWidgetResizable(true);
  scroll_->setFrameShape(QFrame::NoFrame);
  // Captions and keys wrap to the width instead, so nothing is ever hidden to the side.
  scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  theme::follow(scroll_, [this] { ScreenScale::keep_style(scroll_, theme::scroll_bar_style()); });
  auto* content = new QWidget(scroll_);
  auto* rows = new QVBoxLayout(content);
  rows->setContentsMargins(0, 0, 0, 0);
  grid_ = new QGridLayout;
  grid_->setSpacing(theme::SPACING);
  rows->addLayout(grid_);
  // A panel taller than the help keeps its rows together at the top.
  rows->addStretch();
  for (const Picture& picture : PICTURES)
    cells_.append(make_picture_cell(picture, content, pictures_));
  keys_ = new QLabel(content);
  keys_->setObjectName(QStringLiteral("HelpKeys"));
  keys_->setTextFormat(Qt::RichText);
  keys_->setWordWrap(true);
  keys_->setAccessibleName(tr("Keys") + QStringLiteral(": ") + key_sentences());
  cells_.append(keys_);
  scroll_->setWidget(content);
  scroll_->viewport()->installEventFilter(this);
  column->addWidget(scroll_, 1);

  motion_toggle_ = dialog_layout::make_button("ReduceMotion", tr("Reduce motion"), panel_);
  motion_toggle_->setCheckable(true);
  motion_toggle_->setChecked(reduce_motion_);
  motion_toggle_->setAccessibleDescription(tr("Cards land at once instead of flying and flipping"));
  // Toggled, not clicked, so a screen reader's toggle action switches it too.
  connect(motion_toggle_, &QPushButton::toggled, this, &HelpWindow::reduce_motion_switched);

  contrast_toggle_ = dialog_layout::make_button("HighContrast", tr("High contrast"), panel_);
  contrast_toggle_->setCheckable(true);
  contrast_toggle_->setChecked(theme::high_contrast());
  contrast_toggle_->setAccessibleDescription(
      tr("White and yellow on black, for the clearest text"));
  connect(contrast_toggle_, &QPushButton::toggled, this, &HelpWindow::high_contrast_switched);

  close_button_ = dialog_layout::make_button("HelpClose", tr("Close"), panel_);
  close_button_->setAccessibleDescription(tr("Back to the table"));
  // One row, so the help's own pictures and keys keep the panel's height.
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(motion_toggle_);
  buttons->addWidget(contrast_toggle_);
  buttons->addWidget(close_button_);
  buttons->addStretch();
  column->addLayout(buttons);
  connect(close_button_, &QPushButton::clicked, this, &HelpWindow::help_done);
}

// The screen covers its parent window, whose size it follows.
bool HelpWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == parentWidget() && event->type() == QEvent::Resize) lay_out();
  if (scroll_ && watched == scroll_->viewport() && event->type() == QEvent::Resize) fit_content();
  return QWidget::eventFilter(watched, event);
}

void HelpWindow::lay_out() {
  if (!parentWidget()) return;
  setGeometry(parentWidget()->rect());
  if (!panel_) return;
  const QSize wanted(static_cast<int>(width() * PANEL_SHARE),
                     static_cast<int>(height() * PANEL_SHARE));
  panel_->setGeometry(
      QRect(QPoint((width() - wanted.width()) / 2, (height() - wanted.height()) / 2), wanted));
}

// As many columns as the width gives captions room to read, pictures sized from the column;
// the keys take a row of their own below, in two columns where the row is wide enough.
void HelpWindow::fit_content() {
  // Room for the scroll bar is kept even while it is hidden, so that its coming never pushes
  // the columns past the right edge.
  const QScrollBar* bar = scroll_->verticalScrollBar();
  const int width = scroll_->viewport()->width() - (bar->isVisible() ? 0 : bar->sizeHint().width());
  const int columns = columns_for(width, scale());
  const int column_width = (width - (columns - 1) * scale().length(theme::SPACING)) / columns;
  // A picture never takes more than half the height in view, so its caption shows with it.
  const int widest = GesturePicture::width_for_height(scroll_->viewport()->height() / 2);
  const int picture_width =
      std::clamp(std::min(column_width, widest), PICTURE_MIN_WIDTH,
                 std::max(PICTURE_MIN_WIDTH, scale().length(PICTURE_MAX_WIDTH)));
  for (GesturePicture* picture : pictures_)
    picture->setFixedSize(picture_width, picture->heightForWidth(picture_width));
  const int key_columns = width >= 2 * scale().length(NARROWEST_KEYS_COLUMN) ? 2 : 1;
  if (key_columns != key_columns_) {
    key_columns_ = key_columns;
    keys_->setText(key_table(key_columns));
  }
  if (columns == columns_) return;
  columns_ = columns;
  for (QWidget* cell : cells_) grid_->removeWidget(cell);
  for (int column = 0; column < MOST_COLUMNS; ++column)
    grid_->setColumnStretch(column, column < columns ? 1 : 0);
  const int pictures = static_cast<int>(pictures_.size());
  for (int index = 0; index < pictures; ++index)
    grid_->addWidget(cells_[index], index / columns, index % columns);
  grid_->addWidget(keys_, (pictures + columns - 1) / columns, 0, 1, columns, Qt::AlignTop);
}

void HelpWindow::scale_changed() {
  if (scroll_) fit_content();
}

void HelpWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  lay_out();
  raise();
  QWidget* focused = QApplication::focusWidget();
  if (focused != nullptr && !isAncestorOf(focused) && focused != this) focus_before_ = focused;
  close_button_->setFocus(Qt::OtherFocusReason);
}

void HelpWindow::set_reduce_motion(bool reduce) {
  reduce_motion_ = reduce;
  if (motion_toggle_ == nullptr) return;
  const QSignalBlocker told(motion_toggle_);
  motion_toggle_->setChecked(reduce);
}

void HelpWindow::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  if (focus_before_ && focus_before_->isVisible()) focus_before_->setFocus(Qt::OtherFocusReason);
  focus_before_.clear();
}

// Tab and Shift+Tab go round the help's own controls; the table beneath never gets the focus
// while the player cannot see it.
bool HelpWindow::focusNextPrevChild(bool next) {
  QList<QWidget*> controls;
  for (QWidget* widget : findChildren<QWidget*>()) {
    if (widget->isVisible() && widget->isEnabled() && (widget->focusPolicy() & Qt::TabFocus))
      controls.append(widget);
  }
  if (controls.isEmpty()) return true;
  const qsizetype at = controls.indexOf(QApplication::focusWidget());
  const qsizetype count = controls.size();
  const qsizetype to = at < 0 ? 0 : (at + (next ? 1 : count - 1)) % count;
  controls[to]->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
  return true;
}

// While the help is up it answers every key itself, so no shortcut of the screen beneath acts
// on the table the player cannot see.
bool HelpWindow::event(QEvent* event) {
  if (event->type() == QEvent::ShortcutOverride) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->keyCombination() != window_key(WindowAction::FULL_SCREEN)) {
      event->accept();
      return true;
    }
  }
  return Screen::event(event);
}

void HelpWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_F1 ||
      event->key() == Qt::Key_Question) {
    emit help_done();
    return;
  }
  QWidget::keyPressEvent(event);
}

void HelpWindow::mousePressEvent(QMouseEvent* event) {
  if (!panel_ || !panel_->geometry().contains(event->position().toPoint())) emit help_done();
}

void HelpWindow::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.fillRect(rect(), QColor(0, 0, 0, 150));
  if (!panel_) return;
  painter.setPen(QPen(theme::accent_colour(), 2.0));
  painter.setBrush(theme::panel_colour());
  painter.drawRoundedRect(QRectF(panel_->geometry()).adjusted(-1, -1, 1, 1), 14, 14);
}
