#include <QAbstractButton>
#include <QAccessible>
#include <QLabel>
#include <QRegularExpression>
#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include "ui/announcer.h"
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

namespace {

struct ScreenCase {
  const char* name;
  std::function<std::unique_ptr<QWidget>()> make;
  bool asks;  // a question dialog, which is said aloud when shown
};

template <typename Screen>
std::function<std::unique_ptr<QWidget>()> maker() {
  return [] { return std::make_unique<Screen>(); };
}

class DialogSpeechTest : public ::testing::TestWithParam<ScreenCase> {};

// What a tool reads, not what the widget was told: a caption of "−" would pass a name check
// on the widget yet read as a minus sign.
TEST_P(DialogSpeechTest, EveryControlReadsInWords) {
  const std::unique_ptr<QWidget> screen = GetParam().make();
  EXPECT_FALSE(screen->accessibleName().isEmpty());
  for (QAbstractButton* button : screen->findChildren<QAbstractButton*>()) {
    const QString name = QAccessible::queryAccessibleInterface(button)->text(QAccessible::Name);
    EXPECT_TRUE(name.contains(QRegularExpression(QStringLiteral("[A-Za-z]{2}"))))
        << button->objectName().toStdString() << " reads " << name.toStdString();
  }
}

TEST_P(DialogSpeechTest, QuestionsAreSaidWhenShown) {
  const std::unique_ptr<QWidget> screen = GetParam().make();
  screen->show();
  const QString said = Announcer::of(screen.get())->last_line();
  if (!GetParam().asks) {
    EXPECT_TRUE(said.isEmpty()) << said.toStdString();
    return;
  }
  const auto* title = screen->findChild<QLabel*>(QStringLiteral("Title"));
  const auto* prompt = screen->findChild<QLabel*>(QStringLiteral("Prompt"));
  ASSERT_NE(title, nullptr);
  ASSERT_NE(prompt, nullptr);
  EXPECT_EQ(said, title->text() + " " + prompt->text());
}

INSTANTIATE_TEST_SUITE_P(
    Screens, DialogSpeechTest,
    ::testing::Values(ScreenCase{"TopMenu", maker<TopMenu>(), false},
                      ScreenCase{"ShuffleMenu", maker<ShuffleMenu>(), false},
                      ScreenCase{"PrefsWindow", maker<PrefsWindow>(), false},
                      ScreenCase{"ChooseWindow", maker<ChooseWindow>(), false},
                      ScreenCase{"CurseWindow", maker<CurseWindow>(), true},
                      ScreenCase{"BlessWindow", maker<BlessWindow>(), true},
                      ScreenCase{"ResetWindow", maker<ResetWindow>(), true},
                      ScreenCase{"NoneEndWindow", maker<NoneEndWindow>(), true},
                      ScreenCase{"PerksFailWindow", maker<PerksFailWindow>(), true},
                      ScreenCase{"EndRoundWindow", maker<EndRoundWindow>(), true},
                      ScreenCase{"ActiveWindow", maker<ActiveWindow>(), true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
