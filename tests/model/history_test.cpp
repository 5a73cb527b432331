/*
 * Tests the undo and redo of saved files: a step gathers the file changes since the one before,
 * and taking it back or redoing it must restore the exact bytes. A test saves files first, then
 * records them with step() or accepts them with absorb(), moves through the history and compares
 * file contents. Calling open() again stands for a new run on the same folder, so what is checked
 * after it comes from the disk. The crash tests write files or log records by hand to set up what
 * a kill would leave.
 */
#include "model/history.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "model/history_record.h"
#include "platform/history_log.h"
#include "platform/settings_file.h"
#include "tests/support/temp_data_dir.h"

namespace {

namespace fs = std::filesystem;

// No value means no such file, which the tests must tell from an empty one. Binary mode keeps line
// ends as they are on the disk.
std::optional<std::string> bytes_of(const fs::path& path) {
  if (!fs::exists(path)) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  return std::string{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A history listening in a fresh data folder, changed through real settings-file saves.
class HistoryTest : public DataDirTest {
 protected:
  void SetUp() override { open(); }

  void open() {
    // The old history is gone before the new one opens the same folder, so two never listen at
    // once.
    history_.reset();
    history_.emplace(data_dir_.path());
    history_->listen();
  }

  void save(const std::string& file, int value) {
    platform::SettingsFile settings;
    settings.set("DeckInfo", "value", value);
    settings.set("DeckInfo", "list", {1, 2, value});
    settings.save(data_dir_.file(file));
  }

  // Records what changed since the last step or absorb(); gives false when no table file did.
  bool step(StepKind kind, const std::string& deck = "lantern") {
    return history_->record({kind, deck, std::nullopt, 0, std::nullopt});
  }

  std::optional<std::string> file(const std::string& name) const {
    return bytes_of(data_dir_.file(name));
  }

  std::optional<History> history_;
};

TEST_F(HistoryTest, TakesBackAndRedoesEveryFileOfAStepByteForByte) {
  save("lantern.cfg", 1);
  // Makes value 1 the starting state. Without it the first save would belong to the step as well,
  // and taking that back would delete lantern.cfg instead of restoring it.
  history_->absorb();
  const auto lantern_before = file("lantern.cfg");
  save("lantern.cfg", 2);
  save("brevask.cfg", 7);
  save("lantern_perks.cfg", 3);
  ASSERT_TRUE(step(StepKind::DECK_RESET));
  const auto lantern_after = file("lantern.cfg");
  const auto settings_after = file("brevask.cfg");

  ASSERT_EQ(history_->take_back(), History::Move::DONE);
  EXPECT_EQ(file("lantern.cfg"), lantern_before);
  EXPECT_EQ(file("brevask.cfg"), std::nullopt) << "a file the step created is gone again";
  EXPECT_EQ(file("lantern_perks.cfg"), std::nullopt);
  EXPECT_EQ(history_->take_back(), History::Move::NOTHING);

  ASSERT_EQ(history_->redo(), History::Move::DONE);
  EXPECT_EQ(file("lantern.cfg"), lantern_after);
  EXPECT_EQ(file("brevask.cfg"), settings_after);
  EXPECT_EQ(history_->redo(), History::Move::NOTHING);
}

TEST_F(HistoryTest, FilesOutsideTheTableAndUnchangedSavesMakeNoStep) {
  save("brevask_view.cfg", 1);
  save("dragon.cfg", 1);
  EXPECT_FALSE(step(StepKind::PREFERENCES));
  save("anchor.cfg", 1);
  history_->absorb();
  save("anchor.cfg", 1);
  EXPECT_FALSE(step(StepKind::DRAW)) << "the same bytes saved again changed nothing";
}

TEST(HistoryTableFiles, AreTheSettingsTheDecksAndThePerkFiles) {
  for (const char* name :
       {"brevask.cfg", "web.cfg", "monsters.cfg", "owl_perks.cfg", "qv_owl_perks.cfg"})
    EXPECT_TRUE(History::is_table_file(name)) << name;
  // Close misses: the perk file of a qv_ deck counts but not qv_owl.cfg, and neither a set-aside
  // copy, a temporary file nor a prefix without a name gets through.
  for (const char* name : {"brevask_view.cfg", "dragon.cfg", "qv_owl.cfg", "owl_perks.cfg.bad",
                           "web.cfg.tmp-abcdef", "qv_.cfg", ""})
    EXPECT_FALSE(History::is_table_file(name)) << name;
}

TEST_F(HistoryTest, ANewStepAfterATakeBackDropsTheStepsThatCouldBeRedone) {
  for (int value = 1; value <= 3; ++value) {
    save("web.cfg", value);
    step(StepKind::DRAW, "web");
  }
  // Back from 3 to position 1 with steps 2 and 3 to redo; the shuffle then takes position 2 and
  // they are gone.
  ASSERT_EQ(history_->take_back(2), History::Move::DONE);
  EXPECT_EQ(history_->redo_count(), 2);
  save("web.cfg", 9);
  step(StepKind::SHUFFLE, "web");
  EXPECT_EQ(history_->redo_count(), 0);
  EXPECT_EQ(history_->redo(), History::Move::NOTHING);
  EXPECT_EQ(history_->newest_position(), 2);
  EXPECT_EQ(history_->step_at(2)->facts.kind, StepKind::SHUFFLE);
}

TEST_F(HistoryTest, OutlastsTheRunWithItsPlaceAndItsRedoSteps) {
  // states[i] holds web.cfg after i steps; the first entry has no value, as the file does not
  // exist yet.
  std::vector<std::optional<std::string>> states{file("web.cfg")};
  for (int value = 1; value <= 4; ++value) {
    save("web.cfg", value);
    step(StepKind::DRAW, "web");
    states.push_back(file("web.cfg"));
  }
  history_->take_back(1);
  open();  // another run, which has not read the log yet when it records
  save("brevask.cfg", 1);
  step(StepKind::DECK_SWITCHED, "");
  open();
  EXPECT_EQ(history_->newest_position(), 4);
  EXPECT_EQ(history_->step_at(4)->facts.kind, StepKind::DECK_SWITCHED);
  // Step 4 is now the deck switch, as the fourth draw was dropped when it was recorded. Going back
  // 4 reaches the state before any save, and 3 forward gives the third draw without the switch.
  ASSERT_EQ(history_->take_back(4), History::Move::DONE);
  EXPECT_EQ(file("web.cfg"), states[0]);
  EXPECT_EQ(file("brevask.cfg"), std::nullopt);
  ASSERT_EQ(history_->redo(3), History::Move::DONE);
  EXPECT_EQ(file("web.cfg"), states[3]);
}

TEST_F(HistoryTest, RefusesAStepWhoseFileChangedOutsideAndWritesNothing) {
  save("web.cfg", 1);
  save("anchor.cfg", 1);
  step(StepKind::END_OF_ROUND);
  ASSERT_EQ(history_->newest_position(), 1);
  // One space is enough: the file no longer has the bytes the step left, so taking it back would
  // overwrite a change the history does not know.
  std::ofstream(data_dir_.file("web.cfg"), std::ios::app) << " ";
  const auto anchor = file("anchor.cfg");
  EXPECT_EQ(history_->take_back(), History::Move::OUT_OF_STEP);
  EXPECT_EQ(file("anchor.cfg"), anchor) << "all files or none";
  EXPECT_EQ(history_->take_back(), History::Move::NOTHING) << "afresh from the files as they are";
  open();
  EXPECT_EQ(history_->take_back(), History::Move::NOTHING) << "also in the next run";
  save("web.cfg", 2);
  step(StepKind::DRAW, "web");
  EXPECT_EQ(history_->take_back(), History::Move::DONE);
}

TEST_F(HistoryTest, AFailedWriteLeavesEveryFileAsItWas) {
  save("web.cfg", 1);
  save("anchor.cfg", 1);
  step(StepKind::END_OF_ROUND);
  const auto web = file("web.cfg");
  // A folder where a file should go: nothing can be renamed over it.
  fs::remove(data_dir_.file("anchor.cfg"));
  fs::create_directory(data_dir_.file("anchor.cfg"));
  EXPECT_NE(history_->take_back(), History::Move::DONE);
  // The step created web.cfg, so a take-back that went only half way could have deleted it.
  EXPECT_EQ(file("web.cfg"), web);
  EXPECT_TRUE(fs::is_directory(data_dir_.file("anchor.cfg")));
}

TEST_F(HistoryTest, HealsATakeBackWhoseRecordWasLostInACrash) {
  save("web.cfg", 1);
  history_->absorb();
  const auto before = file("web.cfg");
  save("web.cfg", 2);
  step(StepKind::DRAW, "web");
  // The files as a take-back leaves them, with no record of it.
  std::ofstream(data_dir_.file("web.cfg"), std::ios::binary | std::ios::trunc) << *before;
  open();
  // The files match the state before step 1, not after it, so the new run puts itself at position
  // 0 and keeps the step for redo.
  EXPECT_EQ(history_->newest_position(), 0);
  EXPECT_EQ(history_->redo(), History::Move::DONE);
}

// The counterpart of bytes_of(): no value deletes the file, and deleting one that is not there is
// no error.
void write_bytes(const fs::path& path, const std::optional<std::string>& bytes) {
  if (!bytes) {
    fs::remove(path);
    return;
  }
  std::ofstream(path, std::ios::binary | std::ios::trunc) << *bytes;
}

// A kill between the renames of a take-back of three files, after each number of renames: the
// next start gives every file what the take-back was writing, so the table is never a mix of
// before and after, and the history stands before the step with the step to redo.
TEST_F(HistoryTest, FinishesATakeBackThatAKillCutShortBetweenItsRenames) {
  const std::vector<std::string> names{"lantern.cfg", "brevask.cfg", "lantern_perks.cfg"};
  // Runs up to and including 3, so it covers a kill before the first rename and one after the
  // last, with only the record of the finished move missing.
  for (std::size_t renamed = 0; renamed <= names.size(); ++renamed) {
    SCOPED_TRACE(renamed);
    // The history is closed before its folder is emptied, log included, so the rounds share
    // nothing.
    history_.reset();
    for (const auto& entry : fs::directory_iterator(data_dir_.path())) fs::remove_all(entry);
    open();
    save("lantern.cfg", 1);
    save("brevask.cfg", 1);
    history_->absorb();
    std::vector<std::optional<std::string>> before;
    for (const std::string& name : names) before.push_back(file(name));
    save("lantern.cfg", 2);
    save("brevask.cfg", 2);
    save("lantern_perks.cfg", 2);  // created by the step: the take-back removes it
    ASSERT_TRUE(step(StepKind::DECK_RESET));
    std::vector<std::optional<std::string>> after;
    for (const std::string& name : names) after.push_back(file(name));
    history_.reset();

    // What the take-back leaves when the kill comes: the record of its renamings, on the disk
    // before the first of them, the files renamed so far and the temporary files of the rest.
    HistoryRecord moving{HistoryRecord::Type::MOVING, 0, std::nullopt};
    for (std::size_t i = 0; i < names.size(); ++i) {
      // An empty temporary name stands for a deletion. With renamed = 1, lantern.cfg already has
      // its old bytes, those of brevask.cfg wait in brevask.cfg.tmp-cut, and lantern_perks.cfg is
      // still to be deleted.
      const std::string temporary = before[i] ? names[i] + ".tmp-cut" : std::string();
      moving.renamings.push_back({names[i], temporary});
      if (i < renamed) {
        write_bytes(data_dir_.file(names[i]), before[i]);
      } else if (before[i]) {
        write_bytes(data_dir_.file(temporary), before[i]);
      }
    }
    ASSERT_TRUE(platform::HistoryLog(data_dir_.path() / "history").append(moving.encode()));

    open();
    for (std::size_t i = 0; i < names.size(); ++i) EXPECT_EQ(file(names[i]), before[i]) << names[i];
    for (const auto& entry : fs::directory_iterator(data_dir_.path()))
      EXPECT_EQ(entry.path().filename().string().find(".tmp-"), std::string::npos) << entry.path();
    EXPECT_EQ(history_->newest_position(), 0);
    ASSERT_EQ(history_->redo(), History::Move::DONE);
    for (std::size_t i = 0; i < names.size(); ++i) EXPECT_EQ(file(names[i]), after[i]) << names[i];
  }
}

// The record of a move's renamings must reach the disk before the renames; a history that
// cannot write it moves nothing.
TEST_F(HistoryTest, AMoveTheHistoryCannotRecordWritesNoFile) {
  save("web.cfg", 1);
  history_->absorb();
  save("web.cfg", 2);
  step(StepKind::DRAW, "web");
  const auto drawn = file("web.cfg");
  ASSERT_EQ(history_->newest_position(), 1);
  // With a plain file in place of the log folder no record can be written, and this must come out
  // before web.cfg is touched.
  fs::remove_all(data_dir_.file("history"));
  std::ofstream(data_dir_.file("history")) << "not a folder";
  EXPECT_EQ(history_->take_back(), History::Move::NOT_SAVED);
  EXPECT_EQ(file("web.cfg"), drawn);
  for (const auto& entry : fs::directory_iterator(data_dir_.path()))
    EXPECT_EQ(entry.path().filename().string().find(".tmp-"), std::string::npos) << entry.path();
}

TEST_F(HistoryTest, SetsABrokenLogAsideOnceAndGoesOn) {
  save("web.cfg", 1);
  step(StepKind::DRAW, "web");
  const fs::path segment = data_dir_.file("history") / "000001.log";
  // Ends in a newline, so it is a whole line that cannot be read and not a record cut short. The
  // entire segment is set aside, and the good step before it goes too.
  std::ofstream(segment, std::ios::app) << "not a record\n";
  open();
  EXPECT_EQ(history_->newest_position(), 0);
  EXPECT_EQ(history_->take_set_aside_note(), "000001.log.bad");
  EXPECT_EQ(history_->take_set_aside_note(), std::nullopt);
  EXPECT_TRUE(fs::exists(segment.string() + ".bad"));
  save("web.cfg", 2);
  EXPECT_TRUE(step(StepKind::DRAW, "web"));
  EXPECT_EQ(history_->take_back(), History::Move::DONE);
}

TEST_F(HistoryTest, DropsARecordCutShortAndAppendsOnALineOfItsOwn) {
  save("web.cfg", 1);
  step(StepKind::DRAW, "web");
  const fs::path segment = data_dir_.file("history") / "000001.log";
  // No newline at the end, as when a write was cut off. Such a remnant is dropped and the log
  // kept.
  std::ofstream(segment, std::ios::app) << R"({"r":"move","n)";
  open();
  save("web.cfg", 2);
  step(StepKind::DRAW, "web");  // appended before the log is read
  // Had the new record been joined to the cut one on the same line, neither could be read and this
  // step would be lost.
  EXPECT_EQ(history_->newest_position(), 2);
  EXPECT_EQ(history_->take_back(), History::Move::DONE);
  open();
  EXPECT_EQ(history_->newest_position(), 1);
  EXPECT_EQ(history_->take_set_aside_note(), std::nullopt);
  EXPECT_EQ(history_->take_back(), History::Move::DONE);
  open();
  EXPECT_EQ(history_->newest_position(), 0);
}

TEST_F(HistoryTest, AScenarioShowsOnlyTheStepsInForceSinceItStarted) {
  for (int value = 1; value <= 3; ++value) {
    save("web.cfg", value);
    step(StepKind::DRAW, "web");
  }
  history_->start_scenario();
  EXPECT_TRUE(history_->scenario_steps().empty());
  save("web.cfg", 4);
  step(StepKind::SHUFFLE, "web");
  save("web.cfg", 5);
  step(StepKind::DRAW, "web");
  history_->take_back();
  open();
  const auto steps = history_->scenario_steps();
  // Of the five steps, three came before the start and the last was taken back. The start must
  // outlast the new run, or the draws would show up too.
  ASSERT_EQ(steps.size(), 1u);
  EXPECT_EQ(steps[0]->facts.kind, StepKind::SHUFFLE);
}

TEST(HistoryRecordCoding, ReadsBackWhatItWrites) {
  // Filled member by member: GCC 12 at -O3 takes the nested braces' string for uninitialised.
  HistoryStep step;
  step.facts.kind = StepKind::CURSE_SIXTH;
  step.facts.deck = "web";
  step.facts.card = CardRecord{1, 0, -1, -1};
  step.facts.number = 20;
  step.facts.odds = DrawOdds{0.25, 0.125, -0.5};
  step.facts.decks = {"web", "lantern"};
  // One delta for a changed file and one for a file the step created, whose older side has no
  // value.
  step.files = {FileDelta::between("web.cfg", "a\nb\n", "a\nc\n"),
                FileDelta::between("brevask.cfg", std::nullopt, "x\n")};
  step.shown_before = ShownPlace{"web", 3};
  const HistoryRecord record{HistoryRecord::Type::STEP, 12, step};
  const auto read = HistoryRecord::decode(record.encode());
  ASSERT_TRUE(read);
  EXPECT_EQ(read->position, 12);
  EXPECT_EQ(read->step, step);

  // A step of a run before places were kept shows the newest discard.
  const auto older =
      HistoryRecord::decode(R"({"r":"step","n":1,"s":{"k":"draw","d":"web"},"f":[]})");
  ASSERT_TRUE(older);
  EXPECT_EQ(older->step->shown_before, std::nullopt);

  // None of these may pass: text that is no object, missing parts, a position below zero or
  // written as text, the unknown kind fly, and a w with one item or with the number before the
  // name.
  for (const char* line :
       {"", "[]", "{}", R"({"r":"step","n":1})", R"({"r":"move","n":-1})",
        R"({"r":"step","n":1,"s":{"k":"fly","d":""},"f":[]})", R"({"r":"move","n":"1"})",
        R"({"r":"step","n":1,"s":{"k":"draw","d":"web"},"f":[],"w":["web"]})",
        R"({"r":"step","n":1,"s":{"k":"draw","d":"web"},"f":[],"w":[3,"web"]})"})
    EXPECT_FALSE(HistoryRecord::decode(line)) << line;
}

}  // namespace
