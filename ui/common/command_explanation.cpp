/*
 * A text label that registers DecorationAccessible::make as the accessible factory for its class
 * name.
 */
#include "ui/common/command_explanation.h"

#include "ui/accessible_factory.h"
#include "ui/decoration_accessible.h"

CommandExplanation::CommandExplanation(const QString& text, QWidget* parent)
    : QLabel(text, parent) {
  install_accessible_factory("CommandExplanation", DecorationAccessible::make);
}
