#include "ui/screen.h"

#include <QLabel>
#include <QPushButton>
#include <memory>

#include <gtest/gtest.h>

#include "ui/theme.h"

namespace {

class SampleScreen : public Screen {
 public:
  SampleScreen() : button(new QPushButton(QStringLiteral("Go"), this)) {
    title->setObjectName(QStringLiteral("Title"));
    // The application's sheet gives every button its own least height; this rule must win.
    set_own_style(QStringLiteral("QPushButton { min-height: 90px; }"));
    // At the design size, where the sheets' sizes are their own.
    resize(ScreenScale::DESIGN_SIZE);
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

// Builds its one button in build(), as the application's screens do.
class BuildingScreen : public Screen {
 public:
  BuildingScreen() {
    resize(ScreenScale::DESIGN_SIZE);
    build_unless_deferred();
  }

  QPushButton* button() const { return findChild<QPushButton*>(QStringLiteral("Go")); }
  int builds = 0;

 protected:
  void build() override {
    ++builds;
    auto* go = new QPushButton(QStringLiteral("Go"), this);
    go->setObjectName(QStringLiteral("Go"));
  }
};

TEST(ScreenTest, BuildsAtOnceUnlessCreatedWhileBuildsAreDeferred) {
  const BuildingScreen direct;
  EXPECT_TRUE(direct.is_built());
  EXPECT_NE(direct.button(), nullptr);

  std::unique_ptr<BuildingScreen> deferred;
  {
    const Screen::DeferredBuilds deferring;
    deferred = std::make_unique<BuildingScreen>();
  }
  EXPECT_FALSE(deferred->is_built());
  EXPECT_EQ(deferred->button(), nullptr);
  // The deferral ends with its scope: a screen made afterwards builds at once again.
  EXPECT_TRUE(BuildingScreen().is_built());

  deferred->show();
  ASSERT_NE(deferred->button(), nullptr);
  EXPECT_TRUE(deferred->button()->isVisible());
  EXPECT_EQ(deferred->button()->font().pointSize(), theme::BODY_POINT_SIZE);
  deferred->hide();
  deferred->show();
  deferred->ensure_built();
  EXPECT_EQ(deferred->builds, 1);
}

}  // namespace
