#pragma once

#include <QPushButton>

// A button of the play screen, drawn as the application's style sheet draws its buttons: a
// rounded plate with a gold rim that turns gold when pressed or switched on. The play screen has
// no style sheet of its own, since polishing its many widgets under one cost a large part of the
// start-up.
class PlayButton : public QPushButton {
  Q_OBJECT

 public:
  PlayButton(const QString& name, const QString& caption, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;
};
