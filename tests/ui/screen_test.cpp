#include "ui/screen.h"

#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

#include "ui/theme.h"

namespace {

class SampleScreen : public Screen {
 public:
  SampleScreen() : button(new QPushButton(QStringLiteral("Go"), this)) {
    title->setObjectName(QStringLiteral("Title"));
    // The application's sheet gives every button its own least height; this rule must win.
    set_own_style(QStringLiteral("QPushButton { min-height: 90px; }"));
    resize(400, 300);
  }

  QLabel* title = new QLabel(QStringLiteral("Sample"), this);
  QPushButton* button;
};

TEST(ScreenTest, TakesTheApplicationsStyleAndThenItsOwnOnlyWhenFirstShown) {
  SampleScreen screen;
  screen.button->ensurePolished();
  EXPECT_FALSE(screen.is_styled());
  EXPECT_TRUE(screen.styleSheet().isEmpty());
  EXPECT_NE(screen.title->font().pointSize(), theme::TITLE_POINT_SIZE);

  screen.show();
  EXPECT_TRUE(screen.is_styled());
  EXPECT_EQ(screen.title->font().pointSize(), theme::TITLE_POINT_SIZE);
  EXPECT_EQ(screen.button->font().pointSize(), theme::BODY_POINT_SIZE);
  EXPECT_GE(screen.button->height(), 90);

  screen.hide();
  screen.show();
  EXPECT_EQ(screen.title->font().pointSize(), theme::TITLE_POINT_SIZE);
}

}  // namespace
