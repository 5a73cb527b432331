/*
 * A text label that installs the accessible factory when it is created.
 */
#include "ui/dialogs/command_explanation.h"

#include "ui/accessible_factory.h"

CommandExplanation::CommandExplanation(const QString& text, QWidget* parent)
    : QLabel(text, parent) {
  install_accessible_factory();
}
