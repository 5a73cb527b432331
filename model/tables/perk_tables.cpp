#include "model/tables/perk_tables.h"

// Each character's perks in the order the perk list shows them. Card codes address the card ids
// of that character's default deck in the same edition: 4 to 8 are the common -2, -1, +0, +1
// and +2 cards, 9 and up the character's own extra cards in the order of its card table.
const std::vector<PerkTable>& perk_tables() {
  static const std::vector<PerkTable> tables = {
      {"lantern",
       {
           {2, -5, -5},
           {1, -6, -6, -6, -6},
           {1, -7, -7, 8, 8},
           {1, -4, 6},
           {2, 9},
           {2, 10, 10},
           {1, 11, 11, 11},
           {1, 12, 12, 12},
           {1, 13, 13},
           {1, 14},
           {1, 15, 12},
           {1, 1000},
       }},
  };
  return tables;
}

// Every character can take these after its own perks; each tick adds one -1 card for an item
// worn in that slot.
const std::vector<PerkEntry>& equip_perk_table() {
  static const std::vector<PerkEntry> entries = {
      {5, 1002, 5}, {2, 1003, 5}, {2, 1004, 5}, {3, 1005, 5}, {3, 1005, 5},
  };
  return entries;
}
