#pragma once

#include <QWidget>

// A small drawing of one way to work the table, for the help screen: the cards, the finger
// and the path it takes.
class GesturePicture : public QWidget {
  Q_OBJECT

 public:
  enum class Gesture { drag_to_draw, tap_to_draw, slide_to_look_back, drop_on_deck, counters };

  explicit GesturePicture(Gesture gesture, QWidget* parent = nullptr);

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;
  // The drawing's own proportions.
  int heightForWidth(int width) const override;
  static int width_for_height(int height);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Gesture gesture_;
};
