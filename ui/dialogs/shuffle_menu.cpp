#include "ui/dialogs/shuffle_menu.h"

#include <QLabel>
#include <QVBoxLayout>

#include "ui/dialogs/dialog_keys.h"
#include "ui/dialogs/screen_commands.h"

namespace {

const std::array<Command<ShuffleMenu>, 6> COMMANDS = {{
    {"PutOnTop", QT_TRANSLATE_NOOP("ShuffleMenu", "Put on Top"),
     QT_TRANSLATE_NOOP("ShuffleMenu", "The dropped card becomes your next draw."),
     &ShuffleMenu::put_on_top},
    {"PutOnBottom", QT_TRANSLATE_NOOP("ShuffleMenu", "Put on Bottom"),
     QT_TRANSLATE_NOOP("ShuffleMenu", "The dropped card becomes your last draw."),
     &ShuffleMenu::put_on_bottom},
    {"PartialButton", QT_TRANSLATE_NOOP("ShuffleMenu", "Shuffle (partial)"),
     QT_TRANSLATE_NOOP("ShuffleMenu",
                       "The dropped card and every older discard go back; newer ones stay."),
     &ShuffleMenu::shuffle_partial},
    {"ShuffleDeck", QT_TRANSLATE_NOOP("ShuffleMenu", "Shuffle"),
     QT_TRANSLATE_NOOP("ShuffleMenu", "Every discard goes back into the deck."),
     &ShuffleMenu::shuffle},
    {"UndoCard", QT_TRANSLATE_NOOP("ShuffleMenu", "Undo Draw"),
     QT_TRANSLATE_NOOP("ShuffleMenu", "Your newest draw goes back into the deck."),
     &ShuffleMenu::undo_discard},
    {"CancelShuffle", QT_TRANSLATE_NOOP("ShuffleMenu", "Cancel"),
     QT_TRANSLATE_NOOP("ShuffleMenu", "Leave both piles as they are."),
     &ShuffleMenu::cancel_shuffle},
}};

const std::array<TickAction<ShuffleMenu>, 6> TICK_ACTIONS = {{
    {"ShuffleMenu: Put on Bottom", &ShuffleMenu::put_on_bottom},
    {"ShuffleMenu: Shuffle", &ShuffleMenu::shuffle},
    {"ShuffleMenu: Undo Draw", &ShuffleMenu::undo_discard},
    {"ShuffleMenu: Cancel", &ShuffleMenu::cancel_shuffle},
    {"ShuffleMenu: Shuffle (partial)", &ShuffleMenu::shuffle_partial},
    {"ShuffleMenu: Put on Top", &ShuffleMenu::put_on_top},
}};

}  // namespace

ShuffleMenu::ShuffleMenu(QWidget* parent) : QWidget(parent) {
  QVBoxLayout* column = dialog_layout::make_screen(this, "ShuffleMenu");
  column->addWidget(dialog_layout::make_title(tr("The dropped card"), this));
  column->addStretch();
  column->addLayout(make_command_grid(this, COMMANDS));
  column->addStretch();
  bind_dialog_keys(this, findChild<QAbstractButton*>(QStringLiteral("CancelShuffle")), nullptr);
}

void ShuffleMenu::test_tick(platform::Random& rando_in) {
  perform_random_action(this, TICK_ACTIONS, rando_in);
}
