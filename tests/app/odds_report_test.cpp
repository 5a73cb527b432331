/*
 * Runs the odds report in-process and checks what it prints as JSON, what it says on the error
 * stream and what it does to the data folder. A test writes a deck file, or leaves it out, then
 * calls report() and parses the captured output. The report is a reader: a default deck is not
 * saved, and a broken file is neither changed nor renamed. The expected fractions can be worked
 * out by hand from the twenty common cards.
 */
#include "app/odds_report.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "model/deck_odds.h"
#include "platform/data_dir.h"
#include "tests/support/temp_data_dir.h"
#include "tests/support/unprivileged.h"

namespace {

struct ReportRun {
  int status;
  std::string out;
  std::string err;
};

// The data folder is not an argument, so calls belong inside a test whose fixture has set one up.
ReportRun report(std::string_view deck_name, int attack = 3,
                 const std::vector<TwoAttacks>& two_attacks = {}) {
  std::ostringstream out;
  std::ostringstream err;
  const int status = OddsReport::run(deck_name, attack, out, err, two_attacks);
  return {status, out.str(), err.str()};
}

// The common deck's records with a rolling +1 kind of `rolling` copies, all in the multiset.
std::string deck_with_rolling(int rolling) {
  // The count goes in twice, as the last kind's count and as its entry in "remaining". The two
  // must agree, or the piles would not add up to the kinds and the deck would be refused.
  const std::string count = std::to_string(rolling);
  return R"({"DeckInfo": {"version": 2, "deck": [[0,0,-1,-1],[0,1,-1,-1],[1,2,-1,-1],)"
         R"([1,3,-1,-1],[1,4,-1,-1],[5,5,-1,-1],[6,6,-1,-1],[5,7,-1,-1],[1,8,-1,-1],)"
         "[" +
         count + R"(,7,-1,11]], "discards": [], "remaining": [0,0,1,1,1,5,6,5,1,)" + count +
         R"(], "tops": [], "bottoms": [], "actives": 0}})";
}

using Json = nlohmann::ordered_json;

class OddsReportTest : public DataDirTest {
 protected:
  void write_deck(const std::string& name, const std::string& text) {
    // The temporary stream is closed at the end of this statement, so the text is on disk before a
    // report reads it. An existing file is replaced.
    std::ofstream(data_dir_.file(name + ".cfg")) << text;
  }
};

TEST_F(OddsReportTest, ADeckWithoutAFileIsShownAsFirstDealtAndNotCreated) {
  const ReportRun run = report("lantern");
  ASSERT_EQ(run.status, OddsReport::OK) << run.err;
  const Json json = Json::parse(run.out);
  EXPECT_EQ(json["deck"], "lantern");
  EXPECT_EQ(json["cards_to_draw"], 20);
  EXPECT_EQ(json["miss"]["fraction"], "1/20");
  // At attack 3 the damage over the twenty cards is 0 for the miss, 1 for -2, 5 x 2 for -1, 6 x 3
  // for +0, 5 x 4 for +1, 5 for +2 and 6 for the double: 60 / 20 = 3.
  EXPECT_EQ(json["expected_damage"]["fraction"], "3");
  EXPECT_EQ(json["outcomes"].front()["outcome"], "miss");
  EXPECT_DOUBLE_EQ(json["outcomes"].front()["decimal"].get<double>(), 0.05);
  EXPECT_EQ(json["outcomes"].back()["outcome"], "x2");
  EXPECT_TRUE(std::filesystem::is_empty(data_dir_.path()));
}

TEST_F(OddsReportTest, AStoredDeckIsReadAsItStands) {
  // Common deck with the +2 card on top.
  write_deck("anchor",
             R"({"DeckInfo": {"version": 2, "deck": [[0,0,-1,-1],[0,1,-1,-1],[1,2,-1,-1],)"
             R"([1,3,-1,-1],[1,4,-1,-1],[5,5,-1,-1],[6,6,-1,-1],[5,7,-1,-1],[1,8,-1,-1]],)"
             R"("discards": [], "remaining": [0,0,1,1,1,5,6,5,0], "tops": [8], "bottoms": [],)"
             R"("actives": 0}})");
  const ReportRun run = report("anchor", 5);
  ASSERT_EQ(run.status, OddsReport::OK) << run.err;
  const Json json = Json::parse(run.out);
  // The card on top is certain to come next and ends the draw, so one outcome is left with
  // fraction 1, and attack 5 gives 5 + 2 = 7.
  ASSERT_EQ(json["outcomes"].size(), 1u);
  EXPECT_EQ(json["outcomes"][0]["outcome"], "+2");
  EXPECT_EQ(json["outcomes"][0]["fraction"], "1");
  EXPECT_EQ(json["expected_damage"]["fraction"], "7");
}

TEST_F(OddsReportTest, UnknownDecksAndBrokenFilesFailWithoutTouchingAnything) {
  const ReportRun unknown = report("dragon");
  EXPECT_EQ(unknown.status, OddsReport::FAILED);
  EXPECT_NE(unknown.err.find("no deck named \"dragon\""), std::string::npos);
  EXPECT_TRUE(unknown.out.empty());

  write_deck("owl", "{ not json");
  const ReportRun broken = report("owl");
  EXPECT_EQ(broken.status, OddsReport::FAILED);
  EXPECT_NE(broken.err.find("cannot be read"), std::string::npos);
  EXPECT_TRUE(broken.out.empty());
  std::ifstream kept(data_dir_.file("owl.cfg"));
  // Compared as raw text, so even a rewrite with the same meaning would show.
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "{ not json");
  EXPECT_FALSE(data_dir_.has("owl.cfg.bad"));
}

