// The pointer gestures and card animation of PlayWindow; the display is in play_window.cpp.

#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <algorithm>

#include "model/deck.h"
#include "platform/random.h"
#include "ui/common/card_face.h"
#include "ui/common/deck_button.h"
#include "ui/common/play_constants.h"
#include "ui/console_log.h"
#include "ui/play/card_back.h"
#include "ui/play/pile_area.h"
#include "ui/play/play_window.h"
#include "ui/play/table_sign.h"
#include "ui/play/two_attack_panel.h"

namespace {

// Turns mouse presses, moves and releases over the piles into lifted cards, draws and slides
// through the discards. A press goes from the event filter through a hit test to start_drag, which
// lifts a card, and the matching release function then starts a movement or hands the card over.
// Frames step that movement, and clean_up applies its result, such as a new shown position. The
// shared state is gesture_, which holds what is dragged, what is animating and where from. A new
// lift first finishes the running animation, since the shown position changes only in clean_up.
constexpr int FIRST_DECK_CHOICE = 13;

}  // namespace

// Children and the window itself report here. Keys go to handle_key first; of the rest only the
// four mouse types are taken, and their points are mapped to window coordinates so that one set of
// rectangles serves for every hit test.
bool PlayWindow::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type == QEvent::KeyPress) return handle_key(watched, static_cast<QKeyEvent*>(event));
  if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick &&
      type != QEvent::MouseButtonRelease && type != QEvent::MouseMove) {
    return QWidget::eventFilter(watched, event);
  }
  auto* widget = qobject_cast<QWidget*>(watched);
  if (!widget) return false;
  const auto* mouse = static_cast<QMouseEvent*>(event);
  const QPoint local = mouse->position().toPoint();
  // mapTo needs this window to be an ancestor of the widget, so the filter may watch only the
  // window and what lies inside it.
  const QPoint point = widget == this ? local : widget->mapTo(this, local);
  return dispatch_pointer(type, mouse->button(), point);
}

// True when the event is consumed. A quick second press arrives as a double click, and counts
// as a press: two quick taps in tap-to-draw mode draw two cards.
bool PlayWindow::dispatch_pointer(QEvent::Type type, Qt::MouseButton button, QPoint point) {
  // The two attacks lie over the piles until done: their taps are theirs.
  if (two_attack_panel_->isVisible() && !gesture_.is_held() &&
      two_attack_panel_->geometry().contains(point)) {
    // This holds only with no card in hand: a drag that crosses the panel still gets its moves and
    // its release below, or the card would stay held.
    return false;
  }
  const bool is_press = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick;
  const bool is_release = type == QEvent::MouseButtonRelease;
  if (type == QEvent::MouseMove) {
    if (!gesture_.is_held()) return false;
    // The offset keeps the card under the finger. A press at (110, 220) on a card whose corner is
    // (100, 200) gives (-10, -20), so a move to (150, 250) puts the corner at (140, 230).
    place_drag_card(point + gesture_.drag_offset);
    return true;
  }
  if (gesture_.is_held()) {
    // Only the left button's release ends a drag; other buttons pass through and leave the card
    // held.
    if (!is_release || button != Qt::LeftButton) return false;
    switch (gesture_.dragging) {
      case DragKind::DRAG_DECK:
        deck_release(point, false);
        break;
      case DragKind::DRAG_DISCARD:
        discard_release(point, false);
        break;
      case DragKind::DRAG_DISCARD_EDGE:
        side_release(point);
        break;
      case DragKind::DRAG_NONE:
        break;
    }
    return true;
  }
  return is_press && button == Qt::LeftButton && press_hit_test(point);
}

bool PlayWindow::inside_shown(const QWidget* element, QPoint point) const {
  return !element->isHidden() && element_rect(element).contains(point);
}

// The tests read the display of the moment of the press, before a running animation ends.
bool PlayWindow::press_hit_test(QPoint press) {
  if (!active_deck_ || !deck_) return false;
  // The buttons are tested before the piles, and false leaves the press to them, so where one lies
  // over a pile the press clicks it and lifts no card.
  if (inside_shown(active_count_, press)) return false;
  if (inside_shown(discard_push_, press)) return false;
  if (inside_shown(discard_pull_, press)) return false;
  if (inside_shown(side_discard_, press)) {
    // The press is consumed even if start_drag refuses, so it does not fall through to the pile
    // behind.
    start_drag(DragKind::DRAG_DISCARD_EDGE, element_rect(side_discard_), press);
    return true;
  }
  // Positions count from 1, the oldest discard, up to the discard count, the newest; 0 means that
  // none is shown.
  const bool has_discard = discard_index_ > 0 && discard_index_ <= deck_->get_discard_count();
  if (has_discard && element_rect(discard_pile_).contains(press)) {
    if (tap_to_draw_) {
      tap_discard_pile(press);
    } else {
      start_drag(DragKind::DRAG_DISCARD, element_rect(discard_pile_), press);
    }
    return true;
  }
  if (element_rect(deck_stats_bar_).contains(press)) return false;
  if (deck_->get_draw_count() > 0 && element_rect(deck_pile_).contains(press)) {
    if (tap_to_draw_) {
      tap_deck_pile(press);
    } else {
      start_drag(DragKind::DRAG_DECK, element_rect(deck_pile_), press);
    }
    return true;
  }
  return false;
}

