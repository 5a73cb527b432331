#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// Writes `text` to a temporary file beside `path`, syncs it and renames it over `path`, so that
// a crash leaves either the old or the new file. Creates the folder when needed.
bool write_atomically(const std::filesystem::path& path, const std::string& text);

// The bytes of a file: none when there is no file of that name. False when a file is there but
// cannot be read, or is not a regular file.
bool read_file_bytes(const std::filesystem::path& path, std::optional<std::string>& bytes);

// What one file is to hold: its bytes, or none for no file at all.
struct FileContent {
  std::filesystem::path path;
  std::optional<std::string> bytes;
};

// Gives every file its content, or leaves them all as they were: every new content is first
// written and synced beside its file, and only when all of them are on the disk are they
// renamed over their files and the files to go removed. Should a rename or a removal still fail,
// the files already replaced get their old bytes back. `now`, when given, holds what each file of
// `wanted` holds now, in the same order, as the caller has just read it; else it is read here.
bool replace_files(const std::vector<FileContent>& wanted, std::vector<FileContent> now = {});

}  // namespace platform
