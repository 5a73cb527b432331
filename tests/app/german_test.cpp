#include <QCoreApplication>
#include <QLabel>
#include <algorithm>
#include <string>
#include <string_view>

#include "model/tables/effects.h"
#include "model/tables/perk_tables.h"
#include "perks/ui/perk_text_part.h"
#include "tests/app/language_fixture.h"
#include "ui/deck_names.h"
#include "ui/history/step_words.h"
#include "ui/spoken_words.h"

namespace {

class GermanLanguageTest : public LanguageFixture {
 protected:
  GermanLanguageTest() : LanguageFixture("de") {}
};

// The image names in order, one space apart.
std::string images_of(const QString& markup) {
  QStringList images;
  for (const PerkTextPart& part : read_perk_markup(markup)) {
    if (part.kind == PerkTextPart::Kind::Image) images.append(part.value);
  }
  return images.join(QLatin1Char(' ')).toStdString();
}

bool has_words(const QString& markup) {
  for (const PerkTextPart& part : read_perk_markup(markup)) {
    if (part.kind == PerkTextPart::Kind::Text &&
        std::any_of(part.value.begin(), part.value.end(), [](QChar c) { return c.isLetter(); }))
      return true;
  }
  return false;
}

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
  window_->start_exercise(7);
  run_frames(2.1);
  ASSERT_EQ(lines_.size(), 1);
  EXPECT_TRUE(lines_.first().startsWith(QStringLiteral("TopMenu: ")))
      << lines_.first().toStdString();
  const QStringList english = {"TopMenu: End of Round", "TopMenu: Choose Decks",
                               "TopMenu: Edit Deck", "TopMenu: Cancel", "TopMenu: Preferences"};
  EXPECT_TRUE(english.contains(lines_.first())) << lines_.first().toStdString();
  run_frames(20.0);
  for (const QString& line : lines_) {
    EXPECT_FALSE(line.contains(QStringLiteral("Stapel")) || line.contains(QStringLiteral("ü")))
        << line.toStdString();
  }
}

// Element names are how tests, tools and the driver find a control; only captions translate.
TEST_F(GermanLanguageTest, ControlsKeepTheirNamesUnderGermanCaptions) {
  launch();
  const struct {
    const char* screen;
    const char* button;
    QString german;
  } buttons[] = {
      {"EditWindow", "Reset", QStringLiteral("Zurücksetzen")},
      {"EditWindow", "Done", QStringLiteral("Fertig")},
      {"AddCardWindow", "Cancel", QStringLiteral("Abbrechen")},
  };
  for (const auto& expected : buttons)
    EXPECT_EQ(caption(expected.screen, expected.button), expected.german) << expected.button;
}

TEST_F(GermanLanguageTest, ThePlayScreensCountersAndTheCardWordsAreGerman) {
  launch();
  const auto* discards = screen("PlayWindow")->findChild<QLabel*>(QStringLiteral("DiscardCount"));
  ASSERT_NE(discards, nullptr);
  EXPECT_EQ(discards->text(), QStringLiteral("0 von 0"));
  // The card words are marked in the model, which has no Qt: the screens translate them.
  EXPECT_EQ(spoken_words::card({1, effect::PLUS0, effect::FIRE, -1}),
            QStringLiteral("plus 0, Feuer"));
  EXPECT_EQ(spoken_words::image(QStringLiteral("pull.png")), QStringLiteral("Heranziehen"));
}

