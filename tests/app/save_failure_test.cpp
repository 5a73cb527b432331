#include <cstdlib>
#include <fstream>

#include "tests/app/app_flow_fixture.h"

namespace {

// A data folder that cannot be written: its path runs through a plain file. (Permissions would
// not do, since the tests may run as root.)
class SaveFailureTest : public AppFlowTest {
 protected:
  void break_the_data_folder() {
    std::ofstream(data_dir_.file("blocker")) << "not a folder";
    ::setenv("BREVASK_DATA_DIR", data_dir_.file("blocker").append("brevask").c_str(), 1);
  }

  void mend_the_data_folder() { ::setenv("BREVASK_DATA_DIR", data_dir_.path().c_str(), 1); }
};

TEST_F(SaveFailureTest, TheNoticeShowsWhileSavesFailAndNothingOnDiskIsDamaged) {
  store_settings({{"deck_list", {"lantern"}}, {"active_deck", "lantern"}});
  launch();
  drag_deck_card_to_discard();
  ASSERT_FALSE(play_shows("SaveNotice"));
  const std::string saved = file_text("lantern.cfg");

  break_the_data_folder();
  drag_deck_card_to_discard();
  EXPECT_TRUE(play_shows("SaveNotice"));
  EXPECT_EQ(window_->shared_deck().get_discard_count(), 2) << "play goes on in memory";
  EXPECT_EQ(file_text("lantern.cfg"), saved) << "the last good file stays as it was";

  mend_the_data_folder();
  drag_deck_card_to_discard();
  EXPECT_FALSE(play_shows("SaveNotice"));
  EXPECT_EQ(discards_on_disk("lantern").size(), 3u) << "the next save carries every change";
}

}  // namespace
