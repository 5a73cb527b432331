#include "ui/common/play_keys.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <algorithm>

std::optional<PlayKey> find_play_key(const QKeyEvent& event) {
  const auto key = static_cast<Qt::Key>(event.key());
  Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
  if (key == Qt::Key_Question) {
    if ((modifiers & ~Qt::ShiftModifier) != Qt::NoModifier) return std::nullopt;
    return PlayKey{HELP_QUESTION_MARK, PlayAction::HELP};
  }
  const QKeyCombination pressed(modifiers, key);
  const auto* found =
      std::find_if(PLAY_KEYS.begin(), PLAY_KEYS.end(),
                   [pressed](const PlayKey& entry) { return entry.key == pressed; });
  if (found == PLAY_KEYS.end()) return std::nullopt;
  return *found;
}

const std::array<KeyHelpLine, 17> KEY_HELP = {{
    {QT_TRANSLATE_NOOP("KeyHelp", "Space, Enter"), QT_TRANSLATE_NOOP("KeyHelp", "Draw a card")},
    {QT_TRANSLATE_NOOP("KeyHelp", "Shift+Space"),
     QT_TRANSLATE_NOOP("KeyHelp", "Draw the next attack with advantage (again: a single draw)")},
    {QT_TRANSLATE_NOOP("KeyHelp", "Ctrl+Space"),
     QT_TRANSLATE_NOOP("KeyHelp", "Draw the next attack with disadvantage (again: a single draw)")},
    //: The Left arrow key
    {QT_TRANSLATE_NOOP("KeyHelp", "Left"),
     QT_TRANSLATE_NOOP("KeyHelp", "Look at an older discard")},
    //: The Right arrow key
    {QT_TRANSLATE_NOOP("KeyHelp", "Right"),
     QT_TRANSLATE_NOOP("KeyHelp", "Look at a newer discard")},
    {QT_TRANSLATE_NOOP("KeyHelp", "Ctrl+Z, U"),
     QT_TRANSLATE_NOOP("KeyHelp", "Take back (\u21b6); Undo Draw")},
    {QT_TRANSLATE_NOOP("KeyHelp", "S"),
     QT_TRANSLATE_NOOP("KeyHelp", "Shuffle menu for the shown discard")},
    {QT_TRANSLATE_NOOP("KeyHelp", "C"), QT_TRANSLATE_NOOP("KeyHelp", "Add a curse")},
    {QT_TRANSLATE_NOOP("KeyHelp", "B"), QT_TRANSLATE_NOOP("KeyHelp", "Add a bless")},
    {QT_TRANSLATE_NOOP("KeyHelp", "A"), QT_TRANSLATE_NOOP("KeyHelp", "Active cards in play")},
    {QT_TRANSLATE_NOOP("KeyHelp", "1 to 9, 0"),
     QT_TRANSLATE_NOOP("KeyHelp", "Make the deck at that place of the bar active")},
    {QT_TRANSLATE_NOOP("KeyHelp", "M, Escape"), QT_TRANSLATE_NOOP("KeyHelp", "Menu")},
    {QT_TRANSLATE_NOOP("KeyHelp", "F1, ?"), QT_TRANSLATE_NOOP("KeyHelp", "Help")},
    {QT_TRANSLATE_NOOP("KeyHelp", "Tab, Shift+Tab"),
     QT_TRANSLATE_NOOP("KeyHelp", "Move between the controls of any screen")},
    //: The arrow keys
    {QT_TRANSLATE_NOOP("KeyHelp", "Arrows"),
     QT_TRANSLATE_NOOP("KeyHelp", "Move within a grid: decks, editor rows, perk boxes")},
    {QT_TRANSLATE_NOOP("KeyHelp", "Space, Enter"),
     QT_TRANSLATE_NOOP("KeyHelp", "Press the control with the ring")},
    {QT_TRANSLATE_NOOP("KeyHelp", "Escape"),
     QT_TRANSLATE_NOOP("KeyHelp", "Cancel, No or Back where a screen has one")},
}};
