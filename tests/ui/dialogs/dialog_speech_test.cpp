#include <QAbstractButton>
#include <QAccessible>
#include <QCoreApplication>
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

QString said_on_showing(QWidget* screen) {
  screen->show();
  // Said once the showing is done and the focus has moved.
  QCoreApplication::sendPostedEvents();
  return Announcer::of(screen)->last_line();
}

// The title and the question, each once, however the screen's tree holds them; a menu of
// commands says nothing of its own, the focused command says it all.
TEST_P(DialogSpeechTest, QuestionsAreSaidWhenShown) {
  const std::unique_ptr<QWidget> screen = GetParam().make();
  const QString said = said_on_showing(screen.get());
  if (!GetParam().asks) {
    EXPECT_TRUE(said.isEmpty()) << said.toStdString();
    return;
  }
  EXPECT_TRUE(said.startsWith(screen->accessibleName())) << said.toStdString();
  const auto* title = screen->findChild<QLabel*>(QStringLiteral("Title"));
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(said.count(title->text()), 1) << said.toStdString();
  if (const auto* prompt = screen->findChild<QLabel*>(QStringLiteral("Prompt"))) {
    EXPECT_EQ(said.count(prompt->text().simplified()), 1) << said.toStdString();
  }
}

// A switch says its state itself ("checked"), so its name is the caption without the state
// the eye reads in it.
TEST(DialogSpeech, APreferenceSwitchSaysItsStateOnce) {
  PrefsWindow prefs;
  prefs.set_swap(true);
  auto* swap = prefs.findChild<QAbstractButton*>(QStringLiteral("SwapDecks"));
  ASSERT_NE(swap, nullptr);
  EXPECT_TRUE(swap->text().endsWith(": On"));
  QAccessibleInterface* tool = QAccessible::queryAccessibleInterface(swap);
  EXPECT_EQ(tool->text(QAccessible::Name), "Swap Piles");
  EXPECT_TRUE(tool->state().checked);
  prefs.set_swap(false);
  EXPECT_EQ(tool->text(QAccessible::Name), "Swap Piles");
  EXPECT_FALSE(tool->state().checked);
}

// The deck a curse or bless is for is said, though the dialog does not show it.
TEST(DialogSpeech, CurseAndBlessNameTheirDeck) {
  CurseWindow curse;
  curse.set_deck(QStringLiteral("wing"));
  EXPECT_TRUE(said_on_showing(&curse).startsWith("Add a curse? For the Wing deck. Shuffle In:"))
      << said_on_showing(&curse).toStdString();
  BlessWindow bless;
  bless.set_deck(QStringLiteral("qv_owl"));
  EXPECT_TRUE(said_on_showing(&bless).contains("For the Owl (QV) deck."));
}

INSTANTIATE_TEST_SUITE_P(
    Screens, DialogSpeechTest,
    ::testing::Values(ScreenCase{"TopMenu", maker<TopMenu>(), false},
                      ScreenCase{"ShuffleMenu", maker<ShuffleMenu>(), true},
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
