/*
 * Checks how a stored character name turns into the text a player sees, and that the roster's
 * names all stay distinguishable in that form.
 */
#include "model/char_data.h"

#include <gtest/gtest.h>

#include <set>

namespace {

TEST(DisplayNameTest, NamesReadAsAPlayerSaysThem) {
  const std::pair<const char*, const char*> cases[] = {
      {"lantern", "Lantern"},
      {"monsters", "Monsters"},
      {"qv_owl", "Owl (QV)"},
      {"some_name", "Some name"},
      {"", ""},
      {"qv_", " (QV)"},
  };
  for (const auto& [name, shown] : cases) EXPECT_EQ(CharData::display_name(name), shown) << name;
}

TEST(DisplayNameTest, EveryRosterNameReadsDifferently) {
  std::set<std::string> shown;
  // A set drops duplicates, so two names shown alike would leave it smaller than the roster.
  for (std::string_view name : CharData::ICONS) shown.insert(CharData::display_name(name));
  EXPECT_EQ(shown.size(), CharData::ICONS.size());
}

}  // namespace
