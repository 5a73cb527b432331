#pragma once

#include <QSize>
#include <QString>

class QLayout;
class QWidget;

// How large every screen draws itself in a window of a given size. Screens are designed at
// DESIGN_SIZE (turned upright for a window taller than wide) and grow and shrink with the window
// as a whole, so text, controls, spacing and pictures keep their proportions from the smallest
// window to a television across the table.
class ScreenScale {
 public:
  static constexpr QSize DESIGN_SIZE{1280, 800};
  // Reached at half the design size, the smallest window the application allows.
  static constexpr double MIN_FACTOR = 0.5;
  // Text shrinks less than the rest, so it still reads in the smallest window.
  static constexpr double MIN_TEXT_FACTOR = 0.75;
  // The smallest side anything a finger presses keeps at any scale.
  static constexpr int SMALLEST_PRESS = 24;

  ScreenScale() = default;
  explicit ScreenScale(QSize window);

  // The factor in steps, so a window dragged by a few pixels keeps its screens' styles.
  ScreenScale stepped() const;

  double factor() const { return factor_; }
  double text_factor() const;
  // A design length at this scale; a length that was there stays at least a pixel.
  int length(int design) const;
  QSize size(QSize design) const;
  double text_points(double design_points) const;
  int text_pixels(int design_pixels) const;
  // A style sheet written at the design size, with its font sizes and lengths at this scale.
  QString sheet(const QString& design_sheet) const;

  bool operator==(const ScreenScale&) const = default;

  // The scale of the screen `widget` lies on, as that screen last applied it; the design scale
  // outside a screen.
  static ScreenScale of(const QWidget* widget);

  // Sizes a screen's widget keeps at the design size: set at once at the scale of its screen,
  // and again whenever that scale changes (see Screen).
  static void keep_fixed_size(QWidget* widget, QSize design);
  static void keep_fixed_width(QWidget* widget, int design);
  static void keep_minimum_width(QWidget* widget, int design);
  static void keep_minimum_height(QWidget* widget, int design);
  // A layout whose spacing and margins its screen measures itself (Screen::scale_changed).
  static void leave_spacing(QLayout* layout);
  // A widget's own style sheet, written at the design size.
  static void keep_style(QWidget* widget, const QString& design_sheet);
  // Gives every kept size of `root` and its children, and every layout's spacing and margins
  // below it, this scale's length.
  void apply_to(QWidget* root) const;
  // Marks `screen` as drawn at this scale, for the parts made on it later.
  void mark(QWidget* screen) const;

 private:
  explicit ScreenScale(double factor) : factor_(factor) {}

  double factor_ = 1.0;
};
