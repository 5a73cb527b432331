#pragma once

#include <QColor>
#include <QPushButton>

// The exercise driver's small toggle, drawn without a style sheet: a rounded plate with a gold
// rim, a caption in the colour of the driver's state, and, while a press is held, a fill from
// the left that shows how near the driver is to starting. It is on screen from the start and
// its fill changes every frame of a hold, so a sheet would cost a polish at start-up and on
// every one of those frames.
class HoldToggle : public QPushButton {
  Q_OBJECT

 public:
  explicit HoldToggle(QWidget* parent = nullptr);

  void set_caption_colour(const QColor& colour);
  // How much of the plate, 0 to 1 from the left, the held press has filled.
  void set_filled(double filled);
  // As tall as its caption and rim, like the application's other tight buttons.
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  double filled_ = 0.0;
};
