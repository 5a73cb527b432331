#pragma once

#include <linux/perf_event.h>
#include <sys/syscall.h>
#include <unistd.h>

// The instructions this thread runs, from the processor's own counter: on a machine shared with
// other work the count stays put where times wander. Where the system denies the counter (a
// container, a strict perf_event_paranoid), works() is false and a caller falls back to time.
class InstructionCounter {
 public:
  InstructionCounter() {
    perf_event_attr attributes{};
    attributes.type = PERF_TYPE_HARDWARE;
    attributes.size = sizeof attributes;
    attributes.config = PERF_COUNT_HW_INSTRUCTIONS;
    attributes.exclude_kernel = 1;
    attributes.exclude_hv = 1;
    descriptor_ = static_cast<int>(::syscall(SYS_perf_event_open, &attributes, 0, -1, -1, 0));
  }
  ~InstructionCounter() {
    if (descriptor_ >= 0) ::close(descriptor_);
  }
  InstructionCounter(const InstructionCounter&) = delete;
  InstructionCounter& operator=(const InstructionCounter&) = delete;

  bool works() const { return descriptor_ >= 0; }
  // Instructions since the counter was opened; 0 where it does not work.
  long long count() const {
    long long instructions = 0;
    if (descriptor_ < 0 || ::read(descriptor_, &instructions, sizeof instructions) !=
                               static_cast<ssize_t>(sizeof instructions))
      return 0;
    return instructions;
  }

 private:
  int descriptor_ = -1;
};
