#pragma once

#include <QString>
#include <QWidget>

// A live element of the window that says one line to assistive tools: each line becomes its
// name, raised as a name change and as an alert shown anew, which screen readers speak without
// moving the focus. It draws nothing and lets every pointer event through.
class Announcer : public QWidget {
  Q_OBJECT

 public:
  // The announcer of `anchor`'s window, made on first use.
  static Announcer* of(QWidget* anchor);
  static void say(QWidget* anchor, const QString& line) { of(anchor)->announce(line); }
  // Says `line` each time `screen` is shown.
  static void say_when_shown(QWidget* screen, const QString& line);

  explicit Announcer(QWidget* window);

  void announce(const QString& line);
  const QString& last_line() const { return last_line_; }

 private:
  QString last_line_;
};
