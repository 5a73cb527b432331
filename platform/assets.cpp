#include "platform/assets.h"

#include <dirent.h>
#include <sys/stat.h>

#include <string>

#include "platform/diagnostics.h"

namespace platform {

namespace {

std::string summary(const AssetSearch& search) {
  std::string line = "images: ";
  switch (search.outcome) {
    case AssetSearch::Outcome::complete:
      line += "complete in " + search.folder.string();
      break;
    case AssetSearch::Outcome::incomplete:
      line += std::to_string(search.missing.size()) + " missing in " + search.folder.string();
      break;
    case AssetSearch::Outcome::not_found:
      line += "none found";
      break;
  }
  line += "; looked in";
  // Appended in two steps: g++ 12 at -O2 reports a false -Wrestrict on `" " + string`.
  for (const std::filesystem::path& folder : search.tried) {
    line += ' ';
    line += folder.string();
  }
  return line;
}

AssetSearch& process_search() {
  static AssetSearch search = [] {
    AssetSearch found = AssetSearch::run(AssetPlaces::of_this_process());
    Diagnostics::note(summary(found));
    return found;
  }();
  return search;
}

// With no folder found, the last folder tried stands in: it does not exist, so every image
// reads as absent rather than being looked for in the working folder.
std::filesystem::path& configured_root() {
  static std::filesystem::path root = [] {
    const AssetSearch& search = process_search();
    return search.folder.empty() ? search.tried.back() : search.folder;
  }();
  return root;
}

}  // namespace

std::filesystem::path Assets::root() {
  return configured_root();
}

void Assets::set_root(std::filesystem::path root) {
  configured_root() = std::move(root);
}

const AssetSearch& Assets::search() {
  return process_search();
}

bool Assets::exists(std::string_view name) {
  if (name.empty() || name.find('/') != std::string_view::npos) return false;
  std::error_code error;
  return std::filesystem::is_regular_file(path(name), error) ||
         std::filesystem::is_regular_file(path(std::string(name) + std::string(PACKED_SUFFIX)),
                                          error);
}

// Read with readdir, whose entries carry their type: the standard library's directory iterator
// builds a path object for every entry, which cost more than the lookups it replaces.
std::unordered_set<std::string> Assets::files_in(const std::filesystem::path& folder) {
  std::unordered_set<std::string> names;
  DIR* listing = ::opendir(folder.c_str());
  if (listing == nullptr) return names;
  while (const dirent* entry = ::readdir(listing)) {
    bool regular = entry->d_type == DT_REG;
    // Links, and entries of file systems that do not say their type, are looked at.
    if (entry->d_type == DT_LNK || entry->d_type == DT_UNKNOWN) {
      struct stat status {};
      regular =
          ::fstatat(::dirfd(listing), entry->d_name, &status, 0) == 0 && S_ISREG(status.st_mode);
    }
    if (!regular) continue;
    const std::string_view name = entry->d_name;
    names.emplace(name);
    if (name.ends_with(PACKED_SUFFIX) && !name.ends_with(HALVED_PACKED_SUFFIX))
      names.emplace(name.substr(0, name.size() - PACKED_SUFFIX.size()));
  }
  ::closedir(listing);
  return names;
}

// The search has just listed the folder it chose, so the first listing of that folder is the
// search's own and start-up reads the folder once; every later listing reads it afresh.
std::unordered_set<std::string> Assets::listing() {
  static bool search_listing_taken = false;
  AssetSearch& search = process_search();
  if (!search_listing_taken && configured_root() == search.folder) {
    search_listing_taken = true;
    return std::move(search.listing);
  }
  return files_in(configured_root());
}

std::filesystem::path Assets::path(std::string_view name) {
  return configured_root() / name;
}

std::filesystem::path Assets::translations_dir() {
  return (configured_root() / ".." / "translations").lexically_normal();
}

}  // namespace platform
