// The random exercise driver: each tick goes to the first visible screen in the registry's order.
#include "app/brevask.h"
#include "ui/dialogs/test_window.h"
#include "ui/editor/edit_window.h"
#include "ui/play/play_window.h"

void Brevask::connect_driver() {
  connect(test_window_, &TestWindow::test_tick, this, &Brevask::test_tick);
  connect(test_window_, &TestWindow::running_changed, &frame_clock_, &FrameClock::wake);
  connect(test_window_, &TestWindow::hold_started, &frame_clock_, &FrameClock::wake);
}

const Deck* Brevask::editor_copy() const {
  return edit_window_->working_copy();
}

void Brevask::start_exercise(std::uint64_t seed) {
  test_window_->reseed(seed);
  deck_.set_random(std::make_unique<platform::Random>(seed + 1));
  // The driver presses without releasing and never flips tap-to-draw: only in that mode do its
  // presses on the piles draw cards and open the pile commands by themselves.
  use_tap_to_draw(true);
  test_window_->start();
}

void Brevask::use_tap_to_draw(bool do_tap) {
  play_window_->set_tap_to_draw(do_tap);
}

void Brevask::test_tick(platform::Random& rando_in) {
  registry_.tick_visible(rando_in);
}
