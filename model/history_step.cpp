/*
 * Records how a file's bytes changed and works out either side from the other. between() builds
 * the delta; before_from() and after_from() both go through cross(), which checks the bytes handed
 * in before it produces anything. It all happens in memory: reading and writing the files is left
 * to the caller, as in History::move_to().
 */
#include "model/history_step.h"

FileDelta FileDelta::between(std::string file_name, const std::optional<std::string>& before,
                             const std::optional<std::string>& after) {
  FileDelta file;
  file.file_name = std::move(file_name);
  if (before) file.before = text_delta::fingerprint(*before);
  if (after) file.after = text_delta::fingerprint(*after);
  if (before && after) {
    file.lines = text_delta::diff(*before, *after);
  } else if (before) {
    file.whole_text = *before;
  } else if (after) {
    file.whole_text = *after;
  }
  return file;
}

namespace {

// No file matches only no file, so an empty file is never taken for a missing one.
bool holds(const std::optional<std::string>& bytes, const std::optional<std::uint64_t>& expected) {
  if (!bytes || !expected) return !bytes && !expected;
  return text_delta::fingerprint(*bytes) == *expected;
}

using LineChange = bool (*)(std::string_view, const text_delta::Delta&, std::string&);

// Taking a step back and doing it again are one walk with the sides swapped: `now` must hold
// the side the walk starts from, and the side it reaches is checked against its fingerprint.
bool cross(const FileDelta& file, const std::optional<std::string>& now,
           const std::optional<std::uint64_t>& from, const std::optional<std::uint64_t>& to,
           LineChange change_lines, std::optional<std::string>& reached) {
  if (!holds(now, from)) return false;
  if (!to) {
    reached.reset();
    return true;
  }
  // holds() has passed, so `now` is none here as well; past this point both sides are files and
  // *now can be read.
  if (!from) {
    reached = file.whole_text;
    return true;
  }
  std::string text;
  // `reached` is set only once the rebuilt text matches its fingerprint, so a failure leaves it
  // untouched.
  if (!change_lines(*now, file.lines, text) || text_delta::fingerprint(text) != *to) return false;
  reached = std::move(text);
  return true;
}

}  // namespace

bool FileDelta::before_from(const std::optional<std::string>& now,
                            std::optional<std::string>& before_bytes) const {
  return cross(*this, now, after, before, text_delta::revert, before_bytes);
}

bool FileDelta::after_from(const std::optional<std::string>& now,
                           std::optional<std::string>& after_bytes) const {
  return cross(*this, now, before, after, text_delta::apply, after_bytes);
}
