// The random exercise driver: each tick goes to the first visible screen in a fixed order.
#include "app/brevask.h"
#include "perks/ui/perks_window.h"
#include "ui/dialogs/active_window.h"
#include "ui/dialogs/bless_window.h"
#include "ui/dialogs/choose_window.h"
#include "ui/dialogs/curse_window.h"
#include "ui/dialogs/end_round_window.h"
#include "ui/dialogs/none_end_window.h"
#include "ui/dialogs/perks_fail_window.h"
#include "ui/dialogs/prefs_window.h"
#include "ui/dialogs/reset_window.h"
#include "ui/dialogs/shuffle_menu.h"
#include "ui/dialogs/test_window.h"
#include "ui/dialogs/top_menu.h"
#include "ui/editor/add_card_window.h"
#include "ui/editor/edit_window.h"
#include "ui/play/odds_table_window.h"
#include "ui/play/play_window.h"

namespace {

template <typename Screen>
bool tick_if_visible(Screen* screen, platform::Random& rando_in) {
  if (screen->isHidden()) return false;
  screen->test_tick(rando_in);
  return true;
}

}  // namespace

void Brevask::connect_driver() {
  connect(test_window, &TestWindow::test_tick, this, &Brevask::test_tick);
  connect(test_window, &TestWindow::running_changed, &frame_clock, &FrameClock::wake);
  connect(test_window, &TestWindow::hold_started, &frame_clock, &FrameClock::wake);
}

const Deck* Brevask::editor_copy() const {
  return edit_window->working_copy();
}

void Brevask::start_exercise(std::uint64_t seed) {
  test_window->reseed(seed);
  deck.set_random(std::make_unique<platform::Random>(seed + 1));
  // The driver presses without releasing and never flips tap-to-draw: only in that mode do its
  // presses on the piles draw cards and open the pile commands by themselves.
  use_tap_to_draw(true);
  test_window->start();
}

void Brevask::use_tap_to_draw(bool do_tap) {
  tap_to_draw = do_tap;
  play_window->set_tap_to_draw(tap_to_draw);
}

void Brevask::test_tick(platform::Random& rando_in) {
  tick_if_visible(play_window, rando_in) || tick_if_visible(choose_window, rando_in) ||
      tick_if_visible(edit_window, rando_in) || tick_if_visible(add_card_window, rando_in) ||
      tick_if_visible(top_menu, rando_in) || tick_if_visible(shuffle_menu, rando_in) ||
      tick_if_visible(curse_window, rando_in) || tick_if_visible(bless_window, rando_in) ||
      tick_if_visible(reset_window, rando_in) || tick_if_visible(prefs_window, rando_in) ||
      tick_if_visible(active_window, rando_in) || tick_if_visible(none_end_window, rando_in) ||
      tick_if_visible(end_round_window, rando_in) || tick_if_visible(perks_window, rando_in) ||
      tick_if_visible(perks_fail_window, rando_in) || tick_if_visible(odds_table_window, rando_in);
}
