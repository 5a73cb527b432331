#include <QCoreApplication>
#include <QLabel>
#include <QTranslator>
#include <cstdlib>
#include <memory>
#include <string_view>

#include "app/translation_loader.h"
#include "tests/app/app_fixture.h"
#include "ui/console_log.h"
#include "ui/spoken_words.h"

namespace {

// Runs only as its own test entry, whose environment asks for German (LANGUAGE=de) before the
// application starts, as a player's desktop would.
class GermanLanguageTest : public AppTest {
 protected:
  void SetUp() override {
    const char* language = std::getenv("LANGUAGE");
    if (language == nullptr || std::string_view(language).substr(0, 2) != "de")
      GTEST_SKIP() << "run with LANGUAGE=de";
    translator.reset(install_translation(*QCoreApplication::instance()));
    ASSERT_NE(translator, nullptr) << "no German translation was found";
    ConsoleLog::set_sink([this](const QString& line) { lines.append(line); });
  }
  // The translator leaves with the test, so no other test of the program sees German.
  void TearDown() override {
    ConsoleLog::set_sink({});
    translator.reset();
  }

  QString caption(const char* screen_name, const char* button_name) const {
    const auto* button =
        screen(screen_name)->findChild<QAbstractButton*>(QString::fromLatin1(button_name));
    return button == nullptr ? QString() : button->text();
  }

  std::unique_ptr<QTranslator> translator;
  QStringList lines;
};

TEST_F(GermanLanguageTest, TheMenuSpeaksGermanAndTheConsoleStaysEnglish) {
  launch();
  EXPECT_EQ(caption("PlayWindow", "MenuButton"), QStringLiteral("Menü"));
  press("PlayWindow", "MenuButton");
  ASSERT_EQ(shown(), "TopMenu");
  const struct {
    const char* button;
    QString german;
  } buttons[] = {
      {"ChooseDecks", QStringLiteral("Stapel wählen")},
      {"EditDeck", QStringLiteral("Stapel bearbeiten")},
      {"EndButton", QStringLiteral("Rundenende")},
      {"Preferences", QStringLiteral("Einstellungen")},
      {"CancelTop", QStringLiteral("Zurück")},
  };
  for (const auto& expected : buttons)
    EXPECT_EQ(caption("TopMenu", expected.button), expected.german) << expected.button;

  // The driver's lines are a log format that scripts read, never a player's text.
  window->start_exercise(7);
  run_frames(2.1);
  ASSERT_EQ(lines.size(), 1);
  EXPECT_TRUE(lines.first().startsWith(QStringLiteral("TopMenu: "))) << lines.first().toStdString();
  const QStringList english = {"TopMenu: End of Round", "TopMenu: Choose Decks",
                               "TopMenu: Edit Deck", "TopMenu: Cancel", "TopMenu: Preferences"};
  EXPECT_TRUE(english.contains(lines.first())) << lines.first().toStdString();
  run_frames(20.0);
  for (const QString& line : lines) {
    EXPECT_FALSE(line.contains(QStringLiteral("Stapel")) || line.contains(QStringLiteral("ü")))
        << line.toStdString();
  }
}

TEST_F(GermanLanguageTest, ThePlayScreensCountersAndTheCardWordsAreGerman) {
  launch();
  const auto* discards = screen("PlayWindow")->findChild<QLabel*>(QStringLiteral("DiscardCount"));
  ASSERT_NE(discards, nullptr);
  EXPECT_EQ(discards->text(), QStringLiteral("0 von 0"));
  // The card words are marked in the model, which has no Qt: the screens translate them.
  EXPECT_EQ(spoken_words::card({1, 6, 15, -1}), QStringLiteral("plus 0, Feuer"));
  EXPECT_EQ(spoken_words::image(QStringLiteral("pull.png")), QStringLiteral("Heranziehen"));
}

}  // namespace
