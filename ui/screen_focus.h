#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <utility>

class QWidget;

// Where the keyboard focus goes as the screens of the window change: a screen that is shown
// starts on its first sensible control, and a screen shown again after the screens it opened
// closed gets back the control the player left it on (the counter that opened the curse
// dialog, the menu button after a menu flow). It watches the screens' own show and hide
// events, so every flow that switches screens is served, however it shows and hides them.
class ScreenFocus : public QObject {
  Q_OBJECT

 public:
  ScreenFocus(const QList<QWidget*>& screens, QObject* parent);

  // The control a screen starts on: `control` itself, or when it takes no focus, its first
  // control that does. Without one, a screen starts on its first control in Tab order.
  static void set_first_control(QWidget* screen, QWidget* control);
  static QWidget* first_control(QWidget* screen);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void leave(QWidget* screen);
  void enter(QWidget* screen);

  QList<QWidget*> screens_;
  // The screens left for another, oldest first, each with the control it had.
  QList<std::pair<QWidget*, QPointer<QWidget>>> left_;
};
