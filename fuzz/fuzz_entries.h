#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

// What each fuzz target does with one input. The regression tests run the same functions over
// the committed corpus, so every input that once broke a loader stays checked by `make test`.
// Each writes the input as the file its loader reads, loads it into its model, and aborts when
// the resulting state is not valid, or when what it loaded does not save and load again as it
// was.
namespace fuzz_entries {

void load_settings_file(const std::uint8_t* data, std::size_t size);
void load_deck_file(const std::uint8_t* data, std::size_t size);
void load_perk_file(const std::uint8_t* data, std::size_t size);
void load_app_settings(const std::uint8_t* data, std::size_t size);
void load_view_state(const std::uint8_t* data, std::size_t size);

// The entry for a corpus folder name ("deck_file", ...), or null.
using Entry = void (*)(const std::uint8_t*, std::size_t);
Entry entry_named(std::string_view target);

}  // namespace fuzz_entries
