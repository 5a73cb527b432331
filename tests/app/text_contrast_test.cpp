// What a player reads, as drawn: every caption and label of every screen against the ground it
// is drawn on, in the normal look and in the high-contrast one. Measured on the window's own
// pixels, so a sheet, a palette or a painted control that loses the theme's colours fails too.

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QImage>
#include <QLabel>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "app/view_state.h"
#include "model/contrast_ratio.h"
#include "tests/app/keyboard_fixture.h"
#include "ui/dialogs/help_window.h"
#include "ui/theme.h"

namespace {

struct Look {
  const char* name;
  bool high_contrast;
  double least_ratio;
};

constexpr Look LOOKS[] = {
    {"Normal", false, contrast::NORMAL_TEXT},
    {"HighContrast", true, contrast::HIGH_TEXT},
};

void PrintTo(const Look& look, std::ostream* out) {
  *out << look.name;
}

struct ContrastCase {
  ScreenCase screen;
  Look look;
};

void PrintTo(const ContrastCase& param, std::ostream* out) {
  *out << param.screen.screen << " " << param.look.name;
}

// The screens of the table's history as well.
std::vector<ContrastCase> every_screen_in_every_look() {
  std::vector<ScreenCase> screens(std::begin(EVERY_SCREEN), std::end(EVERY_SCREEN));
  screens.push_back({"HistoryWindow"});
  screens.push_back({"DrawLogWindow"});
  std::vector<ContrastCase> cases;
  for (const ScreenCase& screen : screens) {
    for (const Look& look : LOOKS) cases.push_back({screen, look});
  }
  return cases;
}

struct Reading {
  std::string widget;
  std::string text;
  double ratio;
};

// A list's or a table's cells are no widgets: its viewport stands for them all.
QString caption_of(const QWidget* widget) {
  if (const auto* label = qobject_cast<const QLabel*>(widget)) return label->text();
  if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) return button->text();
  if (const auto* view = qobject_cast<const QAbstractItemView*>(widget->parentWidget())) {
    if (widget == view->viewport() && view->model()->rowCount() > 0)
      return view->model()->index(0, 0).data().toString();
  }
  return {};
}

// The most common colour of the area is its ground, and the colour farthest from it its text:
// glyphs are thin beside the ground around them, and at least their stems take the full colour.
double drawn_contrast(const QImage& shot, const QRect& area) {
  std::map<QRgb, int> counts;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) ++counts[shot.pixel(x, y) | 0xff000000u];
  }
  QRgb ground = 0;
  int most = 0;
  for (const auto& [colour, count] : counts) {
    if (count > most) std::tie(ground, most) = std::tie(colour, count);
  }
  double best = 1.0;
  for (const auto& [colour, count] : counts) best = std::max(best, contrast::ratio(colour, ground));
  return best;
}

// The part of a text widget where its text stands: a button's rim and rounded corners left out.
QRect text_area(const QWidget* widget, const QWidget* window) {
  QRect area = widget->visibleRegion().boundingRect();
  if (qobject_cast<const QAbstractButton*>(widget) != nullptr) area.adjust(10, 4, -10, -4);
  area.translate(widget->mapTo(window, QPoint(0, 0)));
  return area.intersected(window->rect());
}

// Measures the texts in view; a test says which look it expects.
class ReadableTextFixture : public KeyboardFixture {
 protected:
  void TearDown() override {
    window_.reset();
    theme::set_high_contrast(false);
  }

  // Every text in view on `owner`, with its contrast as drawn.
  std::vector<Reading> readings(const QWidget* owner) {
    run_frames(1.0);
    const QImage shot = window_->grab().toImage().convertToFormat(QImage::Format_RGB32);
    std::vector<Reading> found;
    for (const QWidget* widget : owner->findChildren<QWidget*>()) {
      const QString caption = caption_of(widget);
      if (caption.trimmed().isEmpty() || !widget->isVisible()) continue;
      const QRect area = text_area(widget, window_.get());
      if (area.width() < 4 || area.height() < 4) continue;
      found.push_back({widget->objectName().toStdString(), caption.left(40).toStdString(),
                       drawn_contrast(shot, area)});
    }
    return found;
  }

  static void expect_readable(const std::vector<Reading>& found, const Look& look) {
    ASSERT_FALSE(found.empty());
    for (const Reading& reading : found) {
      EXPECT_GE(reading.ratio, look.least_ratio)
          << reading.widget << " \"" << reading.text << "\" reads at " << reading.ratio << ":1";
    }
  }
};

