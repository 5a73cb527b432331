/*
 * Brings up a screen by name through the window's own buttons and a simulated drag, so a picture
 * passes through the same handlers as a player's input. A table maps each screen name to a route,
 * and the longer routes chain button presses that stop at the first button not found. Widgets are
 * looked up by object name, so renaming one in the window cuts the routes that use it.
 */
#include "app/picture_screens.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMouseEvent>
#include <functional>
#include <map>

#include "app/brevask.h"

namespace {

QWidget* play_screen(Brevask& window) {
  return window.findChild<QWidget*>(QStringLiteral("PlayWindow"));
}

// Looks for the button only below the named screen, so a button of the same name elsewhere is not
// hit. True means that the button was found and click() was called, not that another screen has
// opened.
bool press(Brevask& window, const char* screen, const char* button) {
  QWidget* owner = window.findChild<QWidget*>(QString::fromLatin1(screen));
  auto* found = owner ? owner->findChild<QAbstractButton*>(QString::fromLatin1(button)) : nullptr;
  if (!found) return false;
  found->click();
  return true;
}

// Gives the rectangle in the play screen's own coordinates, which send_pointer() expects; mapTo()
// also covers an element nested several widgets deep. An element that is not found gives a null
// rectangle.
QRect rect_in_play(QWidget* play, const char* element) {
  const QWidget* found = play->findChild<QWidget*>(QString::fromLatin1(element));
  return found ? QRect(found->mapTo(play, QPoint(0, 0)), found->size()) : QRect();
}

void send_pointer(QWidget* play, QEvent::Type type, QPoint point) {
  // Qt's held buttons describe the state after the event, so a release no longer counts the left
  // button while a press and a drag do.
  const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
  QMouseEvent event(type, point, play->mapToGlobal(point), Qt::LeftButton, held, {});
  QApplication::sendEvent(play, &event);
}

// The shown discard dropped on the deck pile, as a finger would drag it; a tap does it in
// tap-to-draw mode, where the press alone hands the card over.
bool drop_shown_discard(Brevask& window) {
  QWidget* play = play_screen(window);
  const QRect shown = rect_in_play(play, "TopDiscard");
  const QRect side = rect_in_play(play, "SideDiscard");
  // The press must land on the part of the shown discard left of the side pile, so x is halfway
  // between its left edge and the nearer of its right edge and the side pile's left edge. With the
  // discard from 100 to 299 and the side pile starting at 200, x is 150.
  const QPoint from((shown.left() + std::min(shown.right(), side.left())) / 2, shown.center().y());
  const QPoint to = rect_in_play(play, "DeckPile").center();
  send_pointer(play, QEvent::MouseButtonPress, from);
  send_pointer(play, QEvent::MouseMove, to);
  send_pointer(play, QEvent::MouseButtonRelease, to);
  // The events were delivered synchronously, so a play screen hidden by now means the drop was
  // taken.
  return play->isHidden();
}

}  // namespace

bool show_screen_for_picture(Brevask& window, const std::string& screen) {
  const auto from_menu = [&](const char* button) {
    // The second press is tried only if the first one found its button.
    return press(window, "PlayWindow", "MenuButton") && press(window, "TopMenu", button);
  };
  const auto from_editor = [&](const char* button) {
    return from_menu("EditDeck") && press(window, "EditWindow", button);
  };
  // The routes capture locals by reference, so the table must be built anew on each call and must
  // not become static.
  const std::map<std::string, std::function<bool()>> routes = {
      {"play", [] { return true; }},
      {"menu", [&] { return press(window, "PlayWindow", "MenuButton"); }},
      {"editor", [&] { return from_menu("EditDeck"); }},
      {"addcard", [&] { return from_editor("AddNewCard"); }},
      {"perks", [&] { return from_editor("PerksList"); }},
      {"reset", [&] { return from_editor("Reset"); }},
      {"endround", [&] { return from_menu("EndButton"); }},
      {"curse", [&] { return press(window, "PlayWindow", "DeckCurses"); }},
      {"bless", [&] { return press(window, "PlayWindow", "DeckBlesses"); }},
      {"active", [&] { return press(window, "PlayWindow", "ActiveCount"); }},
      {"chooser", [&] { return from_menu("ChooseDecks"); }},
      {"prefs", [&] { return from_menu("Preferences"); }},
      {"help", [&] { return press(window, "PlayWindow", "HelpButton"); }},
      {"shuffle", [&] { return drop_shown_discard(window); }},
  };
  const auto route = routes.find(screen);
  return route != routes.end() && route->second();
}
