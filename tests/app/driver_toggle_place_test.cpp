// The exercise driver's toggle stands where no screen has anything to press or read.

#include <QAbstractButton>
#include <QApplication>
#include <string>
#include <vector>

#include "tests/app/editor_flow_fixture.h"
#include "ui/dialogs/test_window.h"

namespace {

class DriverTogglePlaceTest : public EditorFlowFixture {
 protected:
  // The part of a widget that shows in the window: its rectangle cut by every ancestor's.
  QRect shown_part(const QWidget* widget) const {
    QRect part(widget->mapTo(window_.get(), QPoint(0, 0)), widget->size());
    for (const QWidget* up = widget->parentWidget(); up != nullptr && up != window_.get();
         up = up->parentWidget()) {
      part &= QRect(up->mapTo(window_.get(), QPoint(0, 0)), up->size());
    }
    return part;
  }

  static bool has_visible_child(const QWidget* widget) {
    for (const QObject* child : widget->children()) {
      const auto* child_widget = qobject_cast<const QWidget*>(child);
      if (child_widget != nullptr && child_widget->isVisible()) return true;
    }
    return false;
  }

  // The visible controls, titles and pictures of a screen that the toggle covers: every shown
  // widget without shown children of its own, so containers do not count but what they hold
  // does.
  std::vector<std::string> covered_on(QWidget* shown_screen) const {
    const QRect toggle(window_->driver().mapTo(window_.get(), QPoint(0, 0)),
                       window_->driver().size());
    std::vector<std::string> covered;
    for (const QWidget* widget : shown_screen->findChildren<QWidget*>()) {
      if (!widget->isVisible() || has_visible_child(widget)) continue;
      if (!shown_part(widget).intersects(toggle)) continue;
      const QString name = widget->objectName().isEmpty()
                               ? QString::fromLatin1(widget->metaObject()->className())
                               : widget->objectName();
      covered.push_back(name.toStdString());
    }
    return covered;
  }

  void show_only(QWidget* chosen) {
    for (QWidget* each : window_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      if (each != &window_->driver()) each->setVisible(each == chosen);
    }
  }
};

TEST_F(DriverTogglePlaceTest, ItCoversNothingOnAnyScreenAtTheSmallestAndTheDesignSize) {
  prepare_deck("lantern", [](Deck& deck) { draw(deck, {LOWEST, LOWEST, HIGHEST}); });
  launch_with(
      {"lantern", "web", "anchor", "wing", "wave", "monsters", "crown", "owl", "harp", "orb"});
  // Every screen gets its content once, as a session gives it.
  open_perk_list();
  press("PerksWindow", "Cancel");
  press("EditWindow", "Done");
  const char* const screens[] = {
      "PlayWindow",   "ChooseWindow",  "EditWindow",     "AddCardWindow", "TopMenu",
      "ShuffleMenu",  "CurseWindow",   "BlessWindow",    "ResetWindow",   "PrefsWindow",
      "ActiveWindow", "NoneEndWindow", "EndRoundWindow", "PerksWindow",   "PerksFailWindow"};
  for (const QSize size : {QSize(640, 400), QSize(1280, 800), QSize(640, 800), QSize(1280, 400)}) {
    window_->resize(size);
    for (const char* name : screens) {
      SCOPED_TRACE(std::string(name) + " at " + std::to_string(size.width()) + "x" +
                   std::to_string(size.height()));
      show_only(screen(name));
      QApplication::processEvents();
      EXPECT_EQ(covered_on(screen(name)), std::vector<std::string>{});
    }
  }
}

}  // namespace
