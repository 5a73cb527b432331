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

bool holds(const std::optional<std::string>& bytes, const std::optional<std::uint64_t>& expected) {
  if (!bytes || !expected) return !bytes && !expected;
  return text_delta::fingerprint(*bytes) == *expected;
}

}  // namespace

bool FileDelta::before_from(const std::optional<std::string>& now,
                            std::optional<std::string>& before_bytes) const {
  if (!holds(now, after)) return false;
  if (!before) {
    before_bytes.reset();
    return true;
  }
  if (!after) {
    before_bytes = whole_text;
    return true;
  }
  std::string text;
  if (!text_delta::revert(*now, lines, text) || text_delta::fingerprint(text) != *before)
    return false;
  before_bytes = std::move(text);
  return true;
}

bool FileDelta::after_from(const std::optional<std::string>& now,
                           std::optional<std::string>& after_bytes) const {
  if (!holds(now, before)) return false;
  if (!after) {
    after_bytes.reset();
    return true;
  }
  if (!before) {
    after_bytes = whole_text;
    return true;
  }
  std::string text;
  if (!text_delta::apply(*now, lines, text) || text_delta::fingerprint(text) != *after)
    return false;
  after_bytes = std::move(text);
  return true;
}
