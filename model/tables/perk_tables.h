#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

// A perk entry: [check box count, perk code, perk code, ...]. A code 1..999 adds one card of that
// card id per tick, -1..-999 removes one, 1000 and above is a rule or label the deck does not
// model (its text is EXTRA_TEXT row code - 1000).
using PerkEntry = std::vector<int>;

struct PerkTable {
  std::string_view name;  // a roster name, or "qv_" + one of the first 22 roster names
  std::vector<PerkEntry> entries;
};

// One text per effect index; thirteen rows also have a QV-edition variant. Texts are plain
// text with inline images written "[img=0x64]file.png[/img]".
struct PerkText {
  std::string_view first;
  std::optional<std::string_view> qv;
};

// 61 tables: the 39 first-edition tables in roster order, then the 22 QV tables.
const std::vector<PerkTable>& perk_tables();
const std::vector<PerkEntry>& equip_perk_table();
const std::array<PerkText, 91>& perk_text_table();
const std::array<std::string_view, 79>& extra_text_table();

// Every text of both tables, each edition's text of an effect apart, in table order.
std::vector<std::string_view> every_perk_text();

// Every image file that a perk text names, once each, in first-seen order. The artwork
// generator draws each of them.
std::vector<std::string_view> perk_text_images();