// A tap lifts the card and lets go of it at once, where it was pressed.
void PlayWindow::tap_deck_pile(QPoint press) {
  // start_drag stores the pile's corner minus the press as the offset, so a release at the same
  // point gives back that corner, and the flip starts from the pile wherever the tap fell.
  start_drag(DragKind::DRAG_DECK, element_rect(deck_pile_), press);
  gesture_.dragging = DragKind::DRAG_NONE;
  deck_release(press, true);
}

void PlayWindow::tap_discard_pile(QPoint press) {
  start_drag(DragKind::DRAG_DISCARD, element_rect(discard_pile_), press);
  gesture_.dragging = DragKind::DRAG_NONE;
  discard_release(press, true);
}

// Returns false only for a side card that is no longer there; the other kinds are lifted without a
// check, so the caller must know that the pile has a card.
bool PlayWindow::start_drag(DragKind kind, const QRect& lifted, QPoint press) {
  // Must come before the lift: a finished slide changes discard_index_, which the lift functions
  // read.
  end_animation();
  // Ending a flip shows the newest card, taking away the side card the press found.
  if (kind == DragKind::DRAG_DISCARD_EDGE && discard_index_ >= deck_->get_discard_count()) {
    return false;
  }
  gesture_.dragging = kind;
  gesture_.drag_offset = lifted.topLeft() - press;
  switch (kind) {
    case DragKind::DRAG_DECK:
      lift_deck_card();
      break;
    case DragKind::DRAG_DISCARD:
      lift_discard();
      break;
    case DragKind::DRAG_DISCARD_EDGE:
      lift_side_card();
      break;
    case DragKind::DRAG_NONE:
      break;
  }
  // Placed before it is shown, so the card does not flash up where the last gesture left it.
  place_drag_card(lifted.topLeft());
  drag_card_->show();
  return true;
}

void PlayWindow::lift_deck_card() {
  drag_back_->set_deck_icon(top_deck_->get_deck_icon());
  drag_back_->show();
  drag_face_->hide();
}

// The lifted card leaves the one beneath in view. With 3 of 5 shown, the moving face takes 3, the
// pile shows 2 and the count reads 2 of 5. discard_index_ itself stays 3 until a slide ends.
void PlayWindow::lift_discard() {
  const int shown = discard_index_;
  gesture_.drag_index = shown;
  show_discard(drag_face_, shown);
  if (shown > 1) {
    show_discard(top_discard_, shown - 1);
  } else {
    top_discard_->hide();
  }
  discard_count_->setText(
      tr("%1 of %2").arg(QString::number(shown - 1), QString::number(deck_->get_discard_count())));
  drag_face_->show();
  drag_back_->hide();
}

// Lifts the card one newer than the shown one. With 3 of 5 shown, card 4 is lifted and 5 appears
// at the side; with 4 of 5 shown, card 5 is lifted and the side is left empty.
void PlayWindow::lift_side_card() {
  const int shown = discard_index_;
  gesture_.drag_index = shown + 1;
  show_discard(drag_face_, shown + 1);
  if (shown < deck_->get_discard_count() - 1) {
    show_discard(side_discard_, shown + 2);
  } else {
    side_discard_->hide();
  }
  drag_face_->show();
  drag_back_->hide();
}

void PlayWindow::deck_release(QPoint release, bool is_tap) {
  const QPoint corner = release + gesture_.drag_offset;
  gesture_.dragging = DragKind::DRAG_NONE;
  if (is_tap || element_rect(top_discard_).contains(release)) {
    // Set before the signal, because flip_drawn_card starts its movement from this corner.
    gesture_.flip_from = corner;
    emit draw_card();
    // Whether a flip began during the signal tells if a card was drawn; without one the lifted
    // back glides home to the deck. This relies on the receiver running inside the emit, not
    // queued.
    if (gesture_.is_flipping()) return;
  }
  start_movement(corner, AnimationKind::ANIMATE_RETURN_DECK, element_rect(deck_pile_).topLeft());
}

