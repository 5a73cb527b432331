/*
 * Checks how the image folder is chosen and listed. AssetPlaces turns its settings into an ordered
 * list of folders, and AssetSearch::run goes through them, holds each against its manifest and
 * stops at the first complete one; failing that, it settles for the first incomplete one or
 * reports that none was found. Assets then answers which images a folder offers. The tests build
 * small folder trees under the temporary directory, named after the process id so that runs side
 * by side do not meet, and remove them afterwards.
 */
#include "platform/asset_search.h"
#include "platform/assets.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <unordered_set>
#include <vector>

#include <unistd.h>

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;
using platform::AssetPlaces;
using platform::AssetSearch;

TEST(AssetPlacesTest, OwnFolderThenBesideTheProgramThenXdgThenTheBuild) {
  AssetPlaces places;
  places.asset_dir = "/own/images";
  places.executable_dir = "/opt/brevask/bin";
  // The list is split at colons. The relative entry and the empty one between the two colons are
  // dropped, and the slash after /usr/share makes no difference.
  places.xdg_data_dirs = "/usr/share/:relative/share::/srv/share";
  places.build_dir = "/build/assets/images";
  EXPECT_EQ(places.candidates(),
            (std::vector<fs::path>{"/own/images", "/opt/brevask/share/brevask/images",
                                   "/usr/share/brevask/images", "/srv/share/brevask/images",
                                   "/build/assets/images"}));

  places.asset_dir.reset();
  places.executable_dir.reset();
  // Without the variable, /usr/local/share and /usr/share take its place, in that order. The build
  // folder still comes last.
  places.xdg_data_dirs.reset();
  EXPECT_EQ(places.candidates(),
            (std::vector<fs::path>{"/usr/local/share/brevask/images", "/usr/share/brevask/images",
                                   "/build/assets/images"}));
}

// This test program lies in the build tree, so it may fall back to the build's images; an
// installed copy, outside it, never reads a build folder.
TEST(AssetPlacesTest, OnlyProgramsOfTheBuildTreeLookInIt) {
  EXPECT_TRUE(AssetPlaces::of_this_process().build_dir.has_value());
}

// The build tree is found from the program's own folder: its top holds CMake's cache and the
// drawn images, a few folders up at most.
TEST(AssetPlacesTest, TheBuildTreeIsFoundAboveTheProgram) {
  const fs::path root =
      fs::temp_directory_path() / ("brevask_build_near_" + std::to_string(::getpid()));
  // Clears what an earlier run with the same process id may have left behind.
  fs::remove_all(root);
  fs::create_directories(root / "tree/assets/images");
  fs::create_directories(root / "tree/tests/ui/deep/deeper");
  fs::create_directories(root / "no_cache/assets/images");
  fs::create_directories(root / "no_images/app");
  // An empty file is enough, since the cache file counts by being there and not by its content.
  std::ofstream(root / "tree/CMakeCache.txt") << "";
  std::ofstream(root / "no_images/CMakeCache.txt") << "";
  EXPECT_EQ(AssetPlaces::build_images_near(root / "tree/app"), root / "tree/assets/images");
  EXPECT_EQ(AssetPlaces::build_images_near(root / "tree/tests/ui/"), root / "tree/assets/images");
  // The climb is limited: tests/ui, two folders below the top, finds the tree, but this folder,
  // four below it, does not.
  EXPECT_EQ(AssetPlaces::build_images_near(root / "tree/tests/ui/deep/deeper"), std::nullopt);
  // Each of these two trees has one of the marks and lacks the other; both are needed.
  EXPECT_EQ(AssetPlaces::build_images_near(root / "no_cache/app"), std::nullopt);
  EXPECT_EQ(AssetPlaces::build_images_near(root / "no_images/app"), std::nullopt);
  EXPECT_EQ(AssetPlaces::build_images_near("/usr/games"), std::nullopt);
  fs::remove_all(root);
}

