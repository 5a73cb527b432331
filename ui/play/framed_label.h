#pragma once

#include <QColor>
#include <QLabel>

// A label of the play screen with a rounded frame about its text, drawn without a style sheet:
// a dashed outline round an empty place, or a filled plate behind a warning.
class FramedLabel : public QLabel {
  Q_OBJECT

 public:
  enum class Frame { DASHED, FILLED };

  // `colour` is asked at every paint, so the frame follows a switch of the theme.
  FramedLabel(Frame frame, QColor (*colour)(), int radius, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Frame frame_;
  QColor (*colour_)();
  int radius_;
};
