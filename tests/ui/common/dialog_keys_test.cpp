/*
 * Sends keys to a window holding two copies of the same screen, one shown and one hidden, and
 * compares the events each raises with the table at the end of the file. The keys go to the root
 * window and not to the screen, so the shown screen must answer without being the key's direct
 * target. Each table row becomes one instance of both tests, and make_screen turns its name into
 * the widget.
 */
#include <QTest>
#include <QVBoxLayout>
#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include "tests/ui/dialogs/dialog_test_support.h"
#include "ui/dialogs/active_window.h"
#include "ui/dialogs/bless_window.h"
#include "ui/dialogs/choose_window.h"
#include "ui/dialogs/curse_window.h"
#include "ui/dialogs/end_round_window.h"
#include "ui/dialogs/none_end_window.h"
#include "ui/dialogs/perks_fail_window.h"
#include "ui/dialogs/prefs_window.h"
#include "ui/dialogs/reset_window.h"
#include "ui/dialogs/shuffle_menu.h"
#include "ui/dialogs/top_menu.h"
#include "ui/editor/add_card_window.h"

namespace {

// What Escape and Enter press on a screen; an empty event: the key does nothing there.
struct KeyCase {
  // Picks the class in make_screen and also names the test instance, so it must match there
  // exactly.
  const char* screen;
  const char* on_escape;
  const char* on_enter;
};

// An unlisted name falls through to ActiveWindow, so a new screen needs a line here as well as a
// row in the table.
QWidget* make_screen(const QString& name, QWidget* parent) {
  if (name == "TopMenu") return new TopMenu(parent);
  if (name == "ShuffleMenu") return new ShuffleMenu(parent);
  if (name == "CurseWindow") return new CurseWindow(parent);
  if (name == "BlessWindow") return new BlessWindow(parent);
  if (name == "ResetWindow") return new ResetWindow(parent);
  if (name == "NoneEndWindow") return new NoneEndWindow(parent);
  if (name == "PerksFailWindow") return new PerksFailWindow(parent);
  if (name == "PrefsWindow") return new PrefsWindow(parent);
  if (name == "ChooseWindow") return new ChooseWindow(parent);
  if (name == "EndRoundWindow") return new EndRoundWindow(parent);
  if (name == "AddCardWindow") return new AddCardWindow(parent);
  return new ActiveWindow(parent);
}

// An empty event becomes an empty list, so the comparison then demands silence; otherwise it
// demands that one event, raised once.
QStringList expected(const char* event) {
  return *event == '\0' ? QStringList() : QStringList{QString::fromLatin1(event)};
}

// Screens live side by side in one window, as in the application, with one of them shown.
class DialogKeysTest : public ::testing::TestWithParam<KeyCase> {
 protected:
  void SetUp() override {
    auto* layout = new QVBoxLayout(&root_);
    screen_ = make_screen(QString::fromLatin1(GetParam().screen), &root_);
    hidden_ = make_screen(QString::fromLatin1(GetParam().screen), &root_);
    layout->addWidget(screen_);
    layout->addWidget(hidden_);
    // Hidden explicitly before the root is shown, because showing a parent also shows the children
    // that were not hidden by hand.
    hidden_->hide();
    root_.resize(640, 400);
    root_.show();
    root_.activateWindow();
    // A window that never becomes active ends the test here, before its body runs, rather than as
    // a list of keys that seem to do nothing.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&root_));
  }

  QWidget root_;
  QWidget* screen_ = nullptr;
  QWidget* hidden_ = nullptr;
};

TEST_P(DialogKeysTest, EscapePressesCancelAndEnterPressesConfirm) {
  EventRecorder events(screen_);
  // Stays in place through all three key presses, while the shown screen gets a new recorder for
  // each.
  EventRecorder hidden_events(hidden_);
  QTest::keyClick(&root_, Qt::Key_Escape);
  EXPECT_EQ(events.raised(), expected(GetParam().on_escape));
  // A new recorder starts empty, so for CurseWindow this one must hold curse_yes alone, without
  // the curse_no that Escape raised.
  EventRecorder enter_events(screen_);
  QTest::keyClick(&root_, Qt::Key_Return);
  EXPECT_EQ(enter_events.raised(), expected(GetParam().on_enter));
  EventRecorder keypad_events(screen_);
  // Qt gives the keypad's Enter a key code of its own, apart from Return, so a screen that handles
  // just one of them fails here.
  QTest::keyClick(&root_, Qt::Key_Enter, Qt::KeypadModifier);
  EXPECT_EQ(keypad_events.raised(), expected(GetParam().on_enter));
  EXPECT_TRUE(hidden_events.raised().isEmpty()) << "a hidden screen answers no key";
}

TEST_P(DialogKeysTest, OtherKeysPressNothing) {
  // One recorder serves all four keys, since none of them may raise anything.
  EventRecorder events(screen_);
  for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Y, Qt::Key_N, Qt::Key_Backspace}) {
    QTest::keyClick(&root_, key);
  }
  EXPECT_TRUE(events.raised().isEmpty());
}

// Escape and Enter are set separately: ResetWindow answers Escape alone, PrefsWindow Enter alone,
// and NoneEndWindow raises the same event for both.
INSTANTIATE_TEST_SUITE_P(EveryDialog, DialogKeysTest,
                         ::testing::Values(KeyCase{"TopMenu", "cancel_top", ""},
                                           KeyCase{"ShuffleMenu", "cancel_shuffle", ""},
                                           KeyCase{"CurseWindow", "curse_no", "curse_yes"},
                                           KeyCase{"BlessWindow", "bless_no", "bless_yes"},
                                           KeyCase{"ResetWindow", "reset_no", ""},
                                           KeyCase{"NoneEndWindow", "none_end", "none_end"},
                                           KeyCase{"PerksFailWindow", "fail_done", "fail_done"},
                                           KeyCase{"PrefsWindow", "", "prefs_done"},
                                           KeyCase{"ChooseWindow", "", "choose_done"},
                                           KeyCase{"EndRoundWindow", "cancel_round", "end_round"},
                                           KeyCase{"ActiveWindow", "", "active_done"},
                                           KeyCase{"AddCardWindow", "cancel_add", ""}),
                         [](const ::testing::TestParamInfo<KeyCase>& info) {
                           // GoogleTest needs these names to be unique and made of letters, digits
                           // or underscores, so a screen can have only one row.
                           return std::string(info.param.screen);
                         });

}  // namespace
