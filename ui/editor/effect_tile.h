#pragma once

#include <QAbstractButton>

#include "platform/assets.h"

// One choice of the builder's picker: an effect's picture with its name under it. The picture
// comes from the image store at each paint, so the tile keeps no copy of it.
class EffectTile : public QAbstractButton {
  Q_OBJECT

 public:
  // `card_shaped` pictures are whole card images; the others are square side icons.
  EffectTile(bool card_shaped, QWidget* parent);

  void show_effect(int effect, const platform::Texture& picture, const QString& name);
  int effect() const { return effect_; }
  // The tile of the value the card has now is marked.
  void set_current(bool current);
  bool is_current() const { return current_; }

  QSize sizeHint() const override;
  // Whether the name has room in the tile, set smaller where it is long.
  bool shows_whole_name() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QRect picture_box() const;
  QRect name_box() const;
  bool name_fits(const QFont& font) const;
  QFont name_font() const;
  int line_height() const;

  bool card_shaped_;
  int effect_ = -1;
  bool current_ = false;
  platform::Texture picture_;
};
