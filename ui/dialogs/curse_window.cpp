#include "ui/dialogs/curse_window.h"

#include <QVBoxLayout>

#include "ui/common/dialog_keys.h"
#include "ui/dialogs/screen_commands.h"

namespace {

// Confirm first and cancel last, so the keys find them by position.
const std::array<Command<CurseWindow>, 3> ANSWERS = {{
    //: Puts the card into the draw pile at a random place
    {"YesButton", QT_TRANSLATE_NOOP("CurseWindow", "Shuffle In"), "", &CurseWindow::curse_yes},
    //: Puts the curse where it will be the sixth card drawn from now
    {"SixthButton", QT_TRANSLATE_NOOP("CurseWindow", "Sixth Card"), "", &CurseWindow::curse_sixth},
    {"NoButton", QT_TRANSLATE_NOOP("CurseWindow", "Cancel"), "", &CurseWindow::curse_no},
}};

const std::array<TickAction<CurseWindow>, 3> TICK_ACTIONS = {{
    {"CurseWindow: sixth", &CurseWindow::curse_sixth},
    {"CurseWindow: Yes", &CurseWindow::curse_yes},
    {"CurseWindow: No", &CurseWindow::curse_no},
}};

}  // namespace

CurseWindow::CurseWindow(QWidget* parent) : Screen(parent) {
  setObjectName(QStringLiteral("CurseWindow"));
  build_unless_deferred();
}

void CurseWindow::build() {
  QVBoxLayout* column = dialog_layout::make_question_screen(
      this, "CurseWindow", tr("Add a curse?"),
      tr("Shuffle In: the curse goes into the deck at a random place.\n"
         "Sixth Card: it will be the sixth card drawn from now."));
  const auto buttons = add_answer_row(this, column, ANSWERS);
  dialog_layout::add_closing_space(column);
  bind_dialog_keys(this, buttons.back(), buttons.front());
}

void CurseWindow::set_deck(const QString& deck_name) {
  ensure_built();
  dialog_layout::concern_deck(this, deck_name);
}

void CurseWindow::test_tick(platform::Random& rando_in) {
  perform_random_action(this, TICK_ACTIONS, rando_in);
}