// The history's steps, as listed and as said when made, are looked up where lupdate files them
// and name their decks as the deck bar does.
TEST_F(GermanLanguageTest, HistoryStepsAreGerman) {
  EXPECT_EQ(step_words::of(StepFacts{StepKind::PREFERENCES, {}, std::nullopt, 0, std::nullopt}),
            QStringLiteral("Einstellungen geändert"));
  const StepFacts taken{StepKind::DECK_SWITCHED, "hourglass", std::nullopt, 0, std::nullopt};
  EXPECT_EQ(step_words::said(taken), QStringLiteral("Sanduhr, aktiv"));
  EXPECT_EQ(step_words::of(taken), QStringLiteral("Sanduhr zum aktiven Stapel gemacht"));
  // Counted texts need lupdate to see them, or they stay English with "2 cards" for one.
  EXPECT_EQ(
      step_words::of(StepFacts{StepKind::SHUFFLE, "hourglass", std::nullopt, 1, std::nullopt}),
      QStringLiteral("Sanduhr gemischt: 1 Karte"));
  const StepFacts round{StepKind::END_OF_ROUND,  "hourglass", std::nullopt, 2, std::nullopt,
                        {"hourglass", "lantern"}};
  EXPECT_EQ(step_words::said(round), QStringLiteral("Rundenende: Sanduhr, Laterne gemischt"));
}

TEST_F(GermanLanguageTest, EveryEffectOfTheOverviewShowsItsWholeName) {
  expect_whole_effect_names();
}

// Deck names read in the player's language wherever they are shown; the files keep theirs.
TEST_F(GermanLanguageTest, DeckNamesAreGerman) {
  EXPECT_EQ(display_name_of(QStringLiteral("hourglass")), QStringLiteral("Sanduhr"));
  EXPECT_EQ(display_name_of(QStringLiteral("qv_lantern")), QStringLiteral("Laterne (QV)"));
  launch_with({"hourglass"});
  open_editor();
  EXPECT_EQ(screen("EditWindow")->findChild<QLabel*>("DeckName")->text(),
            QStringLiteral("Sanduhr"));
  EXPECT_TRUE(data_dir_.has("hourglass.cfg"));
}

// Translators reword whole perk texts, markup and all: a lost, renamed or extra image would
// show the wrong card, and a worded text left out of the markers would stay English.
TEST_F(GermanLanguageTest, EveryWordedPerkTextIsGermanWithTheImagesOfItsSource) {
  for (std::string_view text : every_perk_text()) {
    const std::string source(text);
    const QString english = QString::fromStdString(source);
    const QString german = QCoreApplication::translate("PerkTexts", source.c_str());
    EXPECT_EQ(images_of(german), images_of(english)) << source;
    if (has_words(english)) {
      EXPECT_NE(german.toStdString(), source);
    }
  }
}

TEST_F(GermanLanguageTest, PerkSentencesReadGermanAroundTheirImages) {
  const auto row_of = [this](int index) { return perks_window()->get_perks_entries().at(index); };
  launch_with({"lantern"});
  open_perk_list();
  // Lantern's third perk swaps two plus 1 cards for two plus 2 cards: the verb of the second
  // clause moves to its end in German.
  const PerksSelector* swap = row_of(2);
  EXPECT_EQ(swap->get_perk_text().toStdString(),
            "Entferne zwei [img=0x64]plus1.png[/img] Karten und füge zwei "
            "[img=0x64]plus2.png[/img] Karten hinzu");
  // The row draws both pictures rather than their names.
  EXPECT_EQ(swap->findChild<QLabel*>(QStringLiteral("PerksText"))->text().count("<img "), 2);
  EXPECT_EQ(swap->accessibleName().toStdString(),
            "Entferne zwei plus 1 Karten und füge zwei plus 2 Karten hinzu");

  launch_with({"tower"});
  open_perk_list();
  // A rule with an image of its own, then a class perk name, both from the tables.
  const PerksSelector* rule = row_of(8);
  EXPECT_EQ(rule->get_perk_text().toStdString(),
            "Ignoriere die [img=0x64]minus1.png[/img] Effekte von Gegenständen; Zinnenwache");
  EXPECT_EQ(rule->accessibleName().toStdString(),
            "Ignoriere die minus 1 Effekte von Gegenständen; Zinnenwache");
}

}  // namespace
