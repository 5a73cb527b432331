/*
 * Shows one discard with its place in the pile beside six command buttons, and turns each press
 * into a signal; neither pile is changed here. One table supplies the buttons and another the
 * exercise driver's random choices, and both point at the same signals, so a driven choice reaches
 * the same listeners as a real press. The position label stays blank until set_card fills it,
 * which has to happen again for every new discard.
 */
#include "ui/dialogs/shuffle_menu.h"
#include "ui/announcer.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "ui/common/card_face.h"
#include "ui/common/dialog_keys.h"
#include "ui/dialogs/fitted_card.h"
#include "ui/dialogs/screen_commands.h"

namespace {

// Row order is cell order in the grid. The texts are only marked here and are translated when
// build() makes the buttons; their context must stay equal to the class name, because translated()
// looks them up under that name.
const std::array<Command<ShuffleMenu>, 6> COMMANDS = {{
    {"PutOnTop", QT_TRANSLATE_NOOP("ShuffleMenu", "Put on Top"),
     QT_TRANSLATE_NOOP("ShuffleMenu", "This card becomes your next draw."),
     &ShuffleMenu::put_on_top},
    {"PutOnBottom", QT_TRANSLATE_NOOP("ShuffleMenu", "Put on Bottom"),
     QT_TRANSLATE_NOOP("ShuffleMenu", "This card becomes your last draw."),
     &ShuffleMenu::put_on_bottom},
    {"PartialButton", QT_TRANSLATE_NOOP("ShuffleMenu", "Shuffle (partial)"),
     QT_TRANSLATE_NOOP("ShuffleMenu",
                       "This card and every older discard go back; newer ones stay."),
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

// The driver draws an index into this table, so 0 is Put on Bottom and 5 is Put on Top. Reordering
// the rows changes what a replayed seed does.
const std::array<TickAction<ShuffleMenu>, 6> TICK_ACTIONS = {{
    {"ShuffleMenu: Put on Bottom", &ShuffleMenu::put_on_bottom},
    {"ShuffleMenu: Shuffle", &ShuffleMenu::shuffle},
    {"ShuffleMenu: Undo Draw", &ShuffleMenu::undo_discard},
    {"ShuffleMenu: Cancel", &ShuffleMenu::cancel_shuffle},
    {"ShuffleMenu: Shuffle (partial)", &ShuffleMenu::shuffle_partial},
    {"ShuffleMenu: Put on Top", &ShuffleMenu::put_on_top},
}};

constexpr int CARD_SMALLEST_HEIGHT = 150;
constexpr int CARD_PREFERRED_HEIGHT = 420;
constexpr int POSITION_POINT_SIZE = 20;

}  // namespace

ShuffleMenu::ShuffleMenu(QWidget* parent) : Screen(parent) {
  setObjectName(QStringLiteral("ShuffleMenu"));
  build_unless_deferred();
}

void ShuffleMenu::build() {
  QVBoxLayout* column = dialog_layout::make_screen(this, "ShuffleMenu");
  setAccessibleName(tr("Shuffle menu"));
  Announcer::say_when_shown(this);
  // Dropped on the deck or tapped on the pile: either way the commands act on the card shown.
  // The title heads the card's column, which leaves the commands the screen's full height.
  auto* card_column = new QVBoxLayout;
  card_column->setSpacing(dialog_layout::ICON_SPACING);
  //: Over the discard that the shuffle commands act on
  card_column->addWidget(dialog_layout::make_title(tr("This card"), this));
  card_ = new FittedCard(CARD_SMALLEST_HEIGHT, CARD_PREFERRED_HEIGHT, this);
  card_->setObjectName(QStringLiteral("ShuffleCard"));
  card_column->addWidget(card_, 1);
  position_ = new QLabel(this);
  position_->setObjectName(QStringLiteral("ShufflePosition"));
  position_->setAlignment(Qt::AlignCenter);
  ScreenScale::keep_style(
      position_, QStringLiteral("font-size: %1pt; font-weight: bold;").arg(POSITION_POINT_SIZE));
  card_column->addWidget(position_);
  card_column->addWidget(dialog_layout::make_explanation(tr("1 is the oldest discard"), this));

  auto* body = new QHBoxLayout;
  body->setSpacing(2 * theme::SPACING);
  // With the 3 given to the commands below, the card gets about two fifths of the width, as far as
  // minimum sizes allow.
  body->addLayout(card_column, 2);
  auto* commands = new QVBoxLayout;
  commands->addStretch();
  commands->addLayout(make_command_grid(this, COMMANDS));
  commands->addStretch();
  body->addLayout(commands, 3);
  column->addLayout(body, 1);
  // The lookup goes by the object name in COMMANDS, so it must follow make_command_grid and change
  // along with that row. The nullptr leaves Enter without a default command.
  bind_dialog_keys(this, findChild<QAbstractButton*>(QStringLiteral("CancelShuffle")), nullptr);
}

void ShuffleMenu::set_card(const CardRecord& card_data, const DeckData& deck_data,
                           const platform::Texture& class_icon, int position, int pile_size) {
  // The constructor may have put off build(), and until it runs card_ and position_ are null.
  ensure_built();
  card_->face()->set_card(card_data, deck_data);
  card_->face()->set_class_icon(class_icon);
  //: The chosen discard's place in the discard pile, the oldest being 1: "3 of 7"
  position_->setText(tr("%1 of %2").arg(position).arg(pile_size));
}

void ShuffleMenu::test_tick(platform::Random& rando_in) {
  perform_random_action(this, TICK_ACTIONS, rando_in);
}
