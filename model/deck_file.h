#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

class Deck;

// A deck's file at a path of its own: reads it into a deck, checking what it holds and
// salvaging what it can, keeps a file that cannot be used aside as "<file>.bad" (then
// "<file>.bad.1", ...), and writes a deck atomically. The deck keeps its state and operations;
// this class only knows the format.
class DeckFile {
 public:
  // The one rule from a deck's name to its file in the data folder: none for a name that cannot
  // be a file name, or when there is no data folder.
  static std::optional<std::filesystem::path> of_deck(std::string_view deck_name);

  explicit DeckFile(std::filesystem::path path);
  const std::filesystem::path& path() const { return path_; }

  // How much of the file a deck could take. For COMPOSITION the deck holds the file's card
  // kinds, with piles still to be dealt; for BROKEN and the others its state is not to be used.
  enum class Read { MISSING, UNREADABLE, BROKEN, COMPOSITION, WHOLE };
  // Reads the file into `deck`; never writes or moves a file.
  Read read(Deck& deck) const;

  // What load() did to the deck and the file.
  struct Loaded {
    Read read = Read::WHOLE;
    // The deck must not write over the file: it may not be read, or could not be moved aside.
    bool keeps_file = false;
    // The deck was not taken whole from the file and wants saving.
    bool changed = false;
    // Where a file that could not be used now lies; none when it was not moved.
    std::optional<std::filesystem::path> kept_as;
    // Whether the deck kept the card kinds of a file moved aside, rather than its default.
    bool composition_kept = false;
  };
  // Reads the file into `deck` and mends what it cannot take. A missing or unreadable file gives
  // the deck's default; a file that exists but cannot be used is first moved aside, then the
  // deck keeps its card kinds with every card in the draw pile when they are sound, otherwise
  // takes its default. Changes the deck in memory only: the caller saves when `changed`.
  Loaded load(Deck& deck) const;

  // Writes the deck to a temporary file beside the path, syncs it and renames it over the path.
  // True when the file was written.
  bool write(const Deck& deck) const;

 private:
  std::optional<std::filesystem::path> set_aside() const;

  std::filesystem::path path_;
};
