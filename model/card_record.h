#pragma once

#include <vector>

// One card kind of a deck: how many copies, and the effects drawn on it. A count of -1 marks a
// kind for deletion in a composition being edited.
struct CardRecord {
  int count = 0;
  int main = 0;
  int left = -1;   // effect index of the left icon, -1 for none
  int right = -1;  // effect index of the right icon, -1 for none

  bool same_kind(const CardRecord& other) const {
    return main == other.main && left == other.left && right == other.right;
  }
  bool operator==(const CardRecord&) const = default;
};

using CardList = std::vector<CardRecord>;
