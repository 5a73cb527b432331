// Advantage and disadvantage on the play screen: the next draw's switch beside the deck pile,
// and the two attacks of such a draw side by side over the piles until the player is done.

#include <QApplication>
#include <QPushButton>

#include "model/deck.h"
#include "ui/announcer.h"
#include "ui/common/card_face.h"
#include "ui/play/pile_area.h"
#include "ui/play/play_button.h"
#include "ui/play/play_window.h"
#include "ui/play/two_attack_figures.h"
#include "ui/play/two_attack_panel.h"

void PlayWindow::build_two_attacks() {
  next_draw_button_ = new PlayButton(QStringLiteral("NextDrawButton"), QString(), this);
  next_draw_button_->setCheckable(true);
  next_draw_button_->setAccessibleDescription(
      tr("Switches the next draw between a single attack, advantage and disadvantage"));
  connect(next_draw_button_, &QPushButton::clicked, this, [this] {
    // The switch shows the controller's choice, not its own.
    next_draw_button_->setChecked(!next_draw_button_->isChecked());
    emit next_draw_cycled();
  });
  two_attack_panel_ = new TwoAttackPanel(this);
  connect(two_attack_panel_, &TwoAttackPanel::panel_done, this, &PlayWindow::hide_two_attacks);
  set_next_draw(std::nullopt);
}

void PlayWindow::place_two_attacks(const QRect& button, const QRect& panel) {
  next_draw_button_->setGeometry(button);
  next_draw_button_->setVisible(!button.isEmpty());
  two_attack_panel_->setGeometry(panel);
}

void PlayWindow::set_next_draw(std::optional<TwoAttacks> mode) {
  const bool asked_before = two_attacks_next_;
  two_attacks_next_ = mode.has_value();
  if (two_attacks_next_ && !asked_before) decode_ahead_of_deck();
  next_draw_button_->setChecked(mode.has_value());
  const QString caption = mode ? TwoAttackFigures::mode_name(*mode) : tr("Single draw");
  next_draw_button_->setText(caption);
  fit_label_caption(next_draw_button_);
  next_draw_button_->setAccessibleName(tr("Next draw: %1").arg(caption));
  next_draw_button_->setToolTip(tr("Next draw: %1 (Shift+Space advantage, Ctrl+Space "
                                   "disadvantage)")
                                    .arg(caption));
}

// A mode the player asked for is said: the switch's new name alone is heard only while the
// switch has the focus, and Shift+Space or Ctrl+Space leave it on the deck pile.
void PlayWindow::say_next_draw() {
  Announcer::say(this, next_draw_button_->accessibleName());
}

void PlayWindow::show_two_attacks(TwoAttacks mode, const CardList& first, const CardList& second) {
  if (deck_ == nullptr || deck_->get_data() == nullptr) return;
  two_attack_panel_->set_card_size(top_discard_->size());
  two_attack_panel_->show_attacks(mode, first, second, *deck_->get_data(), odds_attack());
  Announcer::say(this, two_attack_panel_->spoken());
  emit animation_started();
}

// Qt hands the focus of a hidden control on to the next in the chain, the help button after
// Done, where the next Space would open the help instead of drawing: it goes back to the deck
// pile, where the table starts.
void PlayWindow::hide_two_attacks() {
  const bool held_focus = two_attack_panel_->isAncestorOf(QApplication::focusWidget());
  two_attack_panel_->hide();
  if (held_focus) deck_pile_->setFocus(Qt::OtherFocusReason);
}

bool PlayWindow::is_animating() const {
  return gesture_.is_animating() || two_attack_panel_->is_turning();
}
