/*
 * Matches key presses against the play key table and writes the keyboard help from the same
 * tables, so that bindings and help agree. find_play_key turns an event into a table entry, and
 * window_key gives the key of a window action. For the help, key_help walks both tables through
 * append_lines, which gathers the keys of each action with keys_of and its description with
 * does_of, then adds fixed lines for the keys Qt handles itself.
 */
#include "ui/common/play_keys.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QStringList>
#include <algorithm>

// Returns a copy of the first entry whose key and modifiers both equal the press, or nullopt. An
// extra modifier is enough to miss: Ctrl with a key bound on its own finds nothing.
std::optional<PlayKey> find_play_key(const QKeyEvent& event) {
  const auto key = static_cast<Qt::Key>(event.key());
  // Qt marks keypad presses with a modifier of their own. Dropping it lets a digit on the keypad
  // match the same entry as one on the main row.
  Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
  if (key == Qt::Key_Question) {
    // Whether a question mark needs Shift depends on the keyboard layout, so Shift is ignored for
    // this key. Any other modifier still makes the press a different one.
    if ((modifiers & ~Qt::ShiftModifier) != Qt::NoModifier) return std::nullopt;
    modifiers = Qt::NoModifier;
  }
  const QKeyCombination pressed(modifiers, key);
  const auto* found =
      std::find_if(PLAY_KEYS.begin(), PLAY_KEYS.end(),
                   [pressed](const PlayKey& entry) { return entry.key == pressed; });
  if (found == PLAY_KEYS.end()) return std::nullopt;
  return *found;
}

// If an action has several entries, the first in WINDOW_KEYS is the one returned.
QKeyCombination window_key(WindowAction action) {
  const auto* found =
      std::find_if(WINDOW_KEYS.begin(), WINDOW_KEYS.end(),
                   [action](const WindowKey& entry) { return entry.action == action; });
  return found->key;
}

