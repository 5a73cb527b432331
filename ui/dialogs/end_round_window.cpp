/*
 * Shows the decks due for a shuffle in a grid of reusable slots and reports the answer by signal.
 * build() creates the ten slots once, and init_decks() fills, shows and rearranges them for each
 * list. The names are not in the grid layout: they are placed by hand in the gaps below the
 * buttons, so scale_changed() and fit_names() size those gaps, and the event filter moves a name
 * whenever its button moves. The list given to init_decks() is kept and sent back when the player
 * confirms.
 */
#include "ui/dialogs/end_round_window.h"

#include <QEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>

#include "model/char_data.h"
#include "ui/common/deck_button.h"
#include "ui/common/dialog_keys.h"
#include "ui/deck_names.h"
#include "ui/dialogs/screen_commands.h"
#include "ui/screen_scale.h"

namespace {

// Shared by the style sheet and the measurement in scale_changed(); if the two differed, the room
// kept for names would not match their text.
constexpr int NAME_POINT_SIZE = 12;

}  // namespace

EndRoundWindow::EndRoundWindow(QWidget* parent) : Screen(parent) {
  setObjectName(QStringLiteral("EndRoundWindow"));
  set_own_style(QStringLiteral("QLabel#DeckName { font-size: %1pt; }").arg(NAME_POINT_SIZE));
  build_unless_deferred();
}

void EndRoundWindow::build() {
  QVBoxLayout* column = dialog_layout::make_question_screen(
      this, "EndRoundWindow", tr("End of round"),
      tr("These decks drew a null or a double. Shuffle them all now?"));
  auto* holder = new QWidget(this);
  holder->setObjectName(QStringLiteral("DeckGrid"));
  holder->setAccessibleName(tr("Decks to shuffle"));
  deck_grid_ = new QGridLayout(holder);
  deck_grid_->setHorizontalSpacing(theme::SPACING);
  ScreenScale::leave_spacing(deck_grid_);
  for (int slot = 0; slot < MAX_DECKS; ++slot) {
    buttons_[slot] = new DeckButton(holder);
    ScreenScale::keep_fixed_size(buttons_[slot],
                                 QSize(dialog_layout::SLOT_SIZE, dialog_layout::SLOT_SIZE));
    buttons_[slot]->hide();
    // The filter is what keeps the name, a sibling in the same holder, under this button.
    buttons_[slot]->installEventFilter(this);
    names_[slot] = new QLabel(holder);
    names_[slot]->setObjectName(QStringLiteral("DeckName"));
    names_[slot]->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    names_[slot]->setAttribute(Qt::WA_TransparentForMouseEvents);
    names_[slot]->hide();
  }
  arrange_slots(MAX_COLUMNS);
  column->addWidget(holder, 0, Qt::AlignCenter);
  // Confirm stands first and cancel last, because the key binding below takes them by position.
  static const std::array<Command<EndRoundWindow>, 2> ANSWERS = {{
      {"YesButton", QT_TRANSLATE_NOOP("EndRoundWindow", "Shuffle"), "", &EndRoundWindow::confirm},
      {"NoButton", QT_TRANSLATE_NOOP("EndRoundWindow", "Cancel"), "",
       &EndRoundWindow::cancel_round},
  }};
  const auto answers = add_answer_row(this, column, ANSWERS);
  dialog_layout::add_closing_space(column);
  bind_dialog_keys(this, answers.back(), answers.front());
}

// The names lie under the slots, in the room the grid leaves below each row. Measured when the
// screen is first opened: the measure loads a font that nothing shown at start-up uses.
void EndRoundWindow::scale_changed() {
  QFont name_font = font();
  name_font.setPointSizeF(scale().text_points(NAME_POINT_SIZE));
  const int name_room =
      QFontMetrics(name_font).height() + scale().length(dialog_layout::ICON_SPACING);
  // The bottom margin gives the last row the same room for names that the vertical spacing gives
  // the rows above.
  deck_grid_->setContentsMargins(0, 0, 0, name_room);
  deck_grid_->setVerticalSpacing(name_room);
  fit_names();
}

// Text shrinks less than the slots in a small window, so the slots part as far as the widest
// name needs.
void EndRoundWindow::fit_names() {
  int widest = 0;
  for (int slot = 0; slot < MAX_DECKS; ++slot) {
    // isHidden() is false for a shown name even while the screen itself is closed, so names are
    // measured before it opens.
    if (!names_[slot]->isHidden()) widest = std::max(widest, names_[slot]->sizeHint().width());
  }
  // A name may spread over its slot and one gap: with slots of 60 and a widest name of 90 the gap
  // becomes 30, unless the normal spacing is larger.
  deck_grid_->setHorizontalSpacing(
      std::max(scale().length(theme::SPACING), widest - buttons_[0]->width()));
  for (int slot = 0; slot < MAX_DECKS; ++slot) place_name(slot);
}

void EndRoundWindow::init_decks(const QStringList& to_do, const CharData& char_data) {
  // The slots may not exist yet when building was deferred, and everything below uses them.
  ensure_built();
  deck_names_ = to_do;
  for (int slot = 0; slot < MAX_DECKS; ++slot) {
    const bool shown = slot < to_do.size();
    if (shown) {
      buttons_[slot]->set_deck(to_do.at(slot), char_data.get_texture(to_do.at(slot).toStdString()));
      names_[slot]->setText(display_name_of(to_do.at(slot)));
    }
    buttons_[slot]->setVisible(shown);
    names_[slot]->setVisible(shown);
  }
  // At least one column, since arrange_slots() divides by the count and the list may be empty.
  // Three decks take one row of three; seven take five columns and a second row of two.
  arrange_slots(std::clamp(static_cast<int>(to_do.size()), 1, MAX_COLUMNS));
  // Before the screen is styled the measurements would not be final; scale_changed() does the
  // fitting then.
  if (is_styled()) fit_names();
}

void EndRoundWindow::confirm() {
  emit end_round(deck_names_);
}

void EndRoundWindow::arrange_slots(int columns) {
  for (int slot = 0; slot < MAX_DECKS; ++slot) {
    // Takes the button out of its old cell first, so that it never occupies two. On the first call
    // there is nothing to remove.
    deck_grid_->removeWidget(buttons_[slot]);
    deck_grid_->addWidget(buttons_[slot], slot / columns, slot % columns);
  }
}

// A name follows its slot wherever the grid puts it, centred under it and as wide as the slot
// and the gaps beside it.
bool EndRoundWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Move || event->type() == QEvent::Resize) {
    for (int slot = 0; slot < MAX_DECKS; ++slot) {
      if (watched == buttons_[slot]) place_name(slot);
    }
  }
  // The event is passed on, so the button still handles its own move or resize.
  return QWidget::eventFilter(watched, event);
}

void EndRoundWindow::place_name(int slot) {
  // Button and name share a parent, so the button's geometry can be used unconverted. Half a gap
  // on either side keeps the name centred, and the vertical spacing is its height.
  const QRect place = buttons_[slot]->geometry();
  const int gap = deck_grid_->horizontalSpacing();
  names_[slot]->setGeometry(place.left() - gap / 2, place.bottom() + 1, place.width() + gap,
                            deck_grid_->verticalSpacing());
}

void EndRoundWindow::test_tick(platform::Random& rando_in) {
  static const std::array<TickAction<EndRoundWindow>, 2> TICK_ACTIONS = {{
      {"EndRoundWindow: No", &EndRoundWindow::cancel_round},
      {"EndRoundWindow: Yes", &EndRoundWindow::confirm},
  }};
  perform_random_action(this, TICK_ACTIONS, rando_in);
}
