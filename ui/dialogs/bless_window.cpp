/*
 * Asks a yes or no question and reports the answer through bless_yes or bless_no, adding no card
 * itself. build makes the buttons from ANSWERS; set_deck ties the question to a deck and first
 * builds a deferred screen.
 */
#include "ui/dialogs/bless_window.h"

#include <QVBoxLayout>

#include "ui/common/dialog_keys.h"
#include "ui/dialogs/screen_commands.h"

namespace {

// The entries point at signals, so a press emits the answer with no slot between. build relies on
// the order: accepting first, cancelling last.
const std::array<Command<BlessWindow>, 2> ANSWERS = {{
    //: Puts the card into the draw pile at a random place
    {"YesButton", QT_TRANSLATE_NOOP("BlessWindow", "Shuffle In"), "", &BlessWindow::bless_yes},
    {"NoButton", QT_TRANSLATE_NOOP("BlessWindow", "Cancel"), "", &BlessWindow::bless_no},
}};

const std::array<TickAction<BlessWindow>, 2> TICK_ACTIONS = {{
    {"BlessWindow: No", &BlessWindow::bless_no},
    {"BlessWindow: Yes", &BlessWindow::bless_yes},
}};

}  // namespace

BlessWindow::BlessWindow(QWidget* parent) : Screen(parent) {
  setObjectName(QStringLiteral("BlessWindow"));
  build_unless_deferred();
}

void BlessWindow::build() {
  QVBoxLayout* column =
      dialog_layout::make_question_screen(this, "BlessWindow", tr("Add a bless?"),
                                          tr("The bless goes into the deck at a random place."));
  const auto buttons = add_answer_row(this, column, ANSWERS);
  dialog_layout::add_closing_space(column);
  bind_dialog_keys(this, buttons.back(), buttons.front());
}

void BlessWindow::set_deck(const QString& deck_name) {
  // The deck is attached to the built screen, so building comes first.
  ensure_built();
  dialog_layout::concern_deck(this, deck_name);
}

void BlessWindow::test_tick(platform::Random& rando_in) {
  perform_random_action(this, TICK_ACTIONS, rando_in);
}
