#pragma once

#include <QList>
#include <QString>
#include <functional>
#include <vector>

class QWidget;
namespace platform {
class Random;
}

// Every screen of the window, each registered once with its console name (its objectName, which
// begins the exercise driver's console lines on it) and its driver tick, in the order the driver
// looks for the shown screen. Showing the first screen, the driver's dispatch, keyboard focus,
// the press guard and the screens' placement all walk this one list.
class ScreenRegistry {
 public:
  // Returns the screen, so that a flow that answers its events can keep it by its own type.
  template <typename Screen>
  Screen* add(Screen* screen) {
    add_entry(screen, [screen](platform::Random& rando_in) { screen->test_tick(rando_in); });
    return screen;
  }

  QList<QWidget*> screens() const;
  // The screen shown now: the first visible one in registration order.
  QWidget* visible() const;
  int visible_count() const;
  // Shows `shown` and hides every other screen.
  void show_only(const QWidget* shown) const;
  // One tick of the exercise driver on the screen shown now; false when none is shown.
  bool tick_visible(platform::Random& rando_in) const;

 private:
  struct Entry {
    QWidget* screen;
    QString console_name;
    std::function<void(platform::Random&)> tick;
  };

  void add_entry(QWidget* screen, std::function<void(platform::Random&)> tick);

  std::vector<Entry> entries_;
};
