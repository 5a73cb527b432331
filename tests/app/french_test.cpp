#include <QLabel>
#include <string>

#include "tests/app/language_fixture.h"
#include "ui/deck_names.h"
#include "ui/spoken_words.h"

namespace {

class FrenchLanguageTest : public LanguageFixture {
 protected:
  FrenchLanguageTest() : LanguageFixture("fr") {}
};

TEST_F(FrenchLanguageTest, TheMenuAndTheDeckNamesAreFrench) {
  launch_with({"lantern"});
  press("PlayWindow", "MenuButton");
  ASSERT_EQ(shown(), "TopMenu");
  const struct {
    const char* button;
    QString french;
  } buttons[] = {
      {"ChooseDecks", QStringLiteral("Choisir les paquets")},
      {"EditDeck", QStringLiteral("Modifier le paquet")},
      {"EndButton", QStringLiteral("Fin de manche")},
      {"CancelTop", QStringLiteral("Retour")},
  };
  for (const auto& expected : buttons)
    EXPECT_EQ(caption("TopMenu", expected.button), expected.french) << expected.button;
  EXPECT_EQ(display_name_of(QStringLiteral("lantern")), QStringLiteral("Lanterne"));
  EXPECT_EQ(display_name_of(QStringLiteral("qv_owl")), QStringLiteral("Chouette (QV)"));
  EXPECT_EQ(spoken_words::card({1, 5, 15, -1}), QStringLiteral("moins 1, feu"));
}

// French takes the singular for none and one: "0 exemplaire", "1 exemplaire", "5 exemplaires",
// where English and German say "0 copies". Only Qt's plural forms get this right.
TEST_F(FrenchLanguageTest, CountsTakeFrenchPluralForms) {
  launch_with({"lantern"});
  open_editor();
  const auto copies = [this](int card_id) {
    return row(card_id)->findChild<QLabel*>("CardCount")->accessibleName();
  };
  EXPECT_EQ(copies(DeckData::NULL_CURSE), QStringLiteral("0 exemplaire"));
  EXPECT_EQ(copies(DeckData::DOUBLE), QStringLiteral("1 exemplaire"));
  EXPECT_EQ(copies(5), QStringLiteral("5 exemplaires"));
  EXPECT_EQ(screen("EditWindow")->findChild<QLabel*>("DeckDetail")->text(),
            QStringLiteral("20 cartes dans le paquet"));
}

// The number word agrees with "carte", and the count still picks the clause's plural.
TEST_F(FrenchLanguageTest, PerkSentencesAndTheDoneWarningReadFrench) {
  launch_with({"lantern"});
  open_perk_list();
  EXPECT_EQ(perks_window()->get_perks_entries().at(2)->get_perk_text().toStdString(),
            "Retirez deux cartes [img=0x64]plus1.png[/img] et ajoutez deux cartes "
            "[img=0x64]plus2.png[/img]");
  EXPECT_EQ(perks_window()->done_warning().toStdString(),
            "Terminé reconstruit le paquet et le mélange. Le paquet aura alors 20 cartes.");
}

// French names are the longest: each one still has room in its tile of the overview.
TEST_F(FrenchLanguageTest, EveryEffectOfTheOverviewShowsItsWholeName) {
  expect_whole_effect_names();
}

}  // namespace
