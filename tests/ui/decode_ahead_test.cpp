#include "ui/decode_ahead.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QWidget>

#include "tests/ui/play/play_fixture.h"
#include "ui/common/card_face.h"
#include "ui/play/card_back.h"

namespace {

// Taken before any fixture points the assets at its empty stand-ins.
const std::filesystem::path GENERATED_ASSETS = platform::Assets::root();

ImageRequest icon(const char* name) {
  return {std::string(name), QSize(24, 24), 1.0};
}

void run_event_loop_passes(int passes) {
  for (int i = 0; i < passes; ++i) QApplication::processEvents();
}

class DecodeAheadTest : public ::testing::Test {
 protected:
  DecodeAheadTest() { platform::Assets::set_root(GENERATED_ASSETS); }

  ImageStore store_;
  QWidget screen_;
  bool busy_ = false;
  DecodeAhead ahead_{store_, screen_, [this] { return busy_; }, 0};
};

TEST_F(DecodeAheadTest, StepsDecodeOneImageEachAndSkipWhatTheStoreHolds) {
  store_.image(icon("dark.png"));
  ahead_.ask({icon("air.png"), icon("dark.png"), icon("earth.png")});
  EXPECT_TRUE(ahead_.step());
  EXPECT_EQ(store_.decode_count(), 2);
  EXPECT_TRUE(ahead_.step());
  EXPECT_EQ(store_.decode_count(), 3);
  EXPECT_FALSE(ahead_.step());
  EXPECT_TRUE(store_.holds(icon("air.png")));
  EXPECT_TRUE(store_.holds(icon("earth.png")));
}

TEST_F(DecodeAheadTest, ANewAskReplacesWhatWasWaiting) {
  ahead_.ask({icon("air.png"), icon("dark.png")});
  ahead_.ask({icon("fire.png")});
  while (ahead_.step()) {
  }
  EXPECT_EQ(store_.decode_count(), 1);
  EXPECT_TRUE(store_.holds(icon("fire.png")));
}

TEST_F(DecodeAheadTest, RaisesTheBudgetWhereTheImagesWouldNotFitAndNeverLowersItBelowTheDefault) {
  // Forty full-window cards of 1000 x 1400 device pixels take far more than the default.
  const std::vector<ImageRequest> large(40, {std::string("plus1_card.png"), QSize(500, 700), 2.0});
  ahead_.ask(large);
  const qsizetype all = 40LL * 1000 * 1400 * 4;
  EXPECT_GE(store_.budget() / 4 * 3, all);
  ahead_.ask({icon("air.png")});
  EXPECT_EQ(store_.budget(), ImageStore::DEFAULT_BUDGET_BYTES);
}

TEST_F(DecodeAheadTest, RunsFromTheEventLoopOnlyAfterTheFirstPaintAndWhileNotBusy) {
  ahead_.ask({icon("air.png"), icon("dark.png")});
  run_event_loop_passes(20);
  EXPECT_EQ(store_.decode_count(), 0);

  QImage canvas(screen_.size(), QImage::Format_ARGB32_Premultiplied);
  busy_ = true;
  screen_.render(&canvas);
  run_event_loop_passes(20);
  EXPECT_EQ(store_.decode_count(), 0);

  busy_ = false;
  ahead_.ask({icon("air.png"), icon("dark.png")});
  for (int pass = 0; pass < 1000 && ahead_.waiting() > 0; ++pass) run_event_loop_passes(1);
  EXPECT_EQ(ahead_.waiting(), 0);
  EXPECT_EQ(store_.decode_count(), 2);
}

// The play screen with the generated artwork, so every decode is a real one.
class PlayDecodeAheadTest : public PlayFixture {
 protected:
  PlayDecodeAheadTest() {
    platform::Assets::set_root(GENERATED_ASSETS);
    ImageStore::shared().clear();
    window_.set_tap_to_draw(true);
    show_deck(QStringLiteral("lantern"));
    while (window_.decode_ahead().step()) {
    }
  }

  void paint_frame() { window_.render(&canvas_); }

  QImage canvas_{window_.size(), QImage::Format_ARGB32_Premultiplied};
};

// Kinds without copies (the curse and bless before any is added) cannot be drawn; adding one
// refreshes the screen, which asks again.
TEST_F(PlayDecodeAheadTest, CoversEveryImageTheDecksCardsCanShow) {
  // No card is drawn yet, so the faces are hidden and have never laid out their images.
  const auto* face = element<CardFace>("TopDiscard");
  ASSERT_TRUE(face->isHidden());
  const ImageStore& store = ImageStore::shared();
  ASSERT_GT(deck_.get_card_data_count(), 9);
  for (int id = 0; id < deck_.get_card_data_count(); ++id) {
    const CardRecord& card = *deck_.get_card(id);
    if (card.count == 0) continue;
    SCOPED_TRACE(id);
    // The card image covers the whole face.
    EXPECT_TRUE(store.holds(
        {deck_data_.get_card_texture(card.main), face->size(), face->devicePixelRatioF()}));
    for (const ImageRequest& image : face->image_requests(card, deck_data_)) {
      if (image.texture) {
        EXPECT_TRUE(store.holds(image));
      }
    }
  }
  EXPECT_FALSE(
      store.holds(face->image_requests(*deck_.get_card(DeckData::NULL_CURSE), deck_data_).front()));
  EXPECT_TRUE(store.holds(face->class_icon_request(char_data_.get_texture("lantern"))));
  EXPECT_TRUE(
      store.holds(element<CardBack>("TopDeck")->icon_request(char_data_.get_texture("lantern"))));
}

TEST_F(PlayDecodeAheadTest, NoFrameOfAFlipDecodes) {
  paint_frame();  // the screen at rest, as the player sees it before the first draw
  const long long decoded_ahead = ImageStore::shared().decode_count();
  ASSERT_GT(decoded_ahead, 0);
  const QPoint deck_pile = rect_of("DeckPile").center();
  const int cards = deck_.get_draw_count();
  for (int draw = 0; draw < cards; ++draw) {
    pointer_.tap(deck_pile);
    ASSERT_TRUE(window_.is_animating());
    for (int frame = 0; frame < 600 && window_.is_animating(); ++frame) {
      window_.update_frame(1.0 / 60.0);
      paint_frame();
    }
    paint_frame();
  }
  EXPECT_EQ(deck_.get_draw_count(), 0);
  EXPECT_EQ(ImageStore::shared().decode_count(), decoded_ahead);
}

}  // namespace
