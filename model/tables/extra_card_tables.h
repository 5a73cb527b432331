#pragma once

#include <string_view>
#include <vector>

#include "model/card_record.h"

// The card kinds a character can add to the common deck. Row i becomes card id 9 + i of that
// name's default deck, and the perk tables address the rows by those ids, so the order matters.
struct ExtraCardTable {
  std::string_view name;  // a roster name, or "qv_" + one of the first 22 roster names
  CardList rows;          // every count is 0
};

// 62 tables: the forty roster names in roster order ("monsters" empty), then the 22 QV tables
// "qv_lantern" to "qv_quill" in roster order.
const std::vector<ExtraCardTable>& extra_card_tables();
