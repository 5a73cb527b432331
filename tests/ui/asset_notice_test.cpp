/*
 * Feeds one notice the three outcomes of an asset search, built by search_of, and reads back
 * whether it shows and what it says. The fixture shows the window before each test, because a
 * child of a hidden window never counts as visible.
 */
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
  // A search that found nothing keeps the default folder, while the folders tried and the missing
  // image are filled in for every outcome, complete included.
  if (outcome != AssetSearch::Outcome::not_found) search.folder = "/usr/share/brevask/images";
  search.missing = {"plus1_card.png"};
  return search;
}

class AssetNoticeTest : public ::testing::Test {
 protected:
  AssetNoticeTest() : notice_(new AssetNotice(&window_)) {
    window_.resize(1280, 800);
    window_.show();
  }

  QWidget window_;
  AssetNotice* notice_;
};

TEST_F(AssetNoticeTest, MissingImagesAreShownWithTheFoldersTried) {
  notice_->set_search(search_of(AssetSearch::Outcome::not_found));
  notice_->place_in(window_.rect());
  EXPECT_TRUE(notice_->isVisible());
  EXPECT_TRUE(notice_->text().contains(QStringLiteral("/own/images")));
  EXPECT_TRUE(notice_->text().contains(QStringLiteral("/usr/share/brevask/images")));
  EXPECT_TRUE(window_.rect().contains(notice_->geometry()));
  EXPECT_FALSE(notice_->accessibleName().isEmpty());
}

TEST_F(AssetNoticeTest, AnIncompleteFolderIsNamedAndATapPutsTheNoticeAway) {
  notice_->set_search(search_of(AssetSearch::Outcome::incomplete));
  ASSERT_TRUE(notice_->isVisible());
  EXPECT_TRUE(notice_->text().contains(QStringLiteral("/usr/share/brevask/images")));
  // With no position given, the click lands in the middle of the notice.
  QTest::mouseClick(notice_, Qt::LeftButton);
  EXPECT_FALSE(notice_->isVisible());
}

TEST_F(AssetNoticeTest, CompleteImagesShowNothing) {
  notice_->set_search(search_of(AssetSearch::Outcome::complete));
  EXPECT_FALSE(notice_->isVisible());
}

}  // namespace
