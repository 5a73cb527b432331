#pragma once

#include <QWidget>

#include "platform/assets.h"

class CardFace;
class CardImage;
class DeckData;

// The custom card being built, drawn as large as its space allows: a card face showing the main
// effect (BuildMain), with the left and right side icons (BuildLeft, BuildRight) and the class
// symbol (BuildIcon) where a card face carries them, so that a side icon can be hidden.
class BuildCard : public QWidget {
  Q_OBJECT

 public:
  explicit BuildCard(QWidget* parent = nullptr);

  void set_main(int main, const DeckData& deck_data);
  // A side that is not shown hides its element altogether.
  void set_left(const platform::Texture& texture, bool shown);
  void set_right(const platform::Texture& texture, bool shown);
  void set_class_icon(const platform::Texture& texture);

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  QRect card_rect() const;

  CardFace* main_;
  CardImage* left_;
  CardImage* right_;
  CardImage* icon_;
};
