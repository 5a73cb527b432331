#pragma once

#include <QPoint>

#include "ui/play/card_movement.h"

// What the pointer holds on the play screen.
enum class DragKind {
  DRAG_NONE = 0,
  DRAG_DECK = 1,          // the top card of the deck pile
  DRAG_DISCARD = 2,       // the shown discard
  DRAG_DISCARD_EDGE = 3,  // the side card, one newer than the shown discard
};

// The animation of the dragged card under way, named after where it travels.
enum class AnimationKind {
  ANIMATE_NONE = 0,
  ANIMATE_FLIP = 1,            // a drawn card to the shown discard, turning face up
  ANIMATE_SLIDE_OFF = 2,       // the shown discard to the side: one older card comes into view
  ANIMATE_SLIDE_ON = 3,        // the side card onto the pile: one newer card comes into view
  ANIMATE_RETURN_DECK = 4,     // back to the deck pile
  ANIMATE_RETURN_DISCARD = 5,  // back to the shown discard
  ANIMATE_RETURN_EDGE = 6,     // back to the side
};

// The whole gesture state of the play screen in one place: what is held, how the dragged card
// follows the pointer, and the animation with its movement.
struct GestureState {
  DragKind dragging = DragKind::DRAG_NONE;
  QPoint drag_offset;   // from the pointer to the dragged card's corner
  int drag_index = -1;  // discard position of the card last lifted from the discard pile
  AnimationKind animating = AnimationKind::ANIMATE_NONE;
  double animation_progress = 0.0;  // flip time left, in seconds
  QPoint flip_from;                 // where a drawn card starts its flip
  CardMovement movement;

  bool is_held() const { return dragging != DragKind::DRAG_NONE; }
  bool is_flipping() const { return animating == AnimationKind::ANIMATE_FLIP; }
  bool is_animating() const { return movement.is_moving() || is_flipping(); }
};
