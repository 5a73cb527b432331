#include "ui/asset_notice.h"

#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include "platform/asset_search.h"

namespace {

using platform::AssetSearch;

AssetSearch search_of(AssetSearch::Outcome outcome) {
  AssetSearch search;
  search.outcome = outcome;
  search.tried = {"/own/images", "/usr/share/brevask/images"};
  if (outcome != AssetSearch::Outcome::not_found) search.folder = "/usr/share/brevask/images";
  search.missing = {"plus1_card.png"};
  return search;
}

class AssetNoticeTest : public ::testing::Test {
 protected:
  AssetNoticeTest() : notice(new AssetNotice(&window)) {
    window.resize(1280, 800);
    window.show();
  }

  QWidget window;
  AssetNotice* notice;
};

TEST_F(AssetNoticeTest, MissingImagesAreShownWithTheFoldersTried) {
  notice->set_search(search_of(AssetSearch::Outcome::not_found));
  notice->place_in(window.rect());
  EXPECT_TRUE(notice->isVisible());
  EXPECT_TRUE(notice->text().contains(QStringLiteral("/own/images")));
  EXPECT_TRUE(notice->text().contains(QStringLiteral("/usr/share/brevask/images")));
  EXPECT_TRUE(window.rect().contains(notice->geometry()));
  EXPECT_FALSE(notice->accessibleName().isEmpty());
}

TEST_F(AssetNoticeTest, AnIncompleteFolderIsNamedAndATapPutsTheNoticeAway) {
  notice->set_search(search_of(AssetSearch::Outcome::incomplete));
  ASSERT_TRUE(notice->isVisible());
  EXPECT_TRUE(notice->text().contains(QStringLiteral("/usr/share/brevask/images")));
  QTest::mouseClick(notice, Qt::LeftButton);
  EXPECT_FALSE(notice->isVisible());
}

TEST_F(AssetNoticeTest, CompleteImagesShowNothing) {
  notice->set_search(search_of(AssetSearch::Outcome::complete));
  EXPECT_FALSE(notice->isVisible());
}

}  // namespace
