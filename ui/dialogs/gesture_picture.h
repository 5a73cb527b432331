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

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Gesture gesture_;
};
