#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// Writes `text` to a temporary file beside `path`, syncs it and renames it over `path`, so that
// a crash leaves either the old or the new file. Creates the folder when needed.
bool write_atomically(const std::filesystem::path& path, const std::string& text);

// Puts the folder's entries (files created, renamed or removed in it) on the disk.
void sync_folder(const std::filesystem::path& folder);

// The bytes of a file: none when there is no file of that name. False when a file is there but
// cannot be read, or is not a regular file.
bool read_file_bytes(const std::filesystem::path& path, std::optional<std::string>& bytes);

// What one file is to hold: its bytes, or none for no file at all.
struct FileContent {
  std::filesystem::path path;
  std::optional<std::string> bytes;
};

// One file of a replace_files(): the temporary file beside it that holds its new bytes, or an
// empty path for a file that goes.
struct Replacement {
  std::filesystem::path path;
  std::filesystem::path temporary;
};

// Told, once every new content is written and before the first rename, what is to be renamed;
// false stops the replacing with every file as it was. It is to put a record of the renamings on
// the disk (its sync shares the wait with the new contents'), from which finish_replacing()
// completes them after a kill or a power cut; the renames themselves are then not synced.
using BeforeRenames = std::function<bool(const std::vector<Replacement>&)>;

// Gives every file its content, or leaves them all as they were: every new content is first
// written and synced beside its file, and only when all of them are on the disk are they
// renamed over their files and the files to go removed. Should a rename or a removal still fail,
// the files already replaced get their old bytes back. `now`, when given, holds what each file of
// `wanted` holds now, in the same order, as the caller has just read it; else it is read here.
bool replace_files(const std::vector<FileContent>& wanted, std::vector<FileContent> now = {},
                   const BeforeRenames& before_renames = {});

// Completes a replace_files() that a kill or a crash cut short after its record was written:
// every temporary still there is renamed over its file, and the files to go are removed. False
// when one of them could not be.
bool finish_replacing(const std::vector<Replacement>& replacements);

}  // namespace platform
