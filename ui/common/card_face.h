#pragma once

#include <QWidget>
#include <vector>

#include "model/card_record.h"
#include "platform/assets.h"
#include "ui/common/card_plate.h"
#include "ui/image_store.h"

class CardImage;
class DeckData;

// The face of one card kind: the main card image, the left and right side icons and the class
// symbol of the deck it belongs to. Child image elements are named CardMain, CardLeft,
// CardRight and CardSymbol.
class CardFace : public QWidget {
  Q_OBJECT

 public:
  explicit CardFace(QWidget* parent = nullptr);

  // Shows the images the catalogue gives now for the record's effects; the count is not shown
  // and the class symbol stays as it was.
  void set_card(const CardRecord& card_data, const DeckData& deck_data);
  void set_class_icon(const platform::Texture& icon_texture);

  // Vertical scale for the flip: 1 is upright, 0 edge-on, negative values mirror.
  void set_scale_y(double scale);
  double scale_y() const { return scale_y_; }

  const platform::Texture& main_texture() const;
  const platform::Texture& left_texture() const;
  const platform::Texture& right_texture() const;
  const platform::Texture& class_icon() const;

  // What the face asks the image store for to show `card_data` (class symbol aside) or the
  // class symbol `icon_texture`, at its present size.
  std::vector<ImageRequest> image_requests(const CardRecord& card_data,
                                           const DeckData& deck_data) const;
  ImageRequest class_icon_request(const platform::Texture& icon_texture) const;

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  // Where the images stand on the unfolded face.
  struct ElementRects {
    QRect main;
    QRect left;
    QRect right;
    QRect symbol;
  };
  ElementRects element_rects() const;
  void lay_out_images();

  CardImage* main_;
  CardImage* left_;
  CardImage* right_;
  CardImage* symbol_;
  CardPlate plate_;
  double scale_y_ = 1.0;
};
