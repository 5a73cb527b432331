#pragma once

#include <QWidget>

#include "platform/assets.h"
#include "ui/image_store.h"

class CardImage;

// The back of a card, bearing its deck's roster icon (image element DeckIcon).
class CardBack : public QWidget {
  Q_OBJECT

 public:
  explicit CardBack(QWidget* parent = nullptr);

  void set_deck_icon(const platform::Texture& icon_texture);
  const platform::Texture& get_deck_icon() const;
  // What the back asks the image store for to show `icon_texture` at its present size.
  ImageRequest icon_request(const platform::Texture& icon_texture) const;

  // Vertical scale for the flip: 1 is upright, 0 edge-on.
  void set_scale_y(double scale);
  double scale_y() const { return scale_y_; }
  // A pile with no card left to draw shows its back faded. Painted faded rather than through a
  // graphics effect, whose first use rendered the back off screen for several milliseconds.
  void set_dimmed(bool dimmed);
  bool is_dimmed() const { return dimmed_; }

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  QRect icon_rect() const;
  void lay_out_icon();

  CardImage* icon_;
  double scale_y_ = 1.0;
  bool dimmed_ = false;
};
