#include "ui/screen_scale.h"

#include <QGridLayout>
#include <QLayout>
#include <QRect>
#include <QStringView>
#include <QVariant>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <optional>

namespace {

constexpr double STEP = 0.05;

// Dynamic properties that hold what a widget or layout measures at the design size.
constexpr const char* FIXED_SIZE = "design_fixed_size";
constexpr const char* FIXED_WIDTH = "design_fixed_width";
constexpr const char* MINIMUM_WIDTH = "design_minimum_width";
constexpr const char* MINIMUM_HEIGHT = "design_minimum_height";
constexpr const char* STYLE = "design_style";
constexpr const char* SPACING = "design_spacing";
constexpr const char* MARGINS = "design_margins";
constexpr const char* LEFT_ALONE = "spacing_measured";
constexpr const char* FACTOR = "screen_scale";

QString number(double value) {
  return QString::number(value, 'f', 2);
}

// A length written in a style sheet: its value, whether in points, and where it ends.
struct SheetLength {
  double value = 0.0;
  bool in_points = false;
  qsizetype end = 0;
};

qsizetype digits_end(QStringView sheet, qsizetype at) {
  while (at < sheet.size() && sheet[at].isDigit()) ++at;
  return at;
}

// A character a length cannot follow: one of a word or of a decimal it would be part of.
bool is_word_or_decimal(QChar c) {
  return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('.');
}

// "font-size: 14pt" or "font-size: 12.5px" starting at `at`.
std::optional<SheetLength> font_size_at(QStringView sheet, qsizetype at) {
  const QLatin1String FONT_SIZE("font-size:");
  if (!sheet.sliced(at).startsWith(FONT_SIZE)) return std::nullopt;
  qsizetype start = at + FONT_SIZE.size();
  while (start < sheet.size() && sheet[start].isSpace()) ++start;
  qsizetype end = digits_end(sheet, start);
  if (end == start) return std::nullopt;
  if (end + 1 < sheet.size() && sheet[end] == QLatin1Char('.') && sheet[end + 1].isDigit())
    end = digits_end(sheet, end + 1);
  const QStringView unit = sheet.mid(end, 2);
  if (unit != u"pt" && unit != u"px") return std::nullopt;
  return SheetLength{sheet.sliced(start, end - start).toDouble(), unit == u"pt", end + 2};
}

// A whole number of pixels, such as the "4px" of "padding: 4px", starting at `at`: not the
// end of a word or of a decimal.
std::optional<SheetLength> pixels_at(QStringView sheet, qsizetype at) {
  if (!sheet[at].isDigit() || (at > 0 && is_word_or_decimal(sheet[at - 1]))) return std::nullopt;
  const qsizetype end = digits_end(sheet, at);
  if (sheet.mid(end, 2) != u"px") return std::nullopt;
  return SheetLength{sheet.sliced(at, end - at).toDouble(), false, end + 2};
}

// Past a run of digits that is no length, or one character.
qsizetype skip_at(QStringView sheet, qsizetype at) {
  return sheet[at].isDigit() ? digits_end(sheet, at) : at + 1;
}

// The layouts' own lengths are learnt the first time they are seen: screens build them at the
// design size.
void scale_layout(QLayout* layout, const ScreenScale& scale) {
  if (layout->property(LEFT_ALONE).toBool()) return;
  auto* grid = qobject_cast<QGridLayout*>(layout);
  if (!layout->property(SPACING).isValid()) {
    layout->setProperty(SPACING, grid ? QSize(grid->horizontalSpacing(), grid->verticalSpacing())
                                      : QSize(layout->spacing(), layout->spacing()));
    const QMargins margins = layout->contentsMargins();
    layout->setProperty(MARGINS,
                        QRect(margins.left(), margins.top(), margins.right(), margins.bottom()));
  }
  // A spacing below zero leaves it to the style.
  const QSize spacing = layout->property(SPACING).toSize();
  if (grid) {
    if (spacing.width() >= 0) grid->setHorizontalSpacing(scale.length(spacing.width()));
    if (spacing.height() >= 0) grid->setVerticalSpacing(scale.length(spacing.height()));
  } else if (spacing.width() >= 0) {
    layout->setSpacing(scale.length(spacing.width()));
  }
  const QRect margins = layout->property(MARGINS).toRect();
  layout->setContentsMargins(scale.length(margins.left()), scale.length(margins.top()),
                             scale.length(margins.width()), scale.length(margins.height()));
}

void scale_widget(QWidget* widget, const ScreenScale& scale) {
  if (const QVariant size = widget->property(FIXED_SIZE); size.isValid())
    widget->setFixedSize(scale.size(size.toSize()));
  if (const QVariant width = widget->property(FIXED_WIDTH); width.isValid())
    widget->setFixedWidth(scale.length(width.toInt()));
  if (const QVariant width = widget->property(MINIMUM_WIDTH); width.isValid())
    widget->setMinimumWidth(scale.length(width.toInt()));
  if (const QVariant height = widget->property(MINIMUM_HEIGHT); height.isValid())
    widget->setMinimumHeight(scale.length(height.toInt()));
  if (const QVariant sheet = widget->property(STYLE); sheet.isValid()) {
    const QString scaled = scale.sheet(sheet.toString());
    if (widget->styleSheet() != scaled) widget->setStyleSheet(scaled);
  }
}

}  // namespace