// Four image folders under one temporary root, each with a manifest of two images.
class AssetSearchTest : public ::testing::Test {
 protected:
  AssetSearchTest() {
    root_ = fs::temp_directory_path() / ("brevask_asset_search_" + std::to_string(::getpid()));
    fs::remove_all(root_);
    places_.asset_dir.reset();
    // The installed images are looked for in ../share beside the program's folder, so prefix/bin
    // leads to the path that installed() returns.
    places_.executable_dir = root_ / "prefix" / "bin";
    places_.xdg_data_dirs = (root_ / "xdg1").string() + ":" + (root_ / "xdg2").string();
    // Together the settings give four candidates in this order: installed, xdg1, xdg2, build. None
    // of them exists until a test makes it.
    places_.build_dir = root_ / "build";
  }
  ~AssetSearchTest() override { fs::remove_all(root_); }

  fs::path installed() const { return root_ / "prefix/share/brevask/images"; }
  fs::path xdg(int n) const { return root_ / ("xdg" + std::to_string(n)) / "brevask/images"; }
  fs::path build() const { return root_ / "build"; }

  // The manifest always names both images, while only the files in present are created. Whatever
  // is left out of present is therefore what the search should report as missing.
  static void make_folder(const fs::path& folder, const std::vector<std::string>& present) {
    fs::create_directories(folder);
    std::ofstream(folder / AssetSearch::MANIFEST) << "plus1_card.png\nwh_lantern.png\n";
    for (const std::string& name : present) std::ofstream(folder / name) << "png";
  }
  static void make_complete(const fs::path& folder) {
    make_folder(folder, {"plus1_card.png", "wh_lantern.png"});
  }

  fs::path root_;
  AssetPlaces places_;
};

TEST_F(AssetSearchTest, TheFirstCompleteFolderWinsOverEarlierIncompleteOnes) {
  make_folder(installed(), {"plus1_card.png"});
  make_complete(xdg(2));
  make_complete(build());
  const AssetSearch search = AssetSearch::run(places_);
  EXPECT_EQ(search.outcome, AssetSearch::Outcome::complete);
  EXPECT_EQ(search.folder, xdg(2));
  // A folder that does not exist, here xdg1, is still recorded as tried. The search stops at the
  // first complete folder, so the build folder is not in the list.
  EXPECT_EQ(search.tried, (std::vector<fs::path>{installed(), xdg(1), xdg(2)}));
  EXPECT_EQ(search.problem(), std::nullopt);
  // The listing handed on to start-up is the chosen folder's, not an earlier one's.
  EXPECT_EQ(search.listing, (std::unordered_set<std::string>{AssetSearch::MANIFEST,
                                                             "plus1_card.png", "wh_lantern.png"}));
}

TEST_F(AssetSearchTest, AnInstalledCopyComesBeforeTheBuild) {
  make_complete(installed());
  make_complete(build());
  EXPECT_EQ(AssetSearch::run(places_).folder, installed());
}

TEST_F(AssetSearchTest, WithNoCompleteFolderTheFirstIncompleteOneIsUsedAndNamed) {
  make_folder(xdg(1), {"wh_lantern.png"});
  make_folder(build(), {});
  const AssetSearch search = AssetSearch::run(places_);
  EXPECT_EQ(search.outcome, AssetSearch::Outcome::incomplete);
  // Both folders are incomplete, and the earlier one in the search order is used.
  EXPECT_EQ(search.folder, xdg(1));
  EXPECT_EQ(search.missing, std::vector<std::string>{"plus1_card.png"});
  EXPECT_EQ(search.listing,
            (std::unordered_set<std::string>{AssetSearch::MANIFEST, "wh_lantern.png"}));
  // Counts the images named in the manifest; the manifest itself appears in the listing but is not
  // part of this number.
  EXPECT_EQ(search.expected, 2u);
  EXPECT_TRUE(search.has_manifest);
  const std::string problem = search.problem().value_or("");
  EXPECT_NE(problem.find("incomplete"), std::string::npos) << problem;
  EXPECT_NE(problem.find("plus1_card.png"), std::string::npos) << problem;
  // The message also names a folder that was tried and not chosen.
  EXPECT_NE(problem.find(build().string()), std::string::npos) << problem;
}

