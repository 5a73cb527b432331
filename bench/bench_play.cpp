// One frame of the play screen while a drawn card flies and flips: the per-frame update and
// the repaint of what it moved, at the design size of 1280 by 800, with the generated artwork.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMouseEvent>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "model/char_data.h"
#include "model/deck.h"
#include "model/deck_data.h"
#include "platform/random.h"
#include "ui/play/play_window.h"

namespace {

constexpr double FRAME_SECONDS = 1.0 / 60.0;

QApplication& application() {
  static int argc = 1;
  static char name[] = "bench_play";
  static char* argv[] = {name, nullptr};
  static QApplication* app = [] {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    return new QApplication(argc, argv);
  }();
  return *app;
}

// A lantern deck in a data folder of its own, shown on a tap-to-draw play screen.
struct FlipTable {
  FlipTable() : data_dir(std::filesystem::temp_directory_path() / "brevask_bench_play") {
    std::filesystem::remove_all(data_dir);
    std::filesystem::create_directories(data_dir);
    ::setenv("BREVASK_DATA_DIR", data_dir.c_str(), 1);
    char_data.fill_in_textures();
    deck_data.fill_in_decks();
    deck_data.fill_in_textures();
    deck.set_data(&deck_data);
    deck.set_random(std::make_unique<platform::Random>(7));
    window.set_deck(deck);
    // In the controller's place: the draw is made and saved before the flip starts.
    QObject::connect(&window, &PlayWindow::draw_card, [this] {
      deck.draw_card();
      deck.save_config();
      window.flip_drawn_card();
    });
    window.set_deck_list({"lantern"}, char_data);
    window.set_active_deck(QString("lantern"), char_data.get_texture("lantern"));
    window.set_tap_to_draw(true);
    window.show();
    QApplication::processEvents();
  }
  ~FlipTable() { std::filesystem::remove_all(data_dir); }

  // A tap on the deck pile: draws and starts the flip; an emptied deck is shuffled first.
  void tap_deck() {
    if (deck.get_draw_count() == 0) {
      deck.shuffle(0);
      window.set_decks(0);
    }
    QWidget* pile = window.findChild<QWidget*>("DeckPile");
    const QPoint centre = pile->rect().center();
    QMouseEvent press(QEvent::MouseButtonPress, centre, pile->mapToGlobal(centre), Qt::LeftButton,
                      Qt::LeftButton, {});
    QApplication::sendEvent(pile, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, centre, pile->mapToGlobal(centre),
                        Qt::LeftButton, Qt::NoButton, {});
    QApplication::sendEvent(pile, &release);
  }

  std::filesystem::path data_dir;
  CharData char_data;
  DeckData deck_data;
  Deck deck;
  PlayWindow window;
};

void BM_FlipFrame(benchmark::State& state) {
  application();
  FlipTable table;
  table.tap_deck();
  for (auto _ : state) {
    if (!table.window.is_animating()) {
      state.PauseTiming();
      QApplication::processEvents();
      table.tap_deck();
      state.ResumeTiming();
    }
    table.window.update_frame(FRAME_SECONDS);
    QApplication::processEvents();
  }
}
BENCHMARK(BM_FlipFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
