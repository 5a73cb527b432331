/*
 * Shows a notice with one answer, OK, whose table entry names the none_end signal. The test
 * driver's tick emits the same signal directly, without going through the button, so it does not
 * depend on the widgets.
 */
#include "ui/dialogs/none_end_window.h"

#include <QVBoxLayout>

#include "ui/common/dialog_keys.h"
#include "ui/console_log.h"
#include "ui/dialogs/screen_commands.h"

namespace {

const std::array<Command<NoneEndWindow>, 1> ANSWERS = {{
    {"OKButton", QT_TRANSLATE_NOOP("NoneEndWindow", "OK"), "", &NoneEndWindow::none_end},
}};

}  // namespace

NoneEndWindow::NoneEndWindow(QWidget* parent) : Screen(parent) {
  setObjectName(QStringLiteral("NoneEndWindow"));
  build_unless_deferred();
}

void NoneEndWindow::build() {
  QVBoxLayout* column = dialog_layout::make_question_screen(
      this, "NoneEndWindow", tr("End of round"),
      tr("No chosen deck drew a null or a double, so none needs a shuffle."));
  const auto buttons = add_answer_row(this, column, ANSWERS);
  dialog_layout::add_closing_space(column);
  bind_dialog_keys(this, buttons.front(), buttons.front());
}

// A single button: the driver presses it without drawing a number.
void NoneEndWindow::test_tick(platform::Random&) {
  // A directly connected slot runs inside the emit, so logging first puts this line ahead of
  // anything the slot writes.
  ConsoleLog::write_line(QStringLiteral("NoneEndWindow: OK"));
  emit none_end();
}
