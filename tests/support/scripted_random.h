#pragma once

#include <deque>
#include <utility>
#include <vector>

#include "platform/random.h"

// Hands out the given values in order (each clamped to the asked range), then the lowest value
// of each range, so tests can name the exact random choices of the game. It also keeps every
// range it was asked for, so a test sees the range a choice was drawn from.
class ScriptedRandom : public platform::Random {
 public:
  explicit ScriptedRandom(std::deque<int> values) : values_(std::move(values)) {}

  int uniform(int low, int high) override {
    ranges.emplace_back(low, high);
    if (values_.empty()) return low;
    const int value = values_.front();
    values_.pop_front();
    return value < low ? low : (value > high ? high : value);
  }

  void push(int value) { values_.push_back(value); }
  bool exhausted() const { return values_.empty(); }

  std::vector<std::pair<int, int>> ranges;

 private:
  std::deque<int> values_;
};
