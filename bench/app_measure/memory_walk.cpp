/*
 * Drives the running application through a fixed sequence of presses and prints the peak resident
 * memory before and after it. One AppDriver makes every press, and the helpers share no other
 * state than the application's own. Each helper begins on the play screen, so the one before must
 * have left it showing.
 */
#include "bench/app_measure/memory_walk.h"

#include <QCheckBox>
#include <cstdio>

#include "app/brevask.h"
#include "bench/app_measure/app_driver.h"
#include "model/deck.h"
#include "ui/play/play_window.h"

namespace {

constexpr int DRAWS_PER_DECK = 20;
constexpr int MOST_DIALOGS = 40;
// Far more than the effects between the builder's lowest and highest main effect.
constexpr int MAIN_STEPS = 100;
const char* const DRAWN_DECKS[] = {"lantern", "anchor", "hourglass"};
const char* const PERK_DECKS[] = {"lantern", "anchor", "hourglass", "crown"};

void draw_on(const AppDriver& driver, const char* name) {
  driver.press_deck_bar(QString::fromLatin1(name));
  for (int draw = 0; draw < DRAWS_PER_DECK; ++draw) {
    driver.tap_deck_pile();
    driver.run_frames(0.6);
  }
}

void step_builder_through_every_effect(const AppDriver& driver) {
  driver.press("PlayWindow", "MenuButton");
  driver.press("TopMenu", "EditDeck");
  driver.press("EditWindow", "AddNewCard");
  for (int step = 0; step < MAIN_STEPS; ++step) driver.press("AddCardWindow", "UpMain");
  driver.press("AddCardWindow", "Cancel");
  driver.press("EditWindow", "Done");
}

void open_perk_lists(const AppDriver& driver) {
  for (const char* name : PERK_DECKS) {
    driver.press_deck_bar(QString::fromLatin1(name));
    driver.press("PlayWindow", "MenuButton");
    driver.press("TopMenu", "EditDeck");
    driver.press("EditWindow", "PerksList");
    driver.press("PerksWindow", "Cancel");
    driver.press("EditWindow", "Done");
  }
}

// Confirms each dialog of the end of round until the play screen is back.
void end_the_round(const AppDriver& driver) {
  driver.press("PlayWindow", "MenuButton");
  driver.press("TopMenu", "EndButton");
  // The count bounds the loop: if no button brings the play screen back, it gives up after 40
  // rounds and the walk returns 1.
  for (int dialog = 0; dialog < MOST_DIALOGS && driver.visible_screen() != "PlayWindow"; ++dialog) {
    // The next button is tried only when the press before it returned false, so a round confirms
    // at most one dialog.
    driver.press("EndRoundWindow", "YesButton") || driver.press("ActiveWindow", "DoneButton") ||
        driver.press("NoneEndWindow", "OKButton");
  }
}

}  // namespace

int measure_memory_walk(Brevask& app) {
  const AppDriver driver(app);
  driver.settle();
  // Read before the first scripted press: a peak never falls, so later it would include the walk.
  const long start_up = peak_resident_kib();
  driver.flip_preference("TapToDraw");
  for (const char* name : DRAWN_DECKS) draw_on(driver, name);
  step_builder_through_every_effect(driver);
  open_perk_lists(driver);
  driver.flip_preference("UseQVPerks");
  open_perk_lists(driver);
  // The second flip restores the preference, whichever edition the walk began with.
  driver.flip_preference("UseQVPerks");
  driver.flip_preference("UseQVIcons");
  driver.run_frames(0.5);
  driver.flip_preference("UseQVIcons");
  end_the_round(driver);
  // Decoding still under way must end first, so that its memory counts in the final peak.
  driver.finish_decoding_ahead();
  std::printf("walk_start_up_peak_kib %ld\n", start_up);
  std::printf("walk_peak_kib %ld\n", peak_resident_kib());
  std::printf("walk_ends_on %s\n", driver.visible_screen().toUtf8().constData());
  return driver.visible_screen() == "PlayWindow" ? 0 : 1;
}
