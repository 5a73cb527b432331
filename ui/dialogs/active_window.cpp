/*
 * Builds a stepper screen around one number, active_count_, kept between 0 and max_active_.
 * init_active_window sets the bound and the starting count, minus and plus move it by one, and
 * show_count then refreshes the visible text and the accessible name together. done emits the
 * count through active_done. Building may be deferred, so the setters that need widgets call
 * ensure_built first.
 */
#include "ui/dialogs/active_window.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/announcer.h"
#include "ui/common/card_face.h"
#include "ui/common/deck_heading.h"
#include "ui/common/dialog_keys.h"
#include "ui/dialogs/screen_commands.h"
#include "ui/screen_focus.h"
#include "ui/screen_scale.h"

namespace {

constexpr int COUNT_POINT_SIZE = 32;
constexpr int DECK_ICON_SIDE = 56;
constexpr int DECK_NAME_POINT_SIZE = 22;

}  // namespace

ActiveWindow::ActiveWindow(QWidget* parent) : Screen(parent) {
  setObjectName(QStringLiteral("ActiveWindow"));
  set_own_style(QStringLiteral("QLabel#CardCount { font-size: %1pt; font-weight: bold; }")
                    .arg(COUNT_POINT_SIZE));
  build_unless_deferred();
}

// The heading is made first, so that it stays the first of the screen's children, where the
// accessibility tree and the focus chain meet it.
void ActiveWindow::build() {
  heading_ = new DeckHeading(DECK_ICON_SIDE, DECK_NAME_POINT_SIZE, this);
  // Stays hidden until set_deck is told which deck asks.
  heading_->hide();
  QVBoxLayout* column = dialog_layout::make_question_screen(
      this, "ActiveWindow", tr("Active cards in play"),
      tr("How many of the drawn active cards are still in play? They stay on the "
         "discard pile when the deck is shuffled."));
  // Above the question: at the end of round several decks may ask in turn.
  column->insertWidget(1, heading_, 0, Qt::AlignHCenter);
  auto* body = new QHBoxLayout;
  body->setSpacing(theme::SPACING);
  body->addStretch();
  card_face_ = new CardFace(this);
  ScreenScale::keep_fixed_size(card_face_, dialog_layout::CARD_SIZE);
  // Applies an icon that set_class_icon may have stored before the screen was built.
  card_face_->set_class_icon(class_icon_);
  body->addWidget(card_face_);

  auto* counter = new QVBoxLayout;
  counter->addStretch();
  auto* stepper = new QHBoxLayout;
  // Read by index below, so the order of the entries must match STEPS[0] to STEPS[2].
  static const std::array<Command<ActiveWindow>, 3> STEPS = {{
      {"MinusButton", "\u2212", "", &ActiveWindow::minus},
      {"PlusButton", "+", "", &ActiveWindow::plus},
      {"DoneButton", QT_TRANSLATE_NOOP("ActiveWindow", "Done"), "", &ActiveWindow::done},
  }};
  QPushButton* minus_button = make_command_button(this, STEPS[0]);
  // The caption is a bare sign, so the button gets a name in words for screen readers.
  minus_button->setAccessibleName(tr("One fewer in play"));
  ScreenScale::keep_fixed_width(minus_button, theme::TOUCH_TARGET);
  stepper->addWidget(minus_button);
  card_count_ = new QLabel(this);
  card_count_->setObjectName(QStringLiteral("CardCount"));
  card_count_->setAlignment(Qt::AlignCenter);
  ScreenScale::keep_minimum_width(card_count_, theme::TOUCH_TARGET);
  stepper->addWidget(card_count_);
  QPushButton* plus_button = make_command_button(this, STEPS[1]);
  plus_button->setAccessibleName(tr("One more in play"));
  ScreenScale::keep_fixed_width(plus_button, theme::TOUCH_TARGET);
  stepper->addWidget(plus_button);
  counter->addLayout(stepper);
  // Made empty; show_count fills it in.
  max_label_ = dialog_layout::make_explanation(QString(), this);
  counter->addWidget(max_label_);
  QPushButton* done_button = make_command_button(this, STEPS[2]);
  counter->addWidget(done_button);
  counter->addStretch();
  body->addLayout(counter);
  body->addStretch();
  column->addLayout(body);
  dialog_layout::add_closing_space(column);

  // Needs both labels, so it comes after they are made; until init_active_window runs they show 0
  // of 0.
  show_count();
  // The null stands where BlessWindow passes its Cancel button: this question has no such answer.
  bind_dialog_keys(this, nullptr, done_button);
  ScreenFocus::set_first_control(this, done_button);
}

void ActiveWindow::init_active_window(int count, int max_count, const DeckData& deck_data) {
  ensure_built();
  card_face_->set_card(CARD_DATA, deck_data);
  // The bound is settled first, because std::clamp is undefined when its upper limit lies below
  // its lower one. A max_count of -1 becomes 0 and forces the count to 0; a count of 5 with a
  // max_count of 3 starts at 3.
  max_active_ = std::max(max_count, 0);
  active_count_ = std::clamp(count, 0, max_active_);
  show_count();
}

void ActiveWindow::set_class_icon(const platform::Texture& icon_texture) {
  // Stored as well as shown, so this may be called before the screen is built without forcing the
  // build.
  class_icon_ = icon_texture;
  if (card_face_ != nullptr) card_face_->set_class_icon(icon_texture);
}

void ActiveWindow::set_deck(const QString& deck_name, const platform::Texture& icon_texture) {
  // Nothing is stored here for later, unlike the class icon, so the heading must exist.
  ensure_built();
  heading_->set_deck(deck_name, icon_texture);
}

// A press beyond a bound is ignored rather than shown disabled.
void ActiveWindow::minus() {
  if (active_count_ <= 0) return;
  --active_count_;
  show_count();
  // Comes after show_count, which has just put the new count into the accessible name.
  Announcer::say(this, card_count_->accessibleName());
}

void ActiveWindow::plus() {
  if (active_count_ >= max_active_) return;
  ++active_count_;
  show_count();
  Announcer::say(this, card_count_->accessibleName());
}

void ActiveWindow::done() {
  emit active_done(active_count_);
}

void ActiveWindow::show_count() {
  // With 2 of 3 in play the labels read "2" and "of 3 drawn", and the spoken name is "Still in
  // play: 2 of 3".
  card_count_->setText(QString::number(active_count_));
  //: Under the count of active cards still in play: "of 3 drawn"
  max_label_->setText(tr("of %n drawn", nullptr, max_active_));
  card_count_->setAccessibleName(tr("Still in play: %1 of %2").arg(active_count_).arg(max_active_));
}

void ActiveWindow::test_tick(platform::Random& rando_in) {
  // These are the methods behind the buttons, so random presses keep to the same bounds.
  static const std::array<TickAction<ActiveWindow>, 3> TICK_ACTIONS = {{
      {"ActiveWindow : Done", &ActiveWindow::done},
      {"ActiveWindow : minus", &ActiveWindow::minus},
      {"ActiveWindow : plus", &ActiveWindow::plus},
  }};
  perform_random_action(this, TICK_ACTIONS, rando_in);
}
