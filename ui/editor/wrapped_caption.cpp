#include "ui/editor/wrapped_caption.h"

WrappedCaption::WrappedCaption(int width, QWidget* parent) : QLabel(parent) {
  setWordWrap(true);
  setAlignment(Qt::AlignCenter);
  setFixedWidth(width);
}

QSize WrappedCaption::minimumSizeHint() const {
  return QSize(maximumWidth(), heightForWidth(maximumWidth()));
}