// The keys scripts read stay as they were unless two attacks are asked for.
TEST_F(OddsReportTest, KeepsItsKeysAndAddsTwoAttacksOnlyWhenAsked) {
  const Json plain = Json::parse(report("lantern").out);
  std::vector<std::string> keys;
  // ordered_json keeps keys in the order they were written, so this comparison fixes their order
  // as well as their names.
  for (const auto& item : plain.items()) keys.push_back(item.key());
  EXPECT_EQ(keys,
            (std::vector<std::string>{"deck", "source", "status", "cards_to_draw", "attack", "miss",
                                      "double", "negative", "expected_damage", "outcomes"}));

  const ReportRun both = report("lantern", 3, {TwoAttacks::ADVANTAGE, TwoAttacks::DISADVANTAGE});
  ASSERT_EQ(both.status, OddsReport::OK) << both.err;
  const Json json = Json::parse(both.out);
  // The common deck and seven kinds at count 0: one null and one double among twenty cards.
  EXPECT_EQ(json["advantage"]["status"], "ready");
  // Two cards are drawn without putting the first back. Advantage misses only if both are the
  // miss, and there is just one; disadvantage misses if either is, 2/20 = 1/10. The double mirrors
  // this: 1/10 with advantage, 0 with disadvantage.
  EXPECT_EQ(json["advantage"]["miss"]["fraction"], "0");
  EXPECT_EQ(json["disadvantage"]["miss"]["fraction"], "1/10");
  EXPECT_EQ(json["advantage"]["double"]["fraction"], "1/10");
  EXPECT_EQ(json["disadvantage"]["double"]["fraction"], "0");
  EXPECT_GT(json["advantage"]["expected_damage"]["decimal"].get<double>(),
            json["expected_damage"]["decimal"].get<double>());
  EXPECT_LT(json["disadvantage"]["expected_damage"]["decimal"].get<double>(),
            json["expected_damage"]["decimal"].get<double>());
  EXPECT_TRUE(json["advantage"].contains("your_choice"));
  // Asking for one of the two must not bring in the other.
  EXPECT_FALSE(
      Json::parse(report("lantern", 3, {TwoAttacks::ADVANTAGE}).out).contains("disadvantage"));
}

TEST_F(OddsReportTest, FiguresNotWorkedOutAreNullWithTheirStatus) {
  // One above the limit, the smallest count for which the figures are not worked out.
  write_deck("anchor", deck_with_rolling(DeckOdds::MAX_ROLLING + 1));
  const ReportRun run = report("anchor", 3, {TwoAttacks::ADVANTAGE});
  // Giving up on the figures is not a failure: the run still succeeds and the JSON status carries
  // the reason.
  ASSERT_EQ(run.status, OddsReport::OK) << run.err;
  const Json json = Json::parse(run.out);
  EXPECT_EQ(json["status"], "too many rolling cards to work out");
  // The keys stay, with null values, so a script can tell "not worked out" from a missing key; the
  // outcome list is empty instead of null.
  for (const char* figure : {"miss", "double", "negative", "expected_damage"})
    EXPECT_TRUE(json[figure].is_null()) << figure;
  EXPECT_TRUE(json["outcomes"].empty());
  EXPECT_EQ(json["advantage"]["status"], "too many rolling cards to work out");
  EXPECT_TRUE(json["advantage"]["expected_damage"].is_null());
}

// What the message says is what the application will do with the file.
TEST_F(OddsReportTest, SaysWhatBecomesOfAFileItCannotUse) {
  struct Case {
    const char* what;
    std::string text;
    // A part of the error text, looked up with find(), so the words around it may change.
    const char* told;
  };
  // The second text parses, but its third kind has one card while "remaining" lists nine of it.
  // The kinds can still be used, so the message promises a new deal instead of the default deck.
  const Case cases[] = {
      {"not a deck file", "{ not json",
       "keeps it as owl.cfg.bad (or the next free name) and "
       "deals the default deck"},
      {"sound kinds, piles that do not add up",
       R"({"DeckInfo": {"version": 2, "deck": [[0,0,-1,-1],[0,1,-1,-1],[1,2,-1,-1],)"
       R"([1,3,-1,-1],[1,4,-1,-1],[5,5,-1,-1],[6,6,-1,-1],[5,7,-1,-1],[1,8,-1,-1]],)"
       R"("discards": [], "remaining": [0,0,9,1,1,5,6,5,1], "tops": [], "bottoms": [],)"
       R"("actives": 0}})",
       "deals its card kinds afresh"},
  };
  for (const Case& c : cases) {
    write_deck("owl", c.text);
    const ReportRun run = report("owl");
    EXPECT_EQ(run.status, OddsReport::FAILED) << c.what;
    EXPECT_NE(run.err.find(c.told), std::string::npos) << c.what << ": " << run.err;
    EXPECT_FALSE(data_dir_.has("owl.cfg.bad")) << c.what;
  }
  write_deck("owl", "{}");
  // The folder may be looked into, the file not.
  std::filesystem::permissions(
      data_dir_.path(), std::filesystem::perms::others_read | std::filesystem::perms::others_exec,
      std::filesystem::perm_options::add);
  // The file is written before its permissions are removed. Root could read it even so, hence the
  // run without privileges below.
  std::filesystem::permissions(data_dir_.file("owl.cfg"), std::filesystem::perms::none);
  const auto left_alone = run_unprivileged(
      [] { return report("owl").err.find("leaves the file as it is") != std::string::npos; });
  // An empty result means the unprivileged run gave no answer, so it must be ruled out before the
  // value is read.
  ASSERT_TRUE(left_alone.has_value());
  EXPECT_TRUE(*left_alone);
}

}  // namespace
