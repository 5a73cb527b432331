/*
 * Measures the CPU time of each frame while cards are drawn from three decks, and prints the
 * results as lines of name and value. Before each flip, decoding ahead is given time to finish,
 * and decodes that still happen during the frames are counted apart. A flip is cold when its main
 * texture turns up for the first time in the run and warm otherwise.
 */
#include "bench/app_measure/flip_frames.h"

#include <QApplication>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <set>
#include <string>
#include <vector>

#include "app/brevask.h"
#include "bench/app_measure/app_driver.h"
#include "model/deck.h"
#include "model/deck_data.h"
#include "ui/image_store.h"
#include "ui/play/play_window.h"

namespace {

constexpr double FRAME = 1.0 / 60.0;
// Two seconds at 60 frames a second; this ends a flip whose animation does not stop.
constexpr int MOST_FRAMES = 120;
const char* const DECKS[] = {"lantern", "anchor", "hourglass"};

double thread_microseconds() {
  // CPU time of this thread, so waiting and work on other threads stay out of the figure.
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return now.tv_sec * 1e6 + now.tv_nsec / 1e3;
}

double median(std::vector<double> values) {
  if (values.empty()) return 0.0;
  std::sort(values.begin(), values.end());
  // An even count averages the middle two: 1, 2, 4, 10 gives 3.
  const std::size_t middle = values.size() / 2;
  return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2.0;
}

// The frames of one flip, from the tap that starts it until nothing moves.
std::vector<double> flip_frames(Brevask& app, const AppDriver& driver) {
  std::vector<double> frames;
  driver.tap_deck_pile();
  for (int frame = 0; frame < MOST_FRAMES && driver.play().is_animating(); ++frame) {
    const double start = thread_microseconds();
    app.advance_frame(FRAME);
    QApplication::processEvents();
    frames.push_back(thread_microseconds() - start);
  }
  return frames;
}

}  // namespace

int measure_flip_frames(Brevask& app) {
  const AppDriver driver(app);
  driver.settle();
  // Has to come before the loop below, which ends only when taps have emptied the draw pile.
  driver.flip_preference("TapToDraw");
  std::set<std::string> shown;
  std::vector<double> cold_worst;
  std::vector<double> warm_frames;
  std::vector<double> warm_worst;
  const long long decodes_before = ImageStore::shared().decode_count();
  long long decodes_in_frames = 0;
  for (const char* name : DECKS) {
    driver.press_deck_bar(QString::fromLatin1(name));
    Deck& deck = app.shared_deck();
    while (deck.get_draw_count() > 0) {
      driver.finish_decoding_ahead();
      const long long decodes = ImageStore::shared().decode_count();
      const std::vector<double> frames = flip_frames(app, driver);
      decodes_in_frames += ImageStore::shared().decode_count() - decodes;
      const CardRecord* card = deck.get_discard_card(deck.get_discard_count());
      const std::string main =
          card ? deck.get_data()->get_card_texture(card->main).value_or("") : std::string();
      const double worst = frames.empty() ? 0.0 : *std::max_element(frames.begin(), frames.end());
      // shown spans all the decks, so a texture seen in one deck is warm in the next. Cold flips
      // keep just their worst frame.
      if (shown.insert(main).second) {
        cold_worst.push_back(worst);
      } else {
        warm_frames.insert(warm_frames.end(), frames.begin(), frames.end());
        warm_worst.push_back(worst);
      }
    }
  }
  std::printf("cold_flips %zu\n", cold_worst.size());
  std::printf("warm_flips %zu\n", warm_worst.size());
  std::printf("cold_flip_worst_frame_median_us %.1f\n", median(cold_worst));
  std::printf("cold_flip_worst_frame_max_us %.1f\n",
              cold_worst.empty() ? 0.0 : *std::max_element(cold_worst.begin(), cold_worst.end()));
  std::printf("warm_flip_worst_frame_median_us %.1f\n", median(warm_worst));
  std::printf("warm_flip_frame_median_us %.1f\n", median(warm_frames));
  // What remains after subtracting the decodes inside flips: 50 in all with 3 during flips leaves
  // 47.
  std::printf("decodes_ahead %lld\n",
              ImageStore::shared().decode_count() - decodes_before - decodes_in_frames);
  std::printf("decodes_in_flip_frames %lld\n", decodes_in_frames);
  // Either set being empty makes the run fail, since its medians would just be 0.
  return cold_worst.empty() || warm_frames.empty() ? 1 : 0;
}
