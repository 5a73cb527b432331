#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The per-user folder that holds every settings file: $BREVASK_DATA_DIR, else
// $XDG_DATA_HOME/brevask, else ~/.local/share/brevask. Read anew on each call so tests can point
// it elsewhere; it is created by the first save. None when there is no HOME to put it in: a
// folder relative to wherever the program was started would scatter the player's decks.
std::optional<std::filesystem::path> data_dir();
// Why there is no data folder, for the console; nothing when there is one.
std::optional<std::string> data_dir_problem();
// Whether $BREVASK_DATA_DIR names a folder of its own, so that runs which change every deck
// they meet (the soak, scripted screenshots) never touch the user's files.
bool data_dir_is_chosen();

// Deck and perk names become file names. Only a name of lower-case letters, digits and '_', at
// most MAX_STEM_LENGTH long, is ever turned into a path, so no name can reach outside the folder.
inline constexpr std::size_t MAX_STEM_LENGTH = 64;
bool is_safe_stem(std::string_view stem);

// The file `stem` + `suffix` in the data folder, or nothing for an unsafe stem.
std::optional<std::filesystem::path> data_file(std::string_view stem, std::string_view suffix);

}  // namespace platform
