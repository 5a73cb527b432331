#pragma once

#include <string>
#include <string_view>

// The manual page brevask(6), written from the same table of options as the help, so the two
// cannot tell different stories.
class ManualPage {
 public:
  // The page in man(7) markup; `date` is the release's, so two builds write the same page.
  static std::string troff(std::string_view version, std::string_view date);
};
