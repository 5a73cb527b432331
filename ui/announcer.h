#pragma once

#include <QString>
#include <QWidget>

// A live element of the window that says one line to assistive tools: each line becomes its
// name, and the element, a notification, shows itself anew. A notification that shows is what
// Orca speaks whatever has the focus; it drops name changes and alerts of anything but the
// focused element, and Qt sends a name change without the new name. It draws nothing and lets
// every pointer event through.
//
// A line goes out once the event that caused it is handled, so it comes after the focus has
// moved (a dialog's question after its first button, not cut off by it), and one line per
// turn: what was said on purpose wins over a focused control's new name.
class Announcer : public QWidget {
  Q_OBJECT

 public:
  // The announcer of `anchor`'s window, made on first use.
  static Announcer* of(QWidget* anchor);
  static void say(QWidget* anchor, const QString& line) { of(anchor)->announce(line); }
  // Says what `screen` shows (screen_reading()) each time it is shown.
  static void say_when_shown(QWidget* screen);
  // Gives `control` its name; a changed name of the focused control is said, since that is
  // how a count or a state changing under the player's finger is heard.
  static void rename(QWidget* control, const QString& name);

  explicit Announcer(QWidget* window);

  void announce(const QString& line);
  // The line said last, or the one about to be said.
  QString last_line() const { return pending_.isEmpty() ? last_line_ : pending_; }

 private:
  void announce_by_the_way(const QString& line);
  void send_later();
  void send();

  QString last_line_;
  QString pending_;
  bool pending_on_purpose_ = false;
  bool sending_ = false;
};
