/*
 * Picks the folder the application images come from and words the complaint when none is whole.
 * The environment and the program's own location give an ordered list of candidates; each is
 * compared with its own manifest until one lacks nothing, while the first flawed one is kept as a
 * fallback. A folder set through the environment ends the search at once, whatever its state. The
 * result carries the listing read on the way, and the complaint is built from that result alone.
 */
#include "platform/asset_search.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/assets.h"

namespace platform {

namespace {

namespace fs = std::filesystem;

constexpr const char* DEFAULT_XDG_DATA_DIRS = "/usr/local/share:/usr/share";
constexpr std::size_t MISSING_NAMED_AT_MOST = 5;

// An empty variable counts as unset; otherwise an empty BREVASK_ASSET_DIR would become the only
// folder tried.
std::optional<std::string> env_text(const char* variable) {
  const char* value = std::getenv(variable);
  if (value == nullptr || *value == '\0') return std::nullopt;
  return std::string(value);
}

fs::path images_below(const fs::path& share) {
  return share / "brevask" / "images";
}

// The programs of a build tree lie at most this deep below its top (tests/ui/..., app/).
constexpr int BUILD_TREE_DEPTH = 3;
constexpr const char* BUILD_TREE_MARK = "CMakeCache.txt";
constexpr const char* BUILD_IMAGES = "assets/images";

struct FolderCheck {
  bool exists = false;
  bool has_manifest = false;
  std::vector<std::string> missing;
  std::size_t expected = 0;
  std::unordered_set<std::string> present;
};

// A folder without a manifest counts as incomplete: nothing says which images it should hold.
FolderCheck check_folder(const fs::path& folder) {
  FolderCheck check;
  std::error_code error;
  // With an error code passed in, a folder that cannot be examined reads as absent instead of
  // throwing.
  check.exists = fs::is_directory(folder, error);
  if (!check.exists) return check;
  std::ifstream manifest(folder / AssetSearch::MANIFEST);
  if (!manifest) {
    // The manifest's own name goes into the list, so an empty list is the sole test of
    // completeness for a folder that exists.
    check.missing.push_back(AssetSearch::MANIFEST);
    return check;
  }
  check.has_manifest = true;
  // A packed image is listed under its plain name too, so the manifest line fire.png is met by
  // fire.png.brvp alone.
  check.present = Assets::files_in(folder);
  for (std::string name; std::getline(manifest, name);) {
    if (name.empty()) continue;
    ++check.expected;
    if (!check.present.contains(name)) check.missing.push_back(name);
  }
  return check;
}

AssetSearch found(AssetSearch search, const fs::path& folder, FolderCheck check) {
  search.folder = folder;
  search.outcome =
      check.missing.empty() ? AssetSearch::Outcome::complete : AssetSearch::Outcome::incomplete;
  search.missing = std::move(check.missing);
  search.expected = check.expected;
  search.has_manifest = check.has_manifest;
  search.listing = std::move(check.present);
  return search;
}

}  // namespace

AssetPlaces AssetPlaces::of_this_process() {
  AssetPlaces places;
  places.asset_dir = env_text("BREVASK_ASSET_DIR");
  std::error_code error;
  const fs::path executable = fs::read_symlink("/proc/self/exe", error);
  // When the link cannot be read, the program's folder stays unset, and with it the build folder
  // below, so both drop out of the candidates.
  if (!error) places.executable_dir = executable.parent_path();
  places.xdg_data_dirs = env_text("XDG_DATA_DIRS");
  if (places.executable_dir) places.build_dir = build_images_near(*places.executable_dir);
  return places;
}

std::optional<fs::path> AssetPlaces::build_images_near(const fs::path& executable_dir) {
  fs::path folder = executable_dir.lexically_normal();
  // The start folder counts as step 0, so a depth of 3 checks up to four folders: from
  // /b/tests/ui/x these are /b/tests/ui/x, /b/tests/ui, /b/tests and /b.
  for (int up = 0; up <= BUILD_TREE_DEPTH && !folder.empty(); ++up) {
    std::error_code error;
    if (fs::is_regular_file(folder / BUILD_TREE_MARK, error) &&
        fs::is_directory(folder / BUILD_IMAGES, error))
      return folder / BUILD_IMAGES;
    // The parent of the root is the root itself, so climbing further would only check it again.
    if (folder == folder.root_path()) break;
    folder = folder.parent_path();
  }
  return std::nullopt;
}

std::vector<fs::path> AssetPlaces::candidates() const {
  std::vector<fs::path> folders;
  if (asset_dir) folders.push_back(fs::absolute(*asset_dir));
  // A program in /opt/x/bin gives /opt/x/share/brevask/images; the ".." is resolved in the text
  // alone, without following links.
  if (executable_dir)
    folders.push_back(images_below(*executable_dir / ".." / "share").lexically_normal());
  // The base-directory rules ignore relative entries, which would depend on the working folder.
  std::istringstream dirs(xdg_data_dirs.value_or(DEFAULT_XDG_DATA_DIRS));
  // An empty entry, as between two colons, is not absolute and is dropped as well.
  for (std::string dir; std::getline(dirs, dir, ':');) {
    if (fs::path(dir).is_absolute()) folders.push_back(images_below(dir).lexically_normal());
  }
  if (build_dir) folders.push_back(*build_dir);
  return folders;
}

AssetSearch AssetSearch::run(const AssetPlaces& places) {
  AssetSearch search;
  std::optional<std::pair<fs::path, FolderCheck>> first_incomplete;
  for (const fs::path& folder : places.candidates()) {
    search.tried.push_back(folder);
    FolderCheck check = check_folder(folder);
    // A folder chosen on purpose is the only one: falling back would hide a mistyped name.
    if (places.asset_dir || (check.exists && check.missing.empty())) {
      // The outcome is still not_found here, and the list of tried folders holds just the chosen
      // one.
      if (!check.exists) return search;
      return found(std::move(search), folder, std::move(check));
    }
    // The check is moved only when it is stored, so later incomplete folders never replace the
    // first.
    if (check.exists && !first_incomplete) first_incomplete.emplace(folder, std::move(check));
  }
  if (first_incomplete)
    return found(std::move(search), first_incomplete->first, std::move(first_incomplete->second));
  return search;
}

std::optional<std::string> AssetSearch::problem() const {
  if (outcome == Outcome::complete) return std::nullopt;
  std::string text;
  if (outcome == Outcome::not_found) {
    text = "no folder of application images was found, so cards show no pictures.\n";
  } else if (!has_manifest) {
    text = "the folder " + folder.string() + " has no " + MANIFEST +
           ", so it is not a complete folder of application images.\n";
  } else {
    text = "the application images in " + folder.string() + " are incomplete: missing ";
    // With seven images missing, five are named and the text ends in "and 2 more".
    for (std::size_t i = 0; i < missing.size() && i < MISSING_NAMED_AT_MOST; ++i)
      text += (i > 0 ? ", " : "") + missing[i];
    if (missing.size() > MISSING_NAMED_AT_MOST)
      text += " and " + std::to_string(missing.size() - MISSING_NAMED_AT_MOST) + " more";
    text += ".\n";
  }
  text += "Folders tried, in order:\n";
  for (const fs::path& place : tried) text += "  " + place.string() + "\n";
  text += "Reinstall Brevask, or set BREVASK_ASSET_DIR to a folder of its images.";
  return text;
}

}  // namespace platform
