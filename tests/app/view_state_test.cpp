/*
 * Saves view state and loads it back, then loads a missing file and a partly bad one, to pin down
 * which fields keep their value and which fall back.
 */
#include "app/view_state.h"

#include <fstream>

#include "tests/support/temp_data_dir.h"

namespace {

using ViewStateTest = DataDirTest;

void write(const std::filesystem::path& file, const char* text) {
  // The temporary stream closes at the end of this statement, so the text is on disk before a test
  // loads it.
  std::ofstream(file) << text;
}

TEST_F(ViewStateTest, AMissingFileGivesTheDefaults) {
  const ViewState state = ViewState::load(data_dir_.file("brevask_view.cfg"));
  EXPECT_FALSE(state.window);
  EXPECT_FALSE(state.help_seen);
  EXPECT_FALSE(state.odds_shown);
  EXPECT_EQ(state.odds_attack, ViewState::DEFAULT_ATTACK);
  EXPECT_FALSE(state.reduce_motion);
}

TEST_F(ViewStateTest, WhatWasSavedReadsBack) {
  ViewState state;
  // The negative x must survive: a position may be below zero, a size may not.
  state.window = ViewState::WindowGeometry{-20, 40, 1024, 700, true};
  state.help_seen = true;
  state.odds_shown = true;
  state.odds_attack = 5;
  state.reduce_motion = true;
  ASSERT_TRUE(state.save(*ViewState::path()));
  const ViewState loaded = ViewState::load(*ViewState::path());
  // Stops the test here if empty, since the lines below dereference the window.
  ASSERT_TRUE(loaded.window);
  EXPECT_EQ(loaded.window->x, -20);
  EXPECT_EQ(loaded.window->height, 700);
  EXPECT_TRUE(loaded.window->full_screen);
  EXPECT_TRUE(loaded.help_seen);
  EXPECT_TRUE(loaded.odds_shown);
  EXPECT_EQ(loaded.odds_attack, 5);
  EXPECT_TRUE(loaded.reduce_motion);
}

TEST_F(ViewStateTest, OneBadValueCostsOnlyItself) {
  write(data_dir_.file("brevask_view.cfg"),
        R"({"View": {"window": {"x": 1, "y": 2, "width": -5, "height": 3},
                     "help_seen": true, "odds_shown": "yes", "odds_attack": 99}})");
  const ViewState loaded = ViewState::load(data_dir_.file("brevask_view.cfg"));
  // The width of -5 discards the whole window, its valid x, y and height included.
  EXPECT_FALSE(loaded.window);
  EXPECT_TRUE(loaded.help_seen);
  EXPECT_FALSE(loaded.odds_shown);
  // A number out of range is clamped, 99 to the maximum, not reset to the default.
  EXPECT_EQ(loaded.odds_attack, ViewState::MAX_ATTACK);
}

}  // namespace