// A window taller than wide is measured against the design turned upright, so a portrait
// tablet reads as large as the same tablet held sideways; at a square window both agree.
ScreenScale::ScreenScale(QSize window) {
  const QSize design = window.height() > window.width() ? DESIGN_SIZE.transposed() : DESIGN_SIZE;
  factor_ = std::max(MIN_FACTOR, std::min(window.width() / double(design.width()),
                                          window.height() / double(design.height())));
}

ScreenScale ScreenScale::stepped() const {
  return ScreenScale(std::max(MIN_FACTOR, std::floor(factor_ / STEP + 0.5) * STEP));
}

double ScreenScale::text_factor() const {
  return std::max(MIN_TEXT_FACTOR, factor_);
}

int ScreenScale::length(int design) const {
  if (design <= 0) return design;
  return std::max(1, static_cast<int>(std::lround(design * factor_)));
}

QSize ScreenScale::size(QSize design) const {
  return QSize(length(design.width()), length(design.height()));
}

double ScreenScale::text_points(double design_points) const {
  return design_points * text_factor();
}

int ScreenScale::text_pixels(int design_pixels) const {
  return std::max(1, static_cast<int>(std::lround(design_pixels * text_factor())));
}

// The sheet's lengths are found by hand: a regular expression cost each start its compilation.
QString ScreenScale::sheet(const QString& design_sheet) const {
  const QStringView sheet(design_sheet);
  QString scaled;
  qsizetype copied = 0;
  qsizetype at = 0;
  const auto replace = [&](qsizetype end, const QString& length) {
    scaled += sheet.sliced(copied, at - copied);
    scaled += length;
    at = copied = end;
  };
  while (at < sheet.size()) {
    if (const std::optional<SheetLength> font = font_size_at(sheet, at)) {
      replace(font->end,
              font->in_points
                  ? QStringLiteral("font-size: %1pt").arg(number(text_points(font->value)))
                  : QStringLiteral("font-size: %1px").arg(text_pixels(qRound(font->value))));
    } else if (const std::optional<SheetLength> pixels = pixels_at(sheet, at)) {
      replace(pixels->end,
              QString::number(length(static_cast<int>(pixels->value))) + QStringLiteral("px"));
    } else {
      at = skip_at(sheet, at);
    }
  }
  scaled += sheet.sliced(copied);
  return scaled;
}

ScreenScale ScreenScale::of(const QWidget* widget) {
  for (; widget != nullptr; widget = widget->parentWidget()) {
    if (const QVariant factor = widget->property(FACTOR); factor.isValid())
      return ScreenScale(factor.toDouble());
  }
  return ScreenScale();
}

void ScreenScale::mark(QWidget* screen) const {
  screen->setProperty(FACTOR, factor_);
}

void ScreenScale::keep_fixed_size(QWidget* widget, QSize design) {
  widget->setProperty(FIXED_SIZE, design);
  widget->setFixedSize(of(widget).size(design));
}

void ScreenScale::keep_fixed_width(QWidget* widget, int design) {
  widget->setProperty(FIXED_WIDTH, design);
  widget->setFixedWidth(of(widget).length(design));
}

void ScreenScale::keep_minimum_width(QWidget* widget, int design) {
  widget->setProperty(MINIMUM_WIDTH, design);
  widget->setMinimumWidth(of(widget).length(design));
}

void ScreenScale::keep_minimum_height(QWidget* widget, int design) {
  widget->setProperty(MINIMUM_HEIGHT, design);
  widget->setMinimumHeight(of(widget).length(design));
}

void ScreenScale::leave_spacing(QLayout* layout) {
  layout->setProperty(LEFT_ALONE, true);
}

void ScreenScale::keep_style(QWidget* widget, const QString& design_sheet) {
  widget->setProperty(STYLE, design_sheet);
  widget->setStyleSheet(of(widget).sheet(design_sheet));
}

void ScreenScale::apply_to(QWidget* root) const {
  scale_widget(root, *this);
  for (QWidget* widget : root->findChildren<QWidget*>()) scale_widget(widget, *this);
  for (QLayout* layout : root->findChildren<QLayout*>()) scale_layout(layout, *this);
}
