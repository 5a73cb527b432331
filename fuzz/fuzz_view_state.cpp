/*
 * Runs the view state loader's check on each input libFuzzer supplies.
 */
#include "fuzz/fuzz_entries.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz_entries::load_view_state(data, size);
  return 0;
}
