/*
 * Reports one file as saved, failed twice and saved twice, and checks that the listener hears one
 * message for each change of state, not one for each report.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/diagnostics.h"
#include "platform/save_monitor.h"

namespace {

// Saving that stops is noted once, however many saves fail, and so is its return.
TEST(DiagnosticsTest, SavingThatStopsOrComesBackIsNotedOnce) {
  std::vector<std::string> notes;
  platform::Diagnostics::set_listener(
      [&](std::string_view message) { notes.emplace_back(message); });
  platform::SaveMonitor::report("deck.cfg", true);
  platform::SaveMonitor::report("deck.cfg", false);
  platform::SaveMonitor::report("deck.cfg", false);
  platform::SaveMonitor::report("deck.cfg", true);
  platform::SaveMonitor::report("deck.cfg", true);
  // The lambda holds a reference to the local notes, so it must be replaced before the test
  // returns; the next note must then reach nobody.
  platform::Diagnostics::set_listener({});
  platform::Diagnostics::note("nobody hears this");
  EXPECT_EQ(notes,
            (std::vector<std::string>{"saving stopped: changes no longer reach the data folder",
                                      "saving works again"}));
}

}  // namespace
