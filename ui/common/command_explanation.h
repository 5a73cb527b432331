#pragma once

#include <QLabel>

// The line under a command's button that says what the command does. The button carries the
// same words as its description, so assistive tools pass over the line itself rather than
// read it twice, once apart from its button.
class CommandExplanation : public QLabel {
  Q_OBJECT

 public:
  CommandExplanation(const QString& text, QWidget* parent);
};
