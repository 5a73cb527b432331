#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

namespace platform {

// Every folder the application images may live in, in the order they are tried. Kept apart
// from the process so tests can choose each of them.
struct AssetPlaces {
  std::optional<std::string> asset_dir;                 // $BREVASK_ASSET_DIR
  std::optional<std::filesystem::path> executable_dir;  // where the running program lies
  std::optional<std::string> xdg_data_dirs;             // $XDG_DATA_DIRS
  std::optional<std::filesystem::path> build_dir;       // the images the build drew

  // The build's own images are a place only for programs inside the build tree.
  static AssetPlaces of_this_process();
  // The images of the build tree a program lies in, found from the program's folder, so that no
  // build path is compiled into the program; none for a program outside a build tree.
  static std::optional<std::filesystem::path> build_images_near(
      const std::filesystem::path& executable_dir);
  std::vector<std::filesystem::path> candidates() const;
};

// Where the images were looked for, and what was found. A folder names its images in a
// manifest, so a half-copied or half-removed folder is noticed at start-up, not as blank cards.
struct AssetSearch {
  static constexpr const char* MANIFEST = "images.list";
  enum class Outcome { complete, incomplete, not_found };

  Outcome outcome = Outcome::not_found;
  std::filesystem::path folder;              // the folder in use; empty when none was found
  std::vector<std::filesystem::path> tried;  // every folder looked at, in order
  std::vector<std::string> missing;          // images the manifest names that are not there
  std::size_t expected = 0;                  // how many images the manifest names
  bool has_manifest = false;                 // a folder without one cannot say what it lacks
  std::unordered_set<std::string> listing;   // the files of the folder in use, when searched

  // $BREVASK_ASSET_DIR, when set, is the only folder, used even when incomplete: it was
  // chosen on purpose. Otherwise the first complete folder wins, else the first incomplete one.
  static AssetSearch run(const AssetPlaces& places);
  // What to tell the player on the console, or nothing when the images are complete.
  std::optional<std::string> problem() const;
};

}  // namespace platform
