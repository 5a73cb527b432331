#pragma once

#include <QObject>

class QWidget;

// The keys of one control, so that every screen is played alike by keyboard: Tab reaches it,
// Space presses it once the ring shows around it, Enter too where the screen has no default
// command of its own (which Enter presses instead), and the arrows move the focus to the
// nearest control on that side, so they walk any grid a screen lays out.
class ControlKeys : public QObject {
  Q_OBJECT

 public:
  // Makes `control` keyboard-reachable with these keys.
  static void attach(QWidget* control);
  // Enter leaves this button alone: a press that cannot be taken back wants Space or a tap, a
  // deliberate act that an Enter meant for another screen can never make.
  static void refuse_enter(QWidget* control);
  // Whether Tab or an arrow can reach the widget now.
  static bool takes_focus(const QWidget* widget);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  explicit ControlKeys(QWidget* control);
  bool answers_enter() const;
  void move_focus(int key);

  QWidget* control_;
  bool enter_refused_ = false;
};
