// The history of the table: every change the player makes becomes a step, which the Take back
// button, its keys and the history screen take back and redo; and the draw log of the scenario.
#include <algorithm>

#include "app/app_settings.h"
#include "app/brevask.h"
#include "model/draw_log.h"
#include "platform/data_dir.h"
#include "ui/announcer.h"
#include "ui/dialogs/active_window.h"
#include "ui/dialogs/top_menu.h"
#include "ui/history/draw_log_window.h"
#include "ui/history/history_window.h"
#include "ui/history/step_words.h"
#include "ui/play/kept_file_notice.h"
#include "ui/play/play_window.h"

void Brevask::open_history() {
  const auto folder = platform::data_dir();
  if (!folder) return;
  history_ = std::make_unique<History>(*folder);
  history_->set_place_source([this] {
    return ShownPlace{play_window_->get_active_deck().value_or(QString()).toStdString(),
                      play_window_->get_discard_index()};
  });
}

void Brevask::connect_history_flows() {
  connect(play_window_, &PlayWindow::take_back, this, [this] { take_back(); });
  connect(play_window_, &PlayWindow::redo, this, [this] { redo(); });
  connect(top_menu_, &TopMenu::show_history, this, &Brevask::show_history);
  connect(history_window_, &HistoryWindow::back_to, this, &Brevask::history_back_to);
  connect(history_window_, &HistoryWindow::redo_asked, this, &Brevask::history_redo);
  connect(history_window_, &HistoryWindow::history_done, this, &Brevask::history_done);
  connect(history_window_, &HistoryWindow::show_draw_log, this, &Brevask::show_draw_log);
  connect(draw_log_window_, &DrawLogWindow::new_scenario, this, &Brevask::new_scenario);
  connect(draw_log_window_, &DrawLogWindow::draw_log_done, this, &Brevask::draw_log_done);
}

void Brevask::record_step(StepKind kind, std::optional<CardRecord> card, int number,
                          std::optional<DrawOdds> odds) {
  record_step(StepFacts{kind, active_deck_.value_or(QString()).toStdString(), card, number, odds});
}

void Brevask::record_step(const StepFacts& facts) {
  if (!history_) return;
  // One change, one line: the table's sign shows the step's words and is what says them, so the
  // sign, the speech and the history list cannot tell it apart. Only a draw the play screen says
  // itself, with the cards left.
  if (history_->record(facts) && facts.kind != StepKind::DRAW)
    play_window_->show_sign(step_words::said(facts));
}

bool Brevask::take_back(int steps) {
  if (!history_ || visible_screen() != play_window_ ||
      play_window_->dragging() != DragKind::DRAG_NONE)
    return false;
  // A flip or slide under way belongs to the table as it is now, not to the one brought back.
  play_window_->end_animation();
  const HistoryStep* step = history_->step_at(history_->newest_position() - steps + 1);
  const StepFacts facts = step ? step->facts : StepFacts{};
  const std::optional<ShownPlace> place = step ? step->shown_before : std::nullopt;
  const History::Move move = history_->take_back(steps);
  moved(move, facts, steps, true, place);
  return move == History::Move::DONE;
}

bool Brevask::redo(int steps) {
  if (!history_ || visible_screen() != play_window_ ||
      play_window_->dragging() != DragKind::DRAG_NONE)
    return false;
  play_window_->end_animation();
  const HistoryStep* step = history_->step_at(history_->newest_position() + steps);
  const StepFacts facts = step ? step->facts : StepFacts{};
  const History::Move move = history_->redo(steps);
  moved(move, facts, steps, false, std::nullopt);
  return move == History::Move::DONE;
}