// An image alone proves nothing without the list to hold it against, so the folder counts as
// incomplete and the message names the manifest.
TEST_F(AssetSearchTest, AFolderWithoutItsManifestIsIncomplete) {
  fs::create_directories(build());
  std::ofstream(build() / "plus1_card.png") << "png";
  const AssetSearch search = AssetSearch::run(places_);
  EXPECT_EQ(search.outcome, AssetSearch::Outcome::incomplete);
  EXPECT_FALSE(search.has_manifest);
  EXPECT_NE(search.problem().value_or("").find(AssetSearch::MANIFEST), std::string::npos);
}

TEST_F(AssetSearchTest, TheOwnFolderIsUsedEvenWhenIncomplete) {
  // Once this folder is set, the search looks nowhere else, although candidates() still lists the
  // other places after it. The complete build folder is passed over both here and in the next
  // test.
  places_.asset_dir = (root_ / "own").string();
  make_folder(root_ / "own", {});
  make_complete(build());
  const AssetSearch search = AssetSearch::run(places_);
  EXPECT_EQ(search.folder, root_ / "own");
  EXPECT_EQ(search.outcome, AssetSearch::Outcome::incomplete);
  EXPECT_EQ(search.missing.size(), 2u);
}

TEST_F(AssetSearchTest, AnOwnFolderThatIsNotThereIsNotFoundEvenWithOthersComplete) {
  places_.asset_dir = (root_ / "own").string();
  make_complete(build());
  const AssetSearch search = AssetSearch::run(places_);
  EXPECT_EQ(search.outcome, AssetSearch::Outcome::not_found);
  EXPECT_EQ(search.tried, std::vector<fs::path>{root_ / "own"});
}

TEST_F(AssetSearchTest, NothingFoundNamesEveryFolderTried) {
  const AssetSearch search = AssetSearch::run(places_);
  EXPECT_EQ(search.outcome, AssetSearch::Outcome::not_found);
  EXPECT_TRUE(search.folder.empty());
  // The two XDG folders, the installed one and the build one. The message must also name the
  // variable with which a player can set a folder.
  ASSERT_EQ(search.tried.size(), 4u);
  const std::string problem = search.problem().value_or("");
  for (const fs::path& folder : search.tried)
    EXPECT_NE(problem.find(folder.string()), std::string::npos) << folder;
  EXPECT_NE(problem.find("BREVASK_ASSET_DIR"), std::string::npos);
}

}  // namespace

namespace {

// A packed image stands for the image it was made from, so models that name "fire.png" find it
// in a folder that holds only the packed files; the halved twin names nothing of its own.
TEST(AssetsListingTest, APackedImageIsListedUnderItsOwnName) {
  const fs::path folder =
      fs::temp_directory_path() / ("brevask_assets_listing_" + std::to_string(::getpid()));
  fs::remove_all(folder);
  fs::create_directories(folder);
  // Only fire.png.brvp adds a name, "fire.png". The ice image has just its half file, so "ice.png"
  // must not appear, and wind.png is listed as it is.
  for (const char* name : {"fire.png.brvp", "fire.png.half.brvp", "ice.png.half.brvp", "wind.png"})
    std::ofstream(folder / name) << "x";
  const std::unordered_set<std::string> names = platform::Assets::files_in(folder);
  EXPECT_EQ(names,
            (std::unordered_set<std::string>{"fire.png", "fire.png.brvp", "fire.png.half.brvp",
                                             "ice.png.half.brvp", "wind.png"}));
  // The root is shared by the whole process, so it is kept here and put back before the folder is
  // deleted; otherwise later tests would look in a folder that is gone.
  const fs::path root_before = platform::Assets::root();
  platform::Assets::set_root(folder);
  EXPECT_TRUE(platform::Assets::exists("fire.png"));
  EXPECT_TRUE(platform::Assets::exists("wind.png"));
  EXPECT_FALSE(platform::Assets::exists("ice.png"));
  platform::Assets::set_root(root_before);
  fs::remove_all(folder);
}

}  // namespace
