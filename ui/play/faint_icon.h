#pragma once

#include <QLabel>

#include "platform/assets.h"

// A label that shows an icon faintly in its middle: the place of a counter not in use, which
// says what will appear there without reading as a control.
class FaintIcon : public QLabel {
  Q_OBJECT

 public:
  explicit FaintIcon(const QString& name, QWidget* parent = nullptr);

  void set_texture(const platform::Texture& texture);
  void set_icon_side(int side);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  platform::Texture texture_;
  int icon_side_ = 0;
};
