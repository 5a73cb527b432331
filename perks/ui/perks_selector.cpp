/*
 * Draws a row that pairs a sentence with tick boxes and keeps what is read aloud in step with
 * both. Markup is parsed into parts, which become rich text for the label and plain words for the
 * accessible names. Boxes are created on demand, kept, and hidden when not needed, so a row can be
 * refilled for another perk. Ticks set from code are silent; a box that toggles with its signals
 * open raises ticks_changed. Whatever changes a tick, the sentence or the box count must end in
 * name_boxes, since each box carries all three in its accessible texts.
 */
#include "perks/ui/perks_selector.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QUrl>
#include <algorithm>
#include <optional>

#include "platform/assets.h"
#include "ui/control_keys.h"
#include "ui/image_store.h"
#include "ui/screen_scale.h"
#include "ui/spoken_words.h"
#include "ui/text_images.h"
#include "ui/theme.h"

namespace {

// A perk with four boxes reads best as a square; everything else fits one line of three.
constexpr int FOUR_BOXES = 4;
constexpr int SQUARE_COLUMNS = 2;
constexpr int LINE_COLUMNS = 3;
constexpr int BOX_SPACING = 4;
constexpr int INDICATOR_SIZE = 36;
constexpr int INDICATOR_BORDER = 3;
// Every row keeps room for three boxes, so the first boxes of all rows line up in one column.
constexpr int CHECKS_WIDTH = LINE_COLUMNS * theme::TOUCH_TARGET + (LINE_COLUMNS - 1) * BOX_SPACING;

// The two-argument arg fills %1 and %2 together, and each later call fills the lowest marker left,
// so the calls must stay in this order. The border is drawn outside the indicator's width, hence
// its subtraction from the padding: with a touch target of 60 the padding is (60 - 36) / 2 - 3 =
// 9, and 9 + 42 + 9 fills the target.
QString row_style() {
  return QStringLiteral(
             "#PerksSelector { background: %1; border-radius: 10px; }"
             "QCheckBox { padding-left: %3px; }"
             "QCheckBox::indicator { width: %4px; height: %4px; border: %5px solid %2;"
             "  border-radius: 6px; background: %6; }"
             "QCheckBox::indicator:checked { background: %2; }")
      .arg(theme::panel_colour().name(), theme::accent_colour().name())
      .arg((theme::TOUCH_TARGET - INDICATOR_SIZE) / 2 - INDICATOR_BORDER)
      .arg(INDICATOR_SIZE)
      .arg(INDICATOR_BORDER)
      .arg(theme::table_colour().name());
}

std::optional<QUrl> loadable_image(const QString& file_name) {
  const std::string name = file_name.toStdString();
  if (!ImageStore::shared().can_read(name)) return std::nullopt;
  return TextImages::url_of(name);
}

}  // namespace

PerksSelector::PerksSelector(QWidget* parent)
    : QWidget(parent),
      perks_text_(new QLabel(this)),
      perks_checks_(new QWidget(this)),
      grid_(new QGridLayout(perks_checks_)) {
  setObjectName(QStringLiteral("PerksSelector"));
  // set_image_height returns early for the height a row already has, so the starting height has to
  // be installed here.
  TextImages::install(IMAGE_HEIGHT);
  // Without this attribute a QWidget subclass does not paint the background its style sheet gives
  // it.
  setAttribute(Qt::WA_StyledBackground);
  ScreenScale::keep_style(this, row_style());

  perks_text_->setObjectName(QStringLiteral("PerksText"));
  perks_text_->setTextFormat(Qt::RichText);
  perks_text_->setWordWrap(true);
  perks_text_->setAlignment(Qt::AlignCenter);
  perks_text_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);

  perks_checks_->setObjectName(QStringLiteral("PerksChecks"));
  ScreenScale::keep_fixed_width(perks_checks_, CHECKS_WIDTH);
  grid_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  grid_->setContentsMargins(0, 0, 0, 0);
  grid_->setSpacing(BOX_SPACING);

  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(theme::SPACING, theme::SPACING / 2, theme::SPACING, theme::SPACING / 2);
  row->setSpacing(theme::SPACING);
  row->addWidget(perks_text_, 1);
  row->addWidget(perks_checks_, 0, Qt::AlignVCenter);
}

void PerksSelector::set_perk_text(const QString& text_in) {
  perk_text_ = text_in;
  perks_text_->clear();
  const QList<PerkTextPart> parts = read_perk_markup(text_in);
  perks_text_->setText(to_rich_text(parts));
  // Read aloud, the rich text's inline images would be object replacement characters.
  const QString spoken = to_spoken_text(parts);
  perks_text_->setAccessibleName(spoken);
  setAccessibleName(spoken);
  // Must follow setAccessibleName, because the boxes copy the row's name as their description.
  name_boxes();
}

