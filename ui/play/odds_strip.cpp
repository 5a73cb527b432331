/*
 * Keeps a deck and a base attack and shows the odds that follow from them. show_odds_of() and
 * set_attack() store their value and call refresh(), which works out both groups of figures, or
 * marks them stale while the strip is hidden; setVisible() then catches up. The deck is held as a
 * bare pointer and read at each refresh, so pass another deck or null before it is destroyed, and
 * call show_odds_of() again after its piles change.
 */
#include "ui/play/odds_strip.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

#include "model/deck.h"
#include "model/deck_odds.h"
#include "model/two_attack_odds.h"
#include "ui/accessible_factory.h"
#include "ui/control_keys.h"
#include "ui/play/odds_figures.h"
#include "ui/play/odds_strip_accessible.h"
#include "ui/play/two_attack_figures.h"
#include "ui/theme.h"

OddsStrip::OddsStrip(QWidget* parent)
    : QWidget(parent),
      attack_(DeckOdds::DEFAULT_ATTACK),
      figures_(new OddsFigures(QStringLiteral("Odds"), Qt::Horizontal, this)),
      two_attacks_(new TwoAttackFigures(QStringLiteral("Odds"), this)) {
  install_accessible_factory("OddsStrip", OddsStripAccessible::make);
  setObjectName(QStringLiteral("OddsStrip"));
  // Its own name: the switch that shows it is "Odds of the next attack".
  setAccessibleName(tr("Odds strip"));
  setAccessibleDescription(tr("Enter, Space or a tap for the full table of outcomes"));
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_StyledBackground);
  // Off until switched on, so the figures wait for the first show.
  hide();
  attack_down_ = make_step("OddsAttackDown", QStringLiteral("\u2212"), tr("Lower the base attack"));
  attack_label_ = new QLabel(this);
  attack_label_->setObjectName(QStringLiteral("OddsAttack"));
  attack_label_->setAlignment(Qt::AlignCenter);
  // A tap on the number passes through to the strip and so opens the table; only the two buttons
  // keep their clicks.
  attack_label_->setAttribute(Qt::WA_TransparentForMouseEvents);
  attack_up_ = make_step("OddsAttackUp", QStringLiteral("+"), tr("Raise the base attack"));
  connect(attack_down_, &QPushButton::clicked, this, [this] { step_attack(-1); });
  connect(attack_up_, &QPushButton::clicked, this, [this] { step_attack(1); });

  // Bottom to top puts the first widget added, the lowering step, at the bottom and the raising
  // step on top. Left to right then reads minus, number, plus.
  stepper_ = new QBoxLayout(QBoxLayout::BottomToTop);
  stepper_->setContentsMargins(0, 0, 0, 0);
  stepper_->addWidget(attack_down_);
  stepper_->addWidget(attack_label_);
  stepper_->addWidget(attack_up_);
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(8, 4, 8, 4);
  row->addLayout(stepper_, 0);
  row->addWidget(figures_, 1);
  row->addWidget(two_attacks_, 0);
  // Fills the label and sets the buttons. The strip is hidden by now, so this also marks the
  // figures stale, and the first show works them out even if no deck was ever given.
  set_attack(attack_);
  theme::follow(this, [this] {
    // Forgetting the applied size makes apply_text_pixels() build the sheet again with the new
    // colours. A strip that was never styled is left alone.
    if (std::exchange(applied_pixels_, 0) > 0) apply_text_pixels();
  });
}

QPushButton* OddsStrip::make_step(const char* name, const QString& caption, const QString& spoken) {
  auto* button = new QPushButton(caption, this);
  button->setObjectName(QString::fromLatin1(name));
  button->setAccessibleName(spoken);
  ControlKeys::attach(button);
  return button;
}

// A strip too low for the two steps above each other puts them either side of the attack.
void OddsStrip::resizeEvent(QResizeEvent* event) {
  const QMargins around = layout()->contentsMargins();
  // Buttons 44 high, a label of 36, two spacings of 6 and margins of 4 and 4 add up to 144, so a
  // strip 120 high would lay the steps side by side.
  const int column = attack_up_->sizeHint().height() + attack_label_->sizeHint().height() +
                     attack_down_->sizeHint().height() + 2 * stepper_->spacing() + around.top() +
                     around.bottom();
  stepper_->setDirection(height() >= column ? QBoxLayout::BottomToTop : QBoxLayout::LeftToRight);
  QWidget::resizeEvent(event);
}

