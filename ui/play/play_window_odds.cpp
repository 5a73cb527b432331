// The odds strip of PlayWindow and its switch. The strip only reads the shared deck, after
// every refresh of the display.

#include <QPushButton>
#include <QSignalBlocker>
#include <algorithm>

#include "ui/play/odds_strip.h"
#include "ui/play/play_button.h"
#include "ui/play/play_window.h"

void PlayWindow::build_odds() {
  odds_button_ = new PlayButton(QStringLiteral("OddsButton"), tr("Odds"), this);
  odds_button_->setCheckable(true);
  odds_button_->setAccessibleName(tr("Odds of the next attack"));
  odds_button_->setAccessibleDescription(tr("Shows or hides the odds strip"));
  odds_button_->setToolTip(tr("Odds of the next attack"));
  // Toggled, not clicked: a screen reader's toggle action changes the state without a click.
  connect(odds_button_, &QPushButton::toggled, this, &PlayWindow::odds_switched);

  odds_strip_ = new OddsStrip(this);
  odds_strip_->hide();
  connect(odds_strip_, &OddsStrip::attack_changed, this, &PlayWindow::odds_attack_changed);
  connect(odds_strip_, &OddsStrip::table_asked, this, &PlayWindow::show_odds_table);
}

void PlayWindow::place_odds(const QRect& button, const QRect& strip, int label_pixels) {
  odds_button_->setGeometry(button);
  odds_strip_->setGeometry(strip);
  odds_strip_->set_text_pixels(std::max(label_pixels, strip.height() / 7));
}

void PlayWindow::set_odds_shown(bool shown) {
  {
    const QSignalBlocker told(odds_button_);
    odds_button_->setChecked(shown);
  }
  if (shown == odds_shown_) return;
  odds_shown_ = shown;
  odds_strip_->setVisible(shown);
  apply_layout();
  refresh_odds();
}

void PlayWindow::set_odds_attack(int attack) {
  odds_strip_->set_attack(attack);
}

int PlayWindow::odds_attack() const {
  return odds_strip_->attack();
}

void PlayWindow::refresh_odds() {
  if (!odds_shown_) return;
  odds_strip_->show_odds_of(active_deck_ ? deck_ : nullptr);
}