// Spaces are put around each image's words so they never run into the text beside them; simplified
// then trims the ends and folds doubled spaces and line breaks into one space.
QString PerksSelector::to_spoken_text(const QList<PerkTextPart>& parts) {
  QString text;
  for (const PerkTextPart& part : parts) {
    text += part.kind == PerkTextPart::Kind::Image
                ? QLatin1Char(' ') + spoken_words::image(part.value) + QLatin1Char(' ')
                : part.value;
  }
  return text.simplified();
}

void PerksSelector::name_boxes() {
  for (int i = 0; i < boxes_.size(); ++i) {
    QCheckBox* box = boxes_[i];
    const QString place = tr("box %1 of %2").arg(i + 1).arg(box_count_);
    box->setAccessibleName(box->isChecked() ? tr("%1, ticked").arg(place)
                                            : tr("%1, not ticked").arg(place));
    box->setAccessibleDescription(accessibleName());
  }
}

// The height is written into the HTML of each image, so the sentence is rebuilt from the stored
// markup. The spoken names do not depend on it and stay.
void PerksSelector::set_image_height(int height) {
  if (height == image_height_) return;
  image_height_ = height;
  TextImages::install(height);
  perks_text_->setText(to_rich_text(read_perk_markup(perk_text_)));
}

QString PerksSelector::to_rich_text(const QList<PerkTextPart>& parts) const {
  // pre-wrap keeps the texts' line breaks and runs of spaces as written while still wrapping.
  QString html = QStringLiteral("<p align=\"center\" style=\"white-space: pre-wrap;\">");
  for (const PerkTextPart& part : parts) {
    html += part.kind == PerkTextPart::Kind::Image ? image_html(part.value) : text_html(part.value);
  }
  return html + QStringLiteral("</p>");
}

// An image that cannot be loaded is named by its stem, so the sentence still reads.
QString PerksSelector::image_html(const QString& file_name) const {
  const auto url = loadable_image(file_name);
  if (!url) return text_html(QFileInfo(file_name).completeBaseName());
  return QStringLiteral("<img src=\"%1\" height=%2 style=\"vertical-align: middle\">")
      .arg(url->toString(QUrl::FullyEncoded).toHtmlEscaped())
      .arg(image_height_);
}

QString PerksSelector::text_html(const QString& text) {
  return text.toHtmlEscaped();
}

// A negative count acts as zero, and more ticks than boxes tick just the shown ones. With three
// boxes made, a call with 2 and 1 ticks the first, unticks the second, and hides and unticks the
// third.
void PerksSelector::set_checkbox_count(int count_in, int count_checked) {
  const int count = std::max(count_in, 0);
  const bool grown = boxes_.size() < count;
  while (boxes_.size() < count) {
    auto* box = new QCheckBox(perks_checks_);
    box->setObjectName(QStringLiteral("PerkCheck"));
    ScreenScale::keep_fixed_size(box, QSize(theme::TOUCH_TARGET, theme::TOUCH_TARGET));
    ControlKeys::attach(box);
    connect(box, &QCheckBox::toggled, this, &PerksSelector::ticks_changed);
    connect(box, &QCheckBox::toggled, this, &PerksSelector::name_boxes);
    boxes_.append(box);
  }
  for (int i = 0; i < boxes_.size(); ++i) {
    QCheckBox* box = boxes_[i];
    const QSignalBlocker quiet(box);
    const bool shown = i < count;
    box->setVisible(shown);
    box->setChecked(shown && i < count_checked);
  }
  // Set before name_boxes, which speaks this total.
  box_count_ = count;
  name_boxes();
  const int columns = count == FOUR_BOXES ? SQUARE_COLUMNS : LINE_COLUMNS;
  // New boxes have no grid cell until place_boxes runs, so growth forces it even when the columns
  // stay the same.
  if (grown || columns != column_count_) place_boxes(columns);
}

// Hidden boxes get cells too, so showing them later needs no new placement. Box index 3 lands in
// row 1, column 1 with two columns, and in row 1, column 0 with three.
void PerksSelector::place_boxes(int column_count) {
  for (QCheckBox* box : boxes_) grid_->removeWidget(box);
  for (int i = 0; i < boxes_.size(); ++i)
    grid_->addWidget(boxes_[i], i / column_count, i % column_count);
  column_count_ = column_count;
}

// Counts over hidden boxes as well, which is right only because set_checkbox_count unticks those
// it hides.
int PerksSelector::get_checkbox_count() const {
  return static_cast<int>(
      std::count_if(boxes_.begin(), boxes_.end(), [](QCheckBox* box) { return box->isChecked(); }));
}

// The result is the box's new state, so false also comes back when a shown box was just unticked.
bool PerksSelector::toggle_check(int index) {
  if (index < 0 || index >= box_count_) return false;
  QCheckBox* box = boxes_[index];
  const QSignalBlocker quiet(box);
  box->setChecked(!box->isChecked());
  // The blocker also silences the connection that renames the boxes, so it is done by hand.
  name_boxes();
  return box->isChecked();
}

// Null outside the boxes created so far; a hidden box is still returned.
QCheckBox* PerksSelector::get_check(int index) const {
  return boxes_.value(index, nullptr);
}
