/*
 * Keeps the window's screens in registration order and answers each question by walking that list.
 * A screen counts as shown when isHidden() is false, which depends on the screen's own state and
 * so also works while the window around it is not shown.
 */
#include "app/screen_registry.h"

#include <QWidget>
#include <algorithm>

void ScreenRegistry::add_entry(QWidget* screen, std::function<void(platform::Random&)> tick) {
  // The name is copied once, so a screen needs its objectName before it is added; a later change
  // is not picked up.
  const QString name = screen->objectName();
  // Two screens of one name would share their console lines and their tests' lookups.
  Q_ASSERT(!name.isEmpty());
  Q_ASSERT(std::none_of(entries_.begin(), entries_.end(),
                        [&name](const Entry& entry) { return entry.console_name == name; }));
  entries_.push_back({screen, name, std::move(tick)});
}

QList<QWidget*> ScreenRegistry::screens() const {
  QList<QWidget*> all;
  all.reserve(static_cast<qsizetype>(entries_.size()));
  for (const Entry& entry : entries_) all.append(entry.screen);
  return all;
}

QWidget* ScreenRegistry::visible() const {
  for (const Entry& entry : entries_) {
    if (!entry.screen->isHidden()) return entry.screen;
  }
  return nullptr;
}

int ScreenRegistry::visible_count() const {
  return static_cast<int>(std::count_if(entries_.begin(), entries_.end(), [](const Entry& entry) {
    return !entry.screen->isHidden();
  }));
}

void ScreenRegistry::show_only(const QWidget* shown) const {
  // A null or unregistered widget matches no entry, so every screen is hidden.
  for (const Entry& entry : entries_) entry.screen->setVisible(entry.screen == shown);
}

bool ScreenRegistry::tick_visible(platform::Random& rando_in) const {
  const auto shown = std::find_if(entries_.begin(), entries_.end(),
                                  [](const Entry& entry) { return !entry.screen->isHidden(); });
  if (shown == entries_.end()) return false;
  // At most one screen is ticked per call, even if its tick brings up another.
  shown->tick(rando_in);
  return true;
}
