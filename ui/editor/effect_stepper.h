#pragma once

#include <optional>
#include <vector>

// One effect of a custom card, stepped one index at a time within its bounds. A step that lands
// on the skip value moves one further in the same direction; a side icon may also be none.
class EffectStepper {
 public:
  static constexpr int NONE = -1;

  struct Bounds {
    int lowest;
    std::optional<int> skip;
    int highest;
    bool may_be_none;  // stepping down from the lowest value gives NONE
  };

  EffectStepper(Bounds bounds, int start) : bounds_(bounds), value_(start) {}

  void set_value(int value) { value_ = value; }
  int value() const { return value_; }
  bool is_none() const { return value_ == NONE; }

  void step_up();
  void step_down();
  bool can_step_up() const { return value_ < bounds_.highest; }
  bool can_step_down() const { return bounds_.may_be_none ? !is_none() : value_ > bounds_.lowest; }
  // Every value the steps can reach, in their order: none first where allowed.
  std::vector<int> reachable_values() const;

 private:
  void step(int direction);

  Bounds bounds_;
  int value_;
};
