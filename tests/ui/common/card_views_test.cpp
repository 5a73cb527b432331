/*
 * Checks the widgets that draw a card's face, its back and the deck button: which textures they
 * pick, what a press reports and how a flip squeezes their images. Textures come from the
 * fixture's DeckData, which a face reads when set_card is called, so a change in the catalogue
 * shows only after the next call. The flip is tested twice, first as the bare arithmetic of
 * CardImage::folded and then through set_scale_y on whole widgets.
 */
#include <QSignalSpy>
#include <QTest>

#include "model/deck_data.h"
#include "model/tables/effects.h"
#include "tests/ui/play/play_fixture.h"
#include "ui/common/card_face.h"
#include "ui/common/card_image.h"
#include "ui/common/deck_button.h"
#include "ui/play/card_back.h"

namespace {

class CardViewTest : public ::testing::Test {
 protected:
  CardViewTest() {
    FakeAssets::use();
    deck_data_.fill_in_decks();
    deck_data_.fill_in_textures();
  }

  DeckData deck_data_;
};

// The textures a face must report for one record; std::nullopt stands for a slot without an image.
struct FaceCase {
  CardRecord card;
  platform::Texture main;
  platform::Texture left;
  platform::Texture right;
};

TEST_F(CardViewTest, FaceShowsTheCatalogueImagesOfTheRecordsEffects) {
  const FaceCase cases[] = {
      {{5, effect::PLUS1, -1, -1}, "plus1_card.png", std::nullopt, std::nullopt},
      {{1, effect::PLUS2, effect::ICE, -1}, "plus2_card.png", "ice.png", std::nullopt},
      {{1, effect::PLUS3, -1, effect::AIR}, "plus3_card.png", std::nullopt, "air.png"},
      {{1, EFFECT_COUNT, -1, -1}, std::nullopt, std::nullopt, std::nullopt},
      {{1, -1, EFFECT_COUNT, -5}, std::nullopt, std::nullopt, std::nullopt},
  };
  CardFace face;
  // One face goes through all the cases, so each card must also clear what the last one left: the
  // third has no left effect and must drop the second's ice.png. EFFECT_COUNT and -5 must give no
  // image, just as -1 does.
  for (const FaceCase& test : cases) {
    face.set_card(test.card, deck_data_);
    EXPECT_EQ(face.main_texture(), test.main) << test.card.main;
    EXPECT_EQ(face.left_texture(), test.left) << test.card.left;
    EXPECT_EQ(face.right_texture(), test.right) << test.card.right;
  }
}

TEST_F(CardViewTest, FaceKeepsItsClassSymbolUntilToldOtherwise) {
  CardFace face;
  face.set_class_icon("wh_owl.png");
  // The symbol belongs to the face and not to the record, so a new card must leave it alone.
  face.set_card({1, effect::PLUS1, -1, -1}, deck_data_);
  EXPECT_EQ(face.class_icon(), platform::Texture("wh_owl.png"));
  face.set_class_icon(std::nullopt);
  EXPECT_EQ(face.class_icon(), std::nullopt);
}

TEST_F(CardViewTest, FaceTakesTheQvImagesOnlyWhenSetAgain) {
  CardFace face;
  face.set_card({1, effect::PLUS1, effect::ICE, -1}, deck_data_);
  deck_data_.swap_qv_icons(true);
  // The swap alone must not reach the face, which still reports the plain image until the same
  // record is set again.
  EXPECT_EQ(face.main_texture(), platform::Texture("plus1_card.png"));
  face.set_card({1, effect::PLUS1, effect::ICE, -1}, deck_data_);
  EXPECT_EQ(face.main_texture(), platform::Texture("qv_plus1_card.png"));
  EXPECT_EQ(face.left_texture(), platform::Texture("qv_ice.png"));
}

TEST_F(CardViewTest, ImageElementsCarryTheirNames) {
  CardFace face;
  CardBack back;
  DeckButton button;
  // Names are part of the contract: the flip test below finds its images by them and uses the
  // result without a null check.
  for (const char* name : {"CardMain", "CardLeft", "CardRight", "CardSymbol"}) {
    EXPECT_NE(face.findChild<CardImage*>(name), nullptr) << name;
  }
  EXPECT_NE(back.findChild<CardImage*>("DeckIcon"), nullptr);
  EXPECT_NE(button.findChild<CardImage*>("DeckSymbol"), nullptr);
}

TEST_F(CardViewTest, BackShowsTheDeckIconItWasGiven) {
  CardBack back;
  EXPECT_EQ(back.get_deck_icon(), std::nullopt);
  back.set_deck_icon("wh_web.png");
  EXPECT_EQ(back.get_deck_icon(), platform::Texture("wh_web.png"));
}

TEST_F(CardViewTest, DeckButtonReportsItsDeckWhenPressed) {
  DeckButton button;
  QSignalSpy pressed(&button, &DeckButton::icon_pressed);
  button.resize(80, 80);
  // Pressed before any set_deck, the button must report its initial deck, "monsters".
  QTest::mouseClick(&button, Qt::LeftButton);
  button.set_deck("anchor", "wh_anchor.png");
  QTest::mouseClick(&button, Qt::LeftButton);
  // Stops here unless both presses were reported, since the next lines index both entries.
  ASSERT_EQ(pressed.size(), 2);
  EXPECT_EQ(pressed[0][0].toString(), "monsters");
  EXPECT_EQ(pressed[1][0].toString(), "anchor");
  EXPECT_EQ(button.get_deck(), "anchor");
  EXPECT_EQ(button.get_texture(), platform::Texture("wh_anchor.png"));
}

struct FoldCase {
  double scale;
  QRect folded;
};

// A 100-high element at rows 100 to 199 of a 400-high card folds about the card's middle row.
TEST(CardImageFold, FoldsAboutTheMiddleAndMirrorsBelowZero) {
  // The middle row is 200, so the element's top edge lies 100 above it and its bottom edge on it.
  // At 0.5 the top moves to 200 - 50 = 150, leaving a height of 50; at -1.0 it lands at 300, so
  // the rectangle runs down from 200 and keeps a positive height.
  const QRect natural(10, 100, 50, 100);
  const FoldCase cases[] = {
      {1.0, QRect(10, 100, 50, 100)},
      {0.5, QRect(10, 150, 50, 50)},
      {0.0, QRect(10, 200, 50, 0)},
      {-1.0, QRect(10, 200, 50, 100)},
  };
  for (const FoldCase& test : cases) {
    EXPECT_EQ(CardImage::folded(natural, test.scale, 200), test.folded) << test.scale;
  }
}

TEST_F(CardViewTest, FlipScaleFoldsEveryElementOfTheFaceAndBack) {
  CardFace face;
  CardBack back;
  face.resize(280, 400);
  back.resize(280, 400);
  face.set_scale_y(0.5);
  back.set_scale_y(0.0);
  const QRect main = face.findChild<CardImage*>("CardMain")->geometry();
  // The main image fills the 400-high face, so at 0.5 both edges move halfway to row 200: from 0
  // to 100 and from 400 to 300.
  EXPECT_EQ(main, QRect(0, 100, 280, 200));
  EXPECT_EQ(back.findChild<CardImage*>("DeckIcon")->height(), 0);
  // Each fold must start from the natural place and not from the folded one, or the full scale
  // would not bring back the whole height.
  face.set_scale_y(1.0);
  EXPECT_EQ(face.findChild<CardImage*>("CardMain")->geometry(), QRect(0, 0, 280, 400));
}

}  // namespace
