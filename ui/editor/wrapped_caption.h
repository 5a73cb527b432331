#pragma once

#include <QLabel>

// A text that wraps within a narrow column and always keeps the height its lines need there,
// also after its font changes: a layout otherwise sizes it by a wider guess and cuts the last
// line.
class WrappedCaption : public QLabel {
  Q_OBJECT

 public:
  WrappedCaption(int width, QWidget* parent);

  QSize minimumSizeHint() const override;
  QSize sizeHint() const override { return minimumSizeHint(); }
};
