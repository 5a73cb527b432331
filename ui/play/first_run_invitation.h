#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

// What the table shows while no deck is chosen: an invitation to choose decks with one large
// button, and a line on how a card is drawn once they are chosen.
class FirstRunInvitation : public QWidget {
  Q_OBJECT

 public:
  explicit FirstRunInvitation(QWidget* parent = nullptr);

  // Text sizes follow the play screen's scale.
  void set_font_pixels(int title_pixels, int body_pixels);

 signals:
  void choose_decks();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QLabel* title_;
  QPushButton* button_;
  QLabel* how_to_draw_;
  int title_pixels_ = 0;
  int body_pixels_ = 0;
};