void OddsStrip::show_odds_of(const Deck* deck) {
  // The same pointer is not skipped, since the piles behind it may have changed.
  deck_ = deck;
  refresh();
}

void OddsStrip::set_attack(int attack) {
  // A value out of range moves to the nearest bound, where the button that would pass it is
  // disabled.
  attack_ = std::clamp(attack, DeckOdds::MIN_ATTACK, DeckOdds::MAX_ATTACK);
  //: The base attack the odds are worked out for, in two short lines
  attack_label_->setText(tr("Attack\n%1").arg(attack_));
  attack_label_->setAccessibleName(tr("Base attack %1").arg(attack_));
  attack_down_->setEnabled(attack_ > DeckOdds::MIN_ATTACK);
  attack_up_->setEnabled(attack_ < DeckOdds::MAX_ATTACK);
  refresh();
}

void OddsStrip::step_attack(int step) {
  const int before = attack_;
  set_attack(attack_ + step);
  // Only a step that changes the value is signalled. set_attack() itself emits nothing, so a
  // listener may call it without starting a loop.
  if (attack_ != before) emit attack_changed(attack_);
}

// The figures are rich text, each a document to lay out, and the strip is off for most
// players: a hidden strip works them out when it is next shown.
void OddsStrip::refresh() {
  // isHidden() asks about the strip itself: one switched on inside a parent not yet shown works
  // its figures out at once.
  if (isHidden()) {
    stale_ = true;
    return;
  }
  stale_ = false;
  if (deck_ == nullptr) {
    figures_->set_message(tr("No deck chosen"));
    two_attacks_->clear();
    return;
  }
  figures_->set_odds(DeckOdds::of(*deck_), attack_);
  two_attacks_->set_odds(TwoAttackOdds::of(*deck_), attack_);
}

void OddsStrip::set_text_pixels(int pixels) {
  // The wanted size is kept even while hidden, and setVisible() applies it later.
  wanted_pixels_ = pixels;
  if (!isHidden()) apply_text_pixels();
}

// A style sheet re-polishes the strip, so a hidden strip and an unchanged size set none.
void OddsStrip::apply_text_pixels() {
  if (wanted_pixels_ == applied_pixels_) return;
  applied_pixels_ = wanted_pixels_;
  // The figures carry a sheet of their own, which Qt puts before the rules of this one for the
  // labels inside them.
  figures_->set_text_pixels(applied_pixels_);
  setStyleSheet(theme::compact_control_rules() +
                QStringLiteral("#OddsStrip { background: rgba(0, 0, 0, 70); border-radius: 8px; }"
                               "QLabel, QPushButton { color: %2; font-size: %1px; }"
                               "QPushButton { min-width: %3px; min-height: %3px; }")
                    .arg(applied_pixels_)
                    .arg(theme::text_colour().name())
                    .arg(theme::SMALLEST_TARGET));
}

void OddsStrip::setVisible(bool visible) {
  // The order matters. The size is set before showing, so the first layout already has the right
  // fonts; the figures come after, because refresh() would only mark them stale while the strip is
  // still hidden.
  if (visible) apply_text_pixels();
  QWidget::setVisible(visible);
  if (visible && stale_) refresh();
}

void OddsStrip::keyPressEvent(QKeyEvent* event) {
  const int key = event->key();
  // Enter on the number pad carries the keypad modifier, which is masked out so that it counts as
  // a plain key.
  const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
  // A key held down repeats, and the repeats must not ask for the table again.
  if (plain && !event->isAutoRepeat() &&
      (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter)) {
    ask_for_table();
    return;
  }
  QWidget::keyPressEvent(event);
}

void OddsStrip::mouseReleaseEvent(QMouseEvent* event) {
  // A press that is dragged off the strip before the release asks for nothing.
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
    ask_for_table();
    return;
  }
  QWidget::mouseReleaseEvent(event);
}
