#pragma once

#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QWidget>
#include <functional>

class QKeyEvent;

// Makes every press act only on the screen it was aimed at. Installed on the application, it
// sees each pointer press and key before any widget does:
// - the second press of a double press (within the platform's double-click interval, by the
//   events' own time, and its distance of the first press; Qt hands widgets that press as a
//   double click) is dropped when the screen shown is no longer the one on which the first
//   press began, so a double tap never presses what the first tap just opened; two quick taps
//   on one screen count twice, and a press elsewhere on a screen just opened acts;
// - a key held down never presses a button by its repeats;
// - Enter and Escape do nothing for a short moment after a screen is shown, so a key meant for
//   the last screen never answers the next one unseen.
class PressGuard : public QObject {
  Q_OBJECT

 public:
  using ShownScreen = std::function<QWidget*()>;
  // Milliseconds on a steady clock.
  using Clock = std::function<qint64()>;

  static constexpr qint64 KEY_SETTLE_MILLISECONDS = 300;

  explicit PressGuard(ShownScreen shown_screen, QObject* parent = nullptr);

  // Tests step time with a clock of their own; the screen shown counts as shown at its first
  // reading.
  void set_clock(Clock clock);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool drop_press(const QEvent* event);
  // Whether a new press is dropped; a press that acts begins the next pair.
  bool judge(quint64 time, QPointF place, bool quick);
  bool drop_key(QKeyEvent* key) const;
  bool pair_is_quick(quint64 press_time, QPointF place, bool by_touch) const;

  ShownScreen shown_screen_;
  Clock clock_;
  // The press that began the pair, where it was on the screen, and the screen shown when it
  // began.
  bool has_first_ = false;
  quint64 first_time_ = 0;
  QPointF first_place_;
  QPointer<QWidget> first_screen_;
  // The press being delivered now: its events (its deliveries to parents, a touch and the
  // press made from it) share its time and take one verdict.
  bool has_current_ = false;
  quint64 current_time_ = 0;
  bool current_dropped_ = false;
  qint64 screen_shown_at_ = 0;
};
