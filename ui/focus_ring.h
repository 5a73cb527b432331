#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

// The ring around the control that has the keyboard focus, drawn above every screen of the
// window. It shows once the player uses the keyboard and hides at the next tap or click, so a
// touch player never sees it.
class FocusRing : public QWidget {
  Q_OBJECT

 public:
  explicit FocusRing(QWidget* window);

  // The control the ring stands around now, or null when it is hidden.
  QWidget* target() const;
  // Whether the ring of `control`'s window stood around `control` before the key now being
  // handled was pressed: only then did the player see which control a key would press. True
  // where the window has no ring, so a window without one presses its focused control.
  static bool was_around_before_key(const QWidget* control);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void follow(QWidget* focused);
  void watch_window();
  void set_keyboard_in_use(bool in_use);
  void place();
  QRect clip_of(const QWidget* control) const;

  QWidget* window_;
  QPointer<QWidget> target_;
  QList<QPointer<QWidget>> watched_;
  // Where the ring lies in this widget's coordinates; it may reach past a clipped edge.
  QRect ring_;
  int width_ = 0;
  int radius_ = 0;
  bool keyboard_in_use_ = false;
  QPointer<QWidget> target_before_key_;
};