// Each screen opened in a look stored before the start.
class TextContrastTest : public ReadableTextFixture,
                         public ::testing::WithParamInterface<ContrastCase> {
 protected:
  void SetUp() override {
    ViewState::change([](ViewState& view) { view.high_contrast = look().high_contrast; });
  }

  static const Look& look() { return GetParam().look; }
  static const char* screen_name() { return GetParam().screen.screen; }
};

TEST_P(TextContrastTest, EveryTextReadsOnItsGround) {
  launch_for(GetParam().screen.table);
  open_screen(screen_name());
  ASSERT_EQ(theme::high_contrast(), look().high_contrast);
  expect_readable(readings(screen(screen_name())), look());
}

INSTANTIATE_TEST_SUITE_P(Screens, TextContrastTest,
                         ::testing::ValuesIn(every_screen_in_every_look()), [](const auto& info) {
                           return std::string(info.param.screen.screen) + info.param.look.name;
                         });

// What the screens above do not show: the first run's invitation, the odds strip over the table,
// the full odds table.
class OverlayContrastTest : public ReadableTextFixture, public ::testing::WithParamInterface<Look> {
 protected:
  void SetUp() override {
    ViewState::change([](ViewState& view) { view.high_contrast = GetParam().high_contrast; });
  }
};

TEST_P(OverlayContrastTest, TheFirstRunInvitationReads) {
  launch();
  QWidget* invitation = screen("PlayWindow")->findChild<QWidget*>("FirstRunInvitation");
  ASSERT_NE(invitation, nullptr);
  ASSERT_TRUE(invitation->isVisible());
  expect_readable(readings(invitation), GetParam());
}

TEST_P(OverlayContrastTest, TheOddsStripReads) {
  launch_at_table();
  press("PlayWindow", "OddsButton");
  expect_readable(readings(screen("PlayWindow")->findChild<QWidget*>("OddsStrip")), GetParam());
}

TEST_P(OverlayContrastTest, TheOddsTableReads) {
  launch_at_table();
  open_screen("OddsTableWindow");
  expect_readable(readings(screen("OddsTableWindow")), GetParam());
}

INSTANTIATE_TEST_SUITE_P(Looks, OverlayContrastTest, ::testing::ValuesIn(LOOKS),
                         [](const auto& info) { return std::string(info.param.name); });

using ThemeSwitchTest = ReadableTextFixture;

QColor table_pixel(QWidget* play_screen) {
  return play_screen->grab().toImage().pixelColor(2, play_screen->height() / 2);
}

// Switched on the help, the look changes at once on what is already shown, the help's own
// panel and the table beneath it alike; it is kept in the view file only and read at the next
// start, and switching it off gives the normal look back.
TEST_F(ThemeSwitchTest, HighContrastAppliesAtOnceAndIsRemembered) {
  launch_at_table();
  const std::string settings = file_text("brevask.cfg");
  type(Qt::Key_F1);
  auto* help = window_->findChild<HelpWindow*>();
  auto* toggle = help->findChild<QAbstractButton*>(QStringLiteral("HighContrast"));
  ASSERT_NE(toggle, nullptr);
  EXPECT_FALSE(toggle->isChecked());
  expect_readable(readings(help), LOOKS[0]);
  QTest::mouseClick(toggle, Qt::LeftButton);
  EXPECT_EQ(read_json("brevask_view.cfg")["View"]["high_contrast"], true);
  EXPECT_EQ(file_text("brevask.cfg"), settings);
  expect_readable(readings(help), LOOKS[1]);
  EXPECT_EQ(table_pixel(screen("PlayWindow")), QColor(theme::HIGH_CONTRAST_COLOURS.table));

  window_.reset();
  theme::set_high_contrast(false);
  launch();
  EXPECT_TRUE(theme::high_contrast());
  EXPECT_EQ(table_pixel(screen("PlayWindow")), QColor(theme::HIGH_CONTRAST_COLOURS.table));
  type(Qt::Key_F1);
  toggle = window_->findChild<HelpWindow*>()->findChild<QAbstractButton*>("HighContrast");
  EXPECT_TRUE(toggle->isChecked());
  QTest::mouseClick(toggle, Qt::LeftButton);
  EXPECT_EQ(read_json("brevask_view.cfg")["View"]["high_contrast"], false);
  EXPECT_EQ(table_pixel(screen("PlayWindow")), QColor(theme::NORMAL_COLOURS.table));
}

}  // namespace
