#pragma once

#include <QRect>
#include <QWidget>

#include "platform/assets.h"
#include "ui/image_store.h"

// One image element of a card view. It draws its texture fitted into its natural rectangle,
// keeping the image's aspect, from the image store's picture of that size, so a flip that folds
// the element every frame only stretches a ready pixmap. An element without a texture draws
// nothing.
class CardImage : public QWidget {
  Q_OBJECT

 public:
  CardImage(const QString& name, QWidget* parent);

  void set_texture(const platform::Texture& texture);
  const platform::Texture& texture() const { return texture_; }
  void set_opacity(double opacity);

  // Lays the element out at `natural` (parent coordinates), folded vertically by `scale_y`
  // about the parent row `pivot_y`; a negative scale mirrors it.
  void place(const QRect& natural, double scale_y, int pivot_y);

  // The rectangle `natural` takes when folded by `scale_y` about the row `pivot_y`.
  static QRect folded(const QRect& natural, double scale_y, int pivot_y);

  // What this element asks the image store for when it shows `texture` at its present size.
  ImageRequest request_for(const platform::Texture& texture) const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  platform::Texture texture_;
  QSize natural_size_;
  bool mirrored_ = false;
  double opacity_ = 1.0;
};
