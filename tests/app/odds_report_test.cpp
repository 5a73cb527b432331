#include "app/odds_report.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "platform/data_dir.h"
#include "tests/support/temp_data_dir.h"

namespace {

struct ReportRun {
  int status;
  std::string out;
  std::string err;
};

ReportRun report(std::string_view deck_name, int attack = 3) {
  std::ostringstream out;
  std::ostringstream err;
  const int status = OddsReport::run(deck_name, attack, out, err);
  return {status, out.str(), err.str()};
}

using Json = nlohmann::ordered_json;

class OddsReportTest : public DataDirTest {
 protected:
  void write_deck(const std::string& name, const std::string& text) {
    std::ofstream(data_dir.file(name + ".cfg")) << text;
  }
};

TEST_F(OddsReportTest, ADeckWithoutAFileIsShownAsFirstDealtAndNotCreated) {
  const ReportRun run = report("lantern");
  ASSERT_EQ(run.status, OddsReport::OK) << run.err;
  const Json json = Json::parse(run.out);
  EXPECT_EQ(json["deck"], "lantern");
  EXPECT_EQ(json["cards_to_draw"], 20);
  EXPECT_EQ(json["miss"]["fraction"], "1/20");
  EXPECT_EQ(json["expected_damage"]["fraction"], "3");
  EXPECT_EQ(json["outcomes"].front()["outcome"], "miss");
  EXPECT_DOUBLE_EQ(json["outcomes"].front()["decimal"].get<double>(), 0.05);
  EXPECT_EQ(json["outcomes"].back()["outcome"], "x2");
  EXPECT_TRUE(std::filesystem::is_empty(data_dir.path()));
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
  std::ifstream kept(data_dir.file("owl.cfg"));
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "{ not json");
  EXPECT_FALSE(data_dir.has("owl.cfg.bad"));
}

}  // namespace