namespace {

// The context has to be the one named in the QT_TRANSLATE_NOOP marks, or the lookup would miss
// their translations and return the source text.
QString translated(const char* text) {
  return QCoreApplication::translate("KeyHelp", text);
}

struct KeyName {
  Qt::Key key;
  const char* name;
};

// Keys whose caps carry a word rather than a letter; the others are named by Qt.
constexpr std::array<KeyName, 6> KEY_NAMES = {{
    {Qt::Key_Space, QT_TRANSLATE_NOOP("KeyHelp", "Space")},
    {Qt::Key_Return, QT_TRANSLATE_NOOP("KeyHelp", "Enter")},
    {Qt::Key_Enter, QT_TRANSLATE_NOOP("KeyHelp", "Enter")},
    //: The Left arrow key
    {Qt::Key_Left, QT_TRANSLATE_NOOP("KeyHelp", "Left")},
    //: The Right arrow key
    {Qt::Key_Right, QT_TRANSLATE_NOOP("KeyHelp", "Right")},
    {Qt::Key_Escape, QT_TRANSLATE_NOOP("KeyHelp", "Escape")},
}};

struct ActionHelp {
  PlayAction action;
  const char* does;
};

// Looked up by action, so the order here has no effect; the help follows the order of PLAY_KEYS. A
// new action needs an entry here and a larger array size, or its line has an empty description.
constexpr std::array<ActionHelp, 16> PLAY_HELP = {{
    {PlayAction::DRAW, QT_TRANSLATE_NOOP("KeyHelp", "Draw a card, when no control has the ring")},
    {PlayAction::DRAW_ALWAYS, QT_TRANSLATE_NOOP("KeyHelp", "Draw a card")},
    {PlayAction::OLDER, QT_TRANSLATE_NOOP("KeyHelp", "Look at an older discard")},
    {PlayAction::NEWER, QT_TRANSLATE_NOOP("KeyHelp", "Look at a newer discard")},
    {PlayAction::UNDO_DRAW, QT_TRANSLATE_NOOP("KeyHelp", "Undo Draw")},
    {PlayAction::TAKE_BACK, QT_TRANSLATE_NOOP("KeyHelp", "Take back (\u21b6)")},
    {PlayAction::REDO, QT_TRANSLATE_NOOP("KeyHelp", "Redo what was taken back")},
    {PlayAction::SHUFFLE_MENU, QT_TRANSLATE_NOOP("KeyHelp", "Shuffle menu for the shown discard")},
    {PlayAction::CURSE, QT_TRANSLATE_NOOP("KeyHelp", "Add a curse")},
    {PlayAction::BLESS, QT_TRANSLATE_NOOP("KeyHelp", "Add a bless")},
    {PlayAction::ACTIVE, QT_TRANSLATE_NOOP("KeyHelp", "Active cards in play")},
    {PlayAction::DECK_AT,
     QT_TRANSLATE_NOOP("KeyHelp", "Make the deck at that place of the bar active")},
    {PlayAction::MENU, QT_TRANSLATE_NOOP("KeyHelp", "Menu")},
    {PlayAction::HELP, QT_TRANSLATE_NOOP("KeyHelp", "Help")},
    {PlayAction::ADVANTAGE,
     QT_TRANSLATE_NOOP("KeyHelp", "Draw the next attack with advantage (again: a single draw)")},
    {PlayAction::DISADVANTAGE,
     QT_TRANSLATE_NOOP("KeyHelp", "Draw the next attack with disadvantage (again: a single draw)")},
}};

// Indexed by the numeric value of WindowAction, so these texts must stand in the order of that
// enum.
constexpr std::array<const char*, 2> WINDOW_HELP = {{
    QT_TRANSLATE_NOOP("KeyHelp", "Full screen"),
    QT_TRANSLATE_NOOP("KeyHelp", "Quit"),
}};

struct EveryScreenHelp {
  const char* keys;
  const char* does;
};

// Qt's own moves between and within controls, which no table of ours binds.
constexpr std::array<EveryScreenHelp, 5> EVERY_SCREEN_HELP = {{
    {QT_TRANSLATE_NOOP("KeyHelp", "Tab, Shift+Tab"),
     QT_TRANSLATE_NOOP("KeyHelp", "Move between the controls of any screen")},
    //: The arrow keys
    {QT_TRANSLATE_NOOP("KeyHelp", "Arrows"),
     QT_TRANSLATE_NOOP("KeyHelp", "Move within a grid: decks, editor rows, perk boxes")},
    {QT_TRANSLATE_NOOP("KeyHelp", "Space"),
     QT_TRANSLATE_NOOP("KeyHelp", "Press the control with the ring")},
    {QT_TRANSLATE_NOOP("KeyHelp", "Enter"),
     QT_TRANSLATE_NOOP("KeyHelp", "Done, Yes or OK where a screen has one")},
    {QT_TRANSLATE_NOOP("KeyHelp", "Escape"),
     QT_TRANSLATE_NOOP("KeyHelp", "Cancel, No or Back where a screen has one")},
}};

QString key_name(Qt::Key key) {
  const auto* named = std::find_if(KEY_NAMES.begin(), KEY_NAMES.end(),
                                   [key](const KeyName& entry) { return entry.key == key; });
  if (named != KEY_NAMES.end()) return translated(named->name);
  return QKeySequence(key).toString(QKeySequence::PortableText);
}

// Only a lone digit counts; words such as "Ctrl+1" are longer than one character and do not.
bool is_digit(const QString& words) {
  return words.size() == 1 && words.front().isDigit();
}

// Ten digit keys read as "1 to 9, 0", the way the bar counts its places.
QString joined(const QStringList& keys) {
  // Up to three digits are still listed one by one, as are mixed keys.
  const bool digit_run = keys.size() > 3 && std::all_of(keys.begin(), keys.end(), is_digit);
  if (!digit_run) return keys.join(QStringLiteral(", "));
  // Shows the first, the last but one and the last key. For 1 to 9 and then 0, these are 1, 9 and
  // 0, so the table has to list the digits in that order.
  return translated(QT_TRANSLATE_NOOP("KeyHelp", "%1 to %2, %3"))
      .arg(keys.front(), keys.at(keys.size() - 2), keys.back());
}

// Entry is here the type of the whole table, not of one row, so the same code serves both key
// tables.
template <typename Entry, typename Action>
QString keys_of(const Entry& table, Action action) {
  QStringList keys;
  for (const auto& entry : table) {
    if (entry.action != action) continue;
    const QString words = key_words(entry.key);
    // Different keys can share a name: Return and the keypad's Enter both read "Enter", which
    // should appear once.
    if (!keys.contains(words)) keys.append(words);
  }
  return joined(keys);
}

// Gives an empty text when PLAY_HELP lacks the action. The overload for WindowAction bears the
// same name so that append_lines can call either by the type of the table's action.
QString does_of(PlayAction action) {
  const auto* help =
      std::find_if(PLAY_HELP.begin(), PLAY_HELP.end(),
                   [action](const ActionHelp& entry) { return entry.action == action; });
  return help != PLAY_HELP.end() ? translated(help->does) : QString();
}

QString does_of(WindowAction action) {
  return translated(WINDOW_HELP.at(static_cast<std::size_t>(action)));
}

// One line per action, in the order the table first names it.
template <typename Entry>
void append_lines(const Entry& table, QList<KeyHelpLine>& lines) {
  // Remembers the actions already written, since one with several keys has several rows but
  // keys_of has collected them all at its first.
  QList<decltype(table.front().action)> done;
  for (const auto& entry : table) {
    if (done.contains(entry.action)) continue;
    done.append(entry.action);
    lines.append({keys_of(table, entry.action), does_of(entry.action)});
  }
}

}  // namespace

// Names modifiers in a fixed order, so Ctrl and Shift with Z read "Ctrl+Shift+Z". Only these two
// are spelled out; a binding with Alt or Meta needs its own branch here.
QString key_words(QKeyCombination key) {
  QStringList parts;
  if (key.keyboardModifiers() & Qt::ControlModifier) {
    //: The Ctrl key, as in Ctrl+Z
    parts.append(translated(QT_TRANSLATE_NOOP("KeyHelp", "Ctrl")));
  }
  if (key.keyboardModifiers() & Qt::ShiftModifier) {
    //: The Shift key, as in Shift+Space
    parts.append(translated(QT_TRANSLATE_NOOP("KeyHelp", "Shift")));
  }
  parts.append(key_name(key.key()));
  return parts.join(QLatin1Char('+'));
}

// Translates anew on each call, so a list fetched after a change of language is in the new one.
QList<KeyHelpLine> key_help() {
  QList<KeyHelpLine> lines;
  append_lines(PLAY_KEYS, lines);
  append_lines(WINDOW_KEYS, lines);
  for (const EveryScreenHelp& line : EVERY_SCREEN_HELP) {
    lines.append({translated(line.keys), translated(line.does)});
  }
  return lines;
}