// The deck must already have moved the drawn card to the discards, since the newest discard is
// taken as the card to unfold.
void PlayWindow::flip_drawn_card() {
  announce_draw();
  gesture_.animation_progress = play::FLIP_SECONDS;
  show_discard(drag_face_, deck_->get_discard_count());
  check_active();
  start_movement(gesture_.flip_from, AnimationKind::ANIMATE_FLIP,
                 element_rect(top_discard_).topLeft());
}

void PlayWindow::discard_release(QPoint release, bool is_tap) {
  const QPoint corner = release + gesture_.drag_offset;
  gesture_.dragging = DragKind::DRAG_NONE;
  if (is_tap || element_rect(deck_pile_).contains(release)) {
    hand_over_discard();
  } else if (element_rect(side_discard_).contains(release) && discard_index_ > 1) {
    // The side place counts even while its card is hidden. The oldest discard, at position 1, has
    // nothing beneath it to show, so it returns to the pile instead.
    start_movement(corner, AnimationKind::ANIMATE_SLIDE_OFF, element_rect(side_discard_).topLeft());
  } else {
    start_movement(corner, AnimationKind::ANIMATE_RETURN_DISCARD,
                   element_rect(top_discard_).topLeft());
  }
}

void PlayWindow::side_release(QPoint release) {
  const QPoint corner = release + gesture_.drag_offset;
  gesture_.dragging = DragKind::DRAG_NONE;
  if (element_rect(deck_pile_).contains(release)) {
    hand_over_discard();
  } else if (element_rect(top_discard_).contains(release) &&
             !element_rect(side_discard_).contains(release)) {
    // A point over both the pile and the side place counts as the side, so a card that was barely
    // moved goes back there and does not slide on.
    start_movement(corner, AnimationKind::ANIMATE_SLIDE_ON, element_rect(top_discard_).topLeft());
  } else {
    start_movement(corner, AnimationKind::ANIMATE_RETURN_EDGE,
                   element_rect(side_discard_).topLeft());
  }
}

// The display is whole again before the controller opens the pile commands.
void PlayWindow::hand_over_discard() {
  check_discards();
  drag_card_->hide();
  emit drop_on_deck();
}

// The signal comes last, when kind, path and position are all set, so a listener finds the
// animation ready to step.
void PlayWindow::start_movement(QPointF from, AnimationKind kind, QPointF to) {
  gesture_.animating = kind;
  gesture_.movement.start(from, to);
  place_drag_card(from);
  emit animation_started();
}

void PlayWindow::update_frame(double elapsed_seconds) {
  // Longer than any movement or flip, which so end where they were going.
  if (reduce_motion_) elapsed_seconds = std::max(elapsed_seconds, play::REDUCED_MOTION_SECONDS);
  CardMovement& movement = gesture_.movement;
  if (movement.is_moving()) {
    const bool ended = movement.step(elapsed_seconds);
    place_drag_card(movement.position());
    // A flip may outlast its movement, so its clean-up is left to step_flip, which goes by the
    // flip's own clock.
    if (ended && !gesture_.is_flipping()) clean_up();
  }
  if (gesture_.is_flipping()) step_flip(elapsed_seconds);
  sign_->update_frame(elapsed_seconds);
  two_attack_panel_->advance(elapsed_seconds);
}

// The back folds to nothing by the middle of the flip, then the face unfolds to full height.
void PlayWindow::step_flip(double elapsed) {
  // Progress counts down the seconds left. At 1.5 times FLIP_MIDDLE the back has scale 0.5; at 0.5
  // times it the face has scale 0.5. The other side's scale is then negative, but that side is
  // hidden.
  const double left = gesture_.animation_progress - elapsed;
  if (left <= 0.0) {
    place_drag_card(gesture_.movement.end_pos());
    gesture_.movement.stop();
    clean_up();
    return;
  }
  drag_face_->set_scale_y(1.0 - left / play::FLIP_MIDDLE);
  drag_back_->set_scale_y(left / play::FLIP_MIDDLE - 1.0);
  // Compares this frame with the last, so the sides swap once, in the frame that crosses the
  // middle, however long that frame is.
  if (left <= play::FLIP_MIDDLE && gesture_.animation_progress > play::FLIP_MIDDLE) {
    drag_back_->hide();
    drag_face_->show();
  }
  gesture_.animation_progress = left;
}

// Finishes the animation and does not cancel it: a slide cut short still changes the shown
// position. Code that goes on to read discard_index_ should call this first.
void PlayWindow::end_animation() {
  gesture_.movement.stop();
  clean_up();
}

