#pragma once

#include <QWidget>

#include "platform/assets.h"
#include "ui/pulse.h"

class DeckButton;
class QFrame;
class QLabel;

// A roster deck in the chooser: its button with the deck's name under it, a turn badge and a
// lit ring while the deck is chosen, and a short sideways shake when a press on it is refused.
class DeckTile : public QWidget {
  Q_OBJECT

 public:
  explicit DeckTile(QWidget* parent = nullptr);

  void set_deck(const QString& in_name, const platform::Texture& texture);
  DeckButton* button() const { return button_; }
  // The deck's place in the chosen list, 1 for the first; 0 when it is not chosen.
  void set_turn(int turn);
  // The icon takes `icon_side` of the tile's width, the name the rest of its height.
  void set_sizes(int width, int icon_side, int name_pixels);

  void shake();
  void update_frame(double elapsed_seconds);
  bool is_shaking() const { return shake_.running(); }
  // How far the icon stands off its place now, in pixels.
  int shake_offset() const;

  // The height of a tile whose icon and name take these sizes.
  static int height_for(int icon_side, int name_pixels);

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  QRect icon_rect() const;
  void describe();
  void lay_out();
  // The turn badge and the chosen ring, in the theme's colours at the tile's size.
  void style_marks();

  DeckButton* button_;
  QLabel* name_;
  QFrame* ring_;
  QLabel* badge_;
  Pulse shake_;
  int turn_ = 0;
  int icon_side_ = 0;
};
