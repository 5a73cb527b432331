#pragma once

#include <QWidget>

class CardFace;

// A card face drawn as large as its space allows, centred and in the card's proportions.
class FittedCard : public QWidget {
  Q_OBJECT

 public:
  FittedCard(int smallest_height, int preferred_height, QWidget* parent = nullptr);

  CardFace* face() const { return face_; }

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  CardFace* face_;
  int smallest_height_;
  int preferred_height_;
};
