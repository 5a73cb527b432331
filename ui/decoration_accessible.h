#pragma once

#include <QAccessibleWidget>

// What assistive tools see of a picture that only decorates an element already named in words,
// such as the images of a card face: nothing to stop at, so a screen reader reads the card's
// words once instead of four unnamed images.
class DecorationAccessible : public QAccessibleWidget {
 public:
  explicit DecorationAccessible(QWidget* picture);
  // For the accessible factory: the decoration of a widget.
  static QAccessibleInterface* make(QObject* picture);

  QAccessible::State state() const override;
};
