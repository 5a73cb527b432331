/*
 * Checks that PerksFailWindow puts a card's main effect, side effect and class icon on its card
 * face, and leaves the right side empty when the record has -1 there.
 */
#include <gtest/gtest.h>

#include "model/char_data.h"
#include "model/deck_data.h"
#include "model/tables/effects.h"
#include "ui/common/card_face.h"
#include "ui/dialogs/perks_fail_window.h"

namespace {

TEST(PerksFailWindowTest, ShowsTheCardThatCannotBeBuiltWithTheDeckSymbol) {
  DeckData deck_data;
  deck_data.fill_in_textures();
  CharData char_data;
  char_data.fill_in_textures();
  PerksFailWindow window;
  const platform::Texture icon = char_data.get_texture("lantern");

  window.set_card(CardRecord{-1, effect::PLUS2, effect::ICE, -1}, deck_data, icon);

  auto* face = window.findChild<CardFace*>();
  ASSERT_NE(face, nullptr);
  // Without this check, a missing texture on both sides would count as a match.
  ASSERT_TRUE(deck_data.get_card_texture(effect::PLUS2).has_value());
  EXPECT_EQ(face->main_texture(), deck_data.get_card_texture(effect::PLUS2));
  EXPECT_EQ(face->left_texture(), deck_data.get_side_texture(effect::ICE));
  EXPECT_EQ(face->right_texture(), std::nullopt);
  EXPECT_EQ(face->class_icon(), icon);
}

}  // namespace