void PlayWindow::clean_up() {
  drag_card_->hide();
  switch (gesture_.animating) {
    case AnimationKind::ANIMATE_FLIP:
      // The same two widgets serve the next lift, so they must not keep a half-folded height.
      drag_face_->set_scale_y(1.0);
      drag_back_->set_scale_y(1.0);
      set_decks(0);
      break;
    case AnimationKind::ANIMATE_SLIDE_OFF:
      // A slide changes the position only here, for instance from 3 to 2, and the announcement
      // comes after it because it speaks the pile's current name.
      adjust_discards(-1);
      announce_shown_discard();
      break;
    case AnimationKind::ANIMATE_SLIDE_ON:
      adjust_discards(1);
      announce_shown_discard();
      break;
    // Lifting a deck card changed nothing but the moving card, so there is nothing to restore; the
    // discard kinds below altered the pile and its count.
    case AnimationKind::ANIMATE_RETURN_DECK:
      break;
    case AnimationKind::ANIMATE_RETURN_DISCARD:
    case AnimationKind::ANIMATE_RETURN_EDGE:
    case AnimationKind::ANIMATE_NONE:
      check_discards();
      break;
  }
  // Reset so that a second clean-up cannot apply the same slide again.
  gesture_.animating = AnimationKind::ANIMATE_NONE;
}

// Lets go of whatever is held or under way, restoring the display as the gesture found it.
void PlayWindow::drop_gesture() {
  // A card still in hand has no animation kind, so the clean-up just redraws the discards; a slide
  // already under way is completed.
  gesture_.dragging = DragKind::DRAG_NONE;
  end_animation();
}

void PlayWindow::place_drag_card(QPointF corner) {
  drag_card_->move(corner.toPoint());
}

void PlayWindow::discard_push_pressed() {
  const QRect pile = element_rect(discard_pile_);
  start_drag(DragKind::DRAG_DISCARD, pile, pile.topLeft());
  gesture_.dragging = DragKind::DRAG_NONE;
  // The index below still counts the card sliding off: at 2 it will be 1 when the slide ends, so
  // the button goes at once.
  start_movement(pile.topLeft(), AnimationKind::ANIMATE_SLIDE_OFF,
                 element_rect(side_discard_).topLeft());
  // After this slide no older card is left to push.
  if (discard_index_ < 3) discard_push_->hide();
}

void PlayWindow::discard_pull_pressed() {
  const QRect side = element_rect(side_discard_);
  // Ending the previous animation may have brought the newest card into view, and then there is
  // nothing to pull.
  if (!start_drag(DragKind::DRAG_DISCARD_EDGE, side, side.topLeft())) return;
  gesture_.dragging = DragKind::DRAG_NONE;
  start_movement(side.topLeft(), AnimationKind::ANIMATE_SLIDE_ON,
                 element_rect(top_discard_).topLeft());
  // After this slide no newer card is left to pull.
  if (deck_->get_discard_count() - discard_index_ < 2) discard_pull_->hide();
}

void PlayWindow::test_tick(platform::Random& rando_in) {
  // Capped so that a long deck list cannot give an index beyond the buttons. With 3 decks the
  // upper limit is 15, and choice 15 presses buttons_[2].
  const int decks = std::min(static_cast<int>(deck_list_.size()), DECK_BUTTONS);
  const int choice = rando_in.uniform(0, FIRST_DECK_CHOICE - 1 + decks);
  const auto press_button = [](QPushButton* button, const char* line) {
    ConsoleLog::write_line(QString::fromLatin1(line));
    button->click();
  };
  const auto press_if_shown = [&](QPushButton* button, const char* line) {
    // click() works on a hidden button too, so a choice that no user could make is dropped here.
    if (!button->isHidden()) press_button(button, line);
  };
  if (choice == 0) {
    press_if_shown(discard_push_, "PlayWindow: discard push");
  } else if (choice == 1) {
    press_if_shown(discard_pull_, "PlayWindow: discard pull");
  } else if (choice == 2) {
    press_if_shown(active_count_, "PlayWindow: active count");
  } else if (choice == 3) {
    press_button(deck_curses_, "PlayWindow: curses");
  } else if (choice == 4) {
    press_button(deck_blesses_, "PlayWindow: blesses");
  } else if (choice == 5) {
    press_button(menu_button_, "PlayWindow: menu");
  } else if (choice < 12) {
    // Six values, 6 to 11, lead here where each other action has one, so draws dominate the run.
    ConsoleLog::write_line(QStringLiteral("PlayWindow: draw card"));
    dispatch_pointer(QEvent::MouseButtonPress, Qt::LeftButton, element_rect(deck_pile_).center());
  } else if (choice == 12) {
    ConsoleLog::write_line(QStringLiteral("PlayWindow: discards"));
    dispatch_pointer(QEvent::MouseButtonPress, Qt::LeftButton,
                     element_rect(discard_pile_).center());
  } else {
    DeckButton* button = buttons_[static_cast<std::size_t>(choice - FIRST_DECK_CHOICE)];
    ConsoleLog::write_line(QStringLiteral("PlayWindow: deck: ") + button->get_deck());
    button->click();
  }
}
