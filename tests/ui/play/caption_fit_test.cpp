/*
 * Checks how text is sized to its room, first through CaptionFit alone and then on a real play
 * screen. The CaptionFit tests hand pixels() an overflow function, where a value up to 1.0 counts
 * as fitting, and compare the answer with a slow search that tries the sizes one by one. The
 * screen tests change the window, its decks or a caption, let Qt process the pending events, and
 * only then read font sizes back from the visible labels and buttons.
 */
#include "ui/play/caption_fit.h"

#include <QFontMetrics>
#include <QPushButton>
#include <set>
#include <vector>

#include "tests/ui/play/play_fixture.h"
#include "ui/play/deck_icon_grid.h"
#include "ui/play/play_layout.h"

namespace {

constexpr int SMALLEST = 7;

// The largest size that fits, found the slow way: every size down from the one wanted.
int largest_fitting(const QFont& base, int wanted, const CaptionFit::Overflow& overflow) {
  QFont font = base;
  // SMALLEST itself is never measured: when every size above it overflows, it is returned as the
  // last resort. A wanted size below it would also come back as SMALLEST, unlike
  // CaptionFit::pixels, so callers pass a larger one.
  for (int pixels = wanted; pixels > SMALLEST; --pixels) {
    font.setPixelSize(pixels);
    if (overflow(QFontMetrics(font)) <= 1.0) return pixels;
  }
  return SMALLEST;
}

TEST(CaptionFitTest, TakesNearlyTheLargestSizeThatFitsAndMeasuresFewSizes) {
  struct Case {
    const char* what;
    QString text;
    int room;
    int wanted;
  };
  const std::vector<Case> cases = {
      {"fits as wanted", QStringLiteral("Menu"), 200, 16},
      {"a little too long", QStringLiteral("Einfach ziehen"), 110, 16},
      {"twice too long", QStringLiteral("Tirez une carte de plus"), 120, 40},
      {"a long word", QStringLiteral("Zurückblättern"), 60, 26},
  };
  const QFont base = QApplication::font();
  for (const Case& c : cases) {
    const CaptionFit::Overflow overflow = [&c](const QFontMetrics& metrics) {
      return CaptionFit::line_overflow(metrics, c.text, c.room);
    };
    std::set<int> heights;  // one for each size measured
    const int pixels =
        CaptionFit::pixels(base, c.wanted, SMALLEST, [&](const QFontMetrics& metrics) {
          // The metrics do not tell their pixel size, so the height stands in for it. Two sizes
          // with the same height would count once.
          heights.insert(metrics.height());
          return overflow(metrics);
        });
    QFont fitted = base;
    fitted.setPixelSize(pixels);
    // The width is measured afresh instead of through line_overflow, so a mistake in that function
    // cannot hide itself here.
    EXPECT_LE(QFontMetrics(fitted).horizontalAdvance(c.text), c.room) << c.what;
    // One pixel below the best size is accepted: where the slow search finds 14, 13 passes and 12
    // does not.
    EXPECT_GE(pixels, largest_fitting(base, c.wanted, overflow) - 1) << c.what;
    EXPECT_LE(pixels, c.wanted) << c.what;
    // Each size measured is a font engine: a fit goes straight to its size.
    EXPECT_LE(heights.size(), 3u) << c.what;
  }
}

TEST(CaptionFitTest, GivesUpToTheSmallestOnlyWhereNothingLargerFits) {
  const QFont base = QApplication::font();
  const auto never_fits = [](const QFontMetrics&) { return 1e9; };
  EXPECT_EQ(CaptionFit::pixels(base, 20, SMALLEST, never_fits), SMALLEST);
  const auto no_room = [](const QFontMetrics& metrics) {
    // Text with no room at all can never fit, so the division of need by room must still end at
    // the smallest size.
    return CaptionFit::line_overflow(metrics, QStringLiteral("Odds"), 0);
  };
  EXPECT_EQ(CaptionFit::pixels(base, 20, SMALLEST, no_room), SMALLEST);
  int measured = 0;
  // The comma expression counts the call and then reports an overflow of 2.0, which would ask for
  // a smaller size if it were ever consulted.
  const auto counted = [&measured](const QFontMetrics&) { return ++measured, 2.0; };
  EXPECT_EQ(CaptionFit::pixels(base, 5, SMALLEST, counted), 5);
  EXPECT_EQ(measured, 0) << "a size at or below the smallest is taken as it is";
  // An empty text needs no width, so even a room of 0 leaves the wanted size untouched.
  const auto empty = [](const QFontMetrics& metrics) {
    return CaptionFit::line_overflow(metrics, QString(), 0);
  };
  EXPECT_EQ(CaptionFit::pixels(base, 20, SMALLEST, empty), 20);
}

TEST(CaptionFitTest, AWrappedTextFitsItsBoxAndItsLongestWordItsWidth) {
  const QString text = QStringLiteral("Schiebe eine Karte hierher, um zurückzublättern");
  const QFont base = QApplication::font();
  for (const QSize room : {QSize(300, 200), QSize(150, 60), QSize(90, 200)}) {
    const auto overflow = [&](const QFontMetrics& metrics) {
      return CaptionFit::wrapped_overflow(metrics, text, room);
    };
    QFont fitted = base;
    fitted.setPixelSize(CaptionFit::pixels(base, 30, SMALLEST, overflow));
    const QFontMetrics metrics(fitted);
    // Wrapping breaks between words only, so a word wider than the box would stick out even where
    // the height fits.
    EXPECT_LE(metrics.horizontalAdvance(QStringLiteral("zurückzublättern")), room.width())
        << room.width() << "x" << room.height();
    // The rectangle is practically endless downwards, so the height returned is what the wrapped
    // text needs.
    EXPECT_LE(
        metrics.boundingRect(QRect(0, 0, room.width(), 0xffff), Qt::TextWordWrap, text).height(),
        room.height())
        << room.width() << "x" << room.height();
    EXPECT_GE(fitted.pixelSize(), largest_fitting(base, 30, overflow) - 1)
        << room.width() << "x" << room.height();
  }
}

using PlayTextSizesTest = PlayFixture;

// The pixel sizes of the texts the screen shows.
std::set<int> shown_text_sizes(QWidget* screen) {
  std::set<int> sizes;
  for (const QLabel* label : screen->findChildren<QLabel*>()) {
    // Visibility is asked relative to the screen, so texts under a hidden parent are left out.
    // Empty ones draw nothing, and their font size says nothing about the screen.
    if (label->isVisibleTo(screen) && !label->text().isEmpty())
      sizes.insert(label->font().pixelSize());
  }
  for (const QAbstractButton* button : screen->findChildren<QAbstractButton*>()) {
    if (button->isVisibleTo(screen) && !button->text().isEmpty())
      sizes.insert(button->font().pixelSize());
  }
  return sizes;
}

// Every size on the first screen is a font engine loaded before its first frame: its texts are
// either the labels' size or the counters'.
TEST_F(PlayTextSizesTest, TheTableShowsItsTextsInTwoSizes) {
  const QStringList decks = {"lantern", "anchor", "hourglass", "crown",   "feather",
                             "compass", "owl",    "lotus",     "serpent", "monsters"};
  for (const QSize size : {play::DESIGN_SIZE, QSize(1280, 800), QSize(2560, 1440)}) {
    window_.resize(size);
    for (const int count : {4, 10}) {
      // With a count of 4 only the first four names are passed, with 10 the whole list.
      window_.set_deck_list(decks.mid(0, count), char_data_);
      window_.set_active_deck(QStringLiteral("lantern"), char_data_.get_texture("lantern"));
      QApplication::processEvents();
      const PlayLayout layout(window_.size(), false);
      // Comparing whole sets also catches a single caption that shrank, since it would add a third
      // size.
      EXPECT_EQ(shown_text_sizes(&window_),
                (std::set<int>{layout.label_font(), layout.counter_font()}))
          << size.width() << "x" << size.height() << ", " << count << " decks";
    }
  }
}

// A caption that must shrink takes its neighbour of the same kind with it, so the pair reads
// evenly; each still fits inside its rim.
TEST_F(PlayTextSizesTest, NamesAndThePairUnderTheDiscardsShrinkTogether) {
  window_.resize(play::DESIGN_SIZE);
  window_.set_deck_list({"lantern", "anchor", "hourglass", "crown", "feather"}, char_data_);
  QApplication::processEvents();
  auto* older = element<QPushButton>("DiscardPush");
  auto* newer = element<QPushButton>("DiscardPull");
  older->setText(QStringLiteral("Frühere Karten"));
  // Resizing to the size the window already has would send no resize event, so one extra pixel
  // makes the layout run again with the longer text.
  window_.resize(play::DESIGN_SIZE + QSize(1, 0));
  QApplication::processEvents();
  EXPECT_EQ(older->font().pixelSize(), newer->font().pixelSize());
  // Equal sizes alone would also hold if neither caption had shrunk. Only the other button's text
  // was changed, so this one must have followed it below the normal label size.
  EXPECT_LT(newer->font().pixelSize(), PlayLayout(window_.size(), false).label_font());
  for (const QPushButton* button : {older, newer})
    EXPECT_LE(button->fontMetrics().horizontalAdvance(button->text()), button->width() - 10);

  element<DeckIconGrid>("DeckIconGrid")
      ->set_names({"Lantern", "Anchor", "Laternenwacht", "Crown", "Feather"}, 5);
  std::set<int> name_sizes;
  for (const QLabel* name : window_.findChildren<QLabel*>("DeckBarName")) {
    // The search by object name also finds labels that are hidden, whose size need not match the
    // row on show.
    if (!name->isVisibleTo(&window_)) continue;
    name_sizes.insert(name->font().pixelSize());
    EXPECT_LE(name->fontMetrics().horizontalAdvance(name->text()), name->width())
        << name->text().toStdString();
  }
  EXPECT_EQ(name_sizes.size(), 1u);
  EXPECT_LT(*name_sizes.begin(), PlayLayout(window_.size(), false).label_font());
}

}  // namespace