void Brevask::moved(History::Move move, const StepFacts& facts, int steps, bool back,
                    const std::optional<ShownPlace>& place) {
  tell_set_aside_history();
  switch (move) {
    case History::Move::DONE:
      reload_from_files(place);
      play_window_->show_sign(back ? step_words::taken_back(facts, steps)
                                   : step_words::redone(facts, steps));
      break;
    case History::Move::NOTHING:
      play_window_->show_sign(back ? tr("Nothing to take back") : tr("Nothing to redo"));
      break;
    case History::Move::NOT_SAVED:
      play_window_->show_sign(tr("Changes are not being saved: the table stays as it is"));
      break;
    case History::Move::OUT_OF_STEP:
      play_window_->show_sign(tr("That step cannot be taken back: its files changed since"));
      break;
  }
}

// No file is written here: every file already holds what the step left, and the shared deck is
// read from its file even when the play screen shows that deck already. The discard the play
// screen showed before the step is shown again when that deck is shown; else the newest.
void Brevask::reload_from_files(const std::optional<ShownPlace>& place) {
  const auto path = AppSettings::path();
  const AppSettings stored =
      (path ? AppSettings::load(*path) : std::nullopt).value_or(AppSettings{});
  apply_preferences(stored);
  deck_list_.clear();
  for (const std::string& name : stored.deck_list) deck_list_.append(QString::fromStdString(name));
  active_deck_ = stored.active_deck
                     ? std::optional<QString>(QString::fromStdString(*stored.active_deck))
                     : std::nullopt;
  play_window_->set_deck_list(deck_list_, char_data_);
  if (!active_deck_ || !deck_list_.contains(*active_deck_))
    active_deck_ = deck_list_.isEmpty() ? std::nullopt : std::optional<QString>(deck_list_.first());
  // A deck the play screen goes on showing is read again here; any other is read by the screen.
  if (active_deck_ && deck_.get_name() == active_deck_->toStdString())
    deck_.load_config(active_deck_->toStdString());
  update_active_deck();
  const bool same_deck = place && active_deck_ && place->deck == active_deck_->toStdString();
  play_window_->set_decks(same_deck ? place->discard : 0);
  if (history_) history_->absorb();
}

void Brevask::tell_set_aside_history() {
  if (!history_) return;
  if (const auto kept = history_->take_set_aside_note())
    kept_file_notice_->tell_history_kept(QString::fromStdString(*kept));
}

void Brevask::fill_history_window() {
  std::vector<HistoryWindow::Row> rows;
  const int newest = history_->newest_position();
  const int oldest = std::max(history_->oldest_position(), newest - HistoryWindow::MOST_ROWS + 1);
  for (int position = newest; position >= oldest; --position) {
    const HistoryStep* step = history_->step_at(position);
    if (step == nullptr) break;
    rows.push_back(
        {position, step_words::of(step->facts), char_data_.get_texture(step->facts.deck)});
  }
  history_window_->set_steps(rows, history_->redo_count());
}

void Brevask::show_history() {
  if (!history_) return;
  tell_set_aside_history();
  fill_history_window();
  switch_screen(top_menu_, history_window_);
}

void Brevask::history_back_to(int position) {
  history_window_->hide();
  play_window_->show();
  take_back(history_->newest_position() - position + 1);
}

void Brevask::history_redo() {
  history_window_->hide();
  play_window_->show();
  redo();
}

void Brevask::history_done() {
  switch_screen(history_window_, play_window_);
}

void Brevask::show_draw_log() {
  if (!history_) return;
  tell_set_aside_history();
  const DrawLog log = DrawLog::of(history_->scenario_steps());
  std::vector<platform::Texture> icons;
  for (const DrawLog::DeckLog& entry : log.decks)
    icons.push_back(char_data_.get_texture(entry.name));
  draw_log_window_->set_log(log, icons, deck_data_);
  switch_screen(history_window_, draw_log_window_);
}

void Brevask::new_scenario() {
  history_->start_scenario();
  draw_log_window_->set_log(DrawLog{}, {}, deck_data_);
  Announcer::say(this, tr("A new scenario starts: the draw log is empty"));
}

void Brevask::draw_log_done() {
  switch_screen(draw_log_window_, play_window_);
}
