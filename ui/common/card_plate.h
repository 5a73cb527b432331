#pragma once

#include <QColor>
#include <QPixmap>
#include <QRect>

class QPainter;

// The card-shaped plate under a card view's images: a rim and an inner fill with rounded
// corners. It is drawn once per size and then only copied, or stretched while the card folds,
// since filling rounded shapes costs far more than copying a picture of them.
class CardPlate {
 public:
  // `rim_width` as a fraction of the card's width; 0 for a plain plate.
  CardPlate(QColor rim, QColor fill, double rim_width);

  // Draws the plate of a card of `natural` size into `target`, its folded rectangle.
  // Drawn again at the next paint when they differ, as after a switch of the theme.
  void set_colours(QColor rim, QColor fill);
  void paint(QPainter& painter, const QRect& target, QSize natural, qreal pixel_ratio);

 private:
  void draw(QSize natural, qreal pixel_ratio);

  QColor rim_;
  QColor fill_;
  double rim_width_;
  QPixmap pixmap_;
};
