/*
 * Offers six commands as a centred grid of buttons with explanations and raises one signal for
 * each press, leaving the work to whoever is connected. It keeps no state of its own, so nothing
 * has to be set before it is shown.
 */
#include "ui/dialogs/top_menu.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/common/dialog_keys.h"
#include "ui/dialogs/screen_commands.h"

namespace {

const std::array<Command<TopMenu>, 6> COMMANDS = {{
    {"ChooseDecks", QT_TRANSLATE_NOOP("TopMenu", "Choose Decks"),
     QT_TRANSLATE_NOOP("TopMenu", "Pick the decks at the table, up to ten."),
     &TopMenu::choose_decks},
    {"EditDeck", QT_TRANSLATE_NOOP("TopMenu", "Edit Deck"),
     QT_TRANSLATE_NOOP("TopMenu", "Change the cards of the active deck."), &TopMenu::edit_deck},
    {"EndButton", QT_TRANSLATE_NOOP("TopMenu", "End of Round"),
     QT_TRANSLATE_NOOP("TopMenu", "Shuffle every chosen deck that drew a null or a double."),
     &TopMenu::end_of_round},
    {"Preferences", QT_TRANSLATE_NOOP("TopMenu", "Preferences"),
     QT_TRANSLATE_NOOP("TopMenu", "Pile layout, tap to draw, QV edition."), &TopMenu::preferences},
    {"HistoryButton", QT_TRANSLATE_NOOP("TopMenu", "History"),
     QT_TRANSLATE_NOOP("TopMenu", "Take back any change; what each deck drew."),
     &TopMenu::show_history},
    {"CancelTop", QT_TRANSLATE_NOOP("TopMenu", "Back"),
     QT_TRANSLATE_NOOP("TopMenu", "Return to the table."), &TopMenu::cancel_top},
}};

// The table's own size sets the range of the draw: five rows give indexes 0 to 4, so a row added
// here joins the random choices without further changes.
const std::array<TickAction<TopMenu>, 5> TICK_ACTIONS = {{
    {"TopMenu: End of Round", &TopMenu::end_of_round},
    {"TopMenu: Choose Decks", &TopMenu::choose_decks},
    {"TopMenu: Edit Deck", &TopMenu::edit_deck},
    {"TopMenu: Cancel", &TopMenu::cancel_top},
    {"TopMenu: Preferences", &TopMenu::preferences},
}};

}  // namespace

TopMenu::TopMenu(QWidget* parent) : Screen(parent) {
  setObjectName(QStringLiteral("TopMenu"));
  // Called from this constructor rather than from Screen's, where a virtual call would not yet
  // reach this class's build().
  build_unless_deferred();
}

void TopMenu::build() {
  QVBoxLayout* column = dialog_layout::make_screen(this, "TopMenu");
  setAccessibleName(tr("Menu"));
  column->addWidget(dialog_layout::make_title(tr("Menu"), this));
  column->addStretch();
  column->addLayout(make_command_grid(this, COMMANDS));
  column->addStretch();
  // The Back button exists only once the grid is made, and it is found by its object name; before
  // that, findChild would return null.
  bind_dialog_keys(this, findChild<QAbstractButton*>(QStringLiteral("CancelTop")), nullptr);
  // Tab walks the commands in the order they are read.
  for (QPushButton* button : findChildren<QPushButton*>()) button->setFocusPolicy(Qt::StrongFocus);
}

void TopMenu::test_tick(platform::Random& rando_in) {
  perform_random_action(this, TICK_ACTIONS, rando_in);
}
