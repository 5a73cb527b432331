#include "ui/editor/add_card_window.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>
#include <array>
#include <functional>
#include <utility>

#include "model/deck_data.h"
#include "model/tables/effects.h"
#include "platform/random.h"
#include "ui/console_log.h"
#include "ui/dialogs/dialog_keys.h"
#include "ui/editor/build_card.h"
#include "ui/screen_scale.h"
#include "ui/spoken_words.h"
#include "ui/theme.h"

namespace {

// Every opening starts from a plain "plus0" card.
constexpr int START_MAIN = effect::PLUS0;
constexpr int COMMAND_WIDTH = 150;

constexpr EffectStepper::Bounds MAIN_BOUNDS{DeckData::MAIN_MIN, DeckData::MAIN_SKIP,
                                            DeckData::MAIN_MAX, false};
constexpr EffectStepper::Bounds LEFT_BOUNDS{DeckData::LEFT_MIN, DeckData::LEFT_SKIP,
                                            DeckData::LEFT_MAX, true};
constexpr EffectStepper::Bounds RIGHT_BOUNDS{DeckData::RIGHT_MIN, std::nullopt, DeckData::RIGHT_MAX,
                                             true};

}  // namespace

AddCardWindow::AddCardWindow(QWidget* parent)
    : Screen(parent),
      left_{EffectStepper(LEFT_BOUNDS, EffectStepper::NONE)},
      main_{EffectStepper(MAIN_BOUNDS, START_MAIN)},
      right_{EffectStepper(RIGHT_BOUNDS, EffectStepper::NONE)} {
  setObjectName(QStringLiteral("AddCardWindow"));
  setAccessibleName(tr("Custom card"));
  theme::paint_as_screen(this);
  build_unless_deferred();
}

void AddCardWindow::build() {
  lay_out();
  refresh();
}

void AddCardWindow::lay_out() {
  auto* card_column = new QVBoxLayout;
  card_column->setSpacing(theme::SPACING);
  card_column->addWidget(make_step_bar("UpBar", true));
  build_card_ = new BuildCard(this);
  build_card_->setObjectName(QStringLiteral("BuildCard"));
  card_column->addWidget(build_card_, 1);
  card_column->addWidget(make_step_bar("DownBar", false));

  auto* root = new QHBoxLayout(this);
  root->setContentsMargins(theme::SPACING, theme::SPACING, theme::SPACING, theme::SPACING);
  root->setSpacing(theme::SPACING);
  root->addLayout(card_column, 1);
  root->addLayout(make_command_column());
  name_step_buttons();
}

void AddCardWindow::name_step_buttons() {
  left_.up->setAccessibleName(tr("Next left icon"));
  left_.down->setAccessibleName(tr("Previous left icon"));
  main_.up->setAccessibleName(tr("Next main effect"));
  main_.down->setAccessibleName(tr("Previous main effect"));
  right_.up->setAccessibleName(tr("Next right icon"));
  right_.down->setAccessibleName(tr("Previous right icon"));
}

// The three step buttons of one direction, in the order of the card: left, main, right.
QWidget* AddCardWindow::make_step_bar(const char* bar_name, bool upward) {
  auto* bar = new QWidget(this);
  bar->setObjectName(QString::fromLatin1(bar_name));
  bar->setAccessibleName(upward ? tr("Step up") : tr("Step down"));
  auto* row = new QHBoxLayout(bar);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(theme::SPACING);
  const QString arrow = upward ? QStringLiteral("\u25B2 ") : QStringLiteral("\u25BC ");
  const std::array<std::tuple<StepControl*, QString, QString>, 3> controls = {{
      {&left_, QStringLiteral("Left"), tr("Left")},
      {&main_, QStringLiteral("Main"), tr("Main")},
      {&right_, QStringLiteral("Right"), tr("Right")},
  }};
  for (const auto& [control, side, caption] : controls) {
    const QString name = (upward ? QStringLiteral("Up") : QStringLiteral("Down")) + side;
    auto* button = theme::make_touch_button(name, arrow + caption, bar);
    // Steps at the press, not the release, so that holding it on repeats from there.
    connect(button, &QPushButton::pressed, this,
            [this, control, upward] { hold(*control, upward); });
    connect(button, &QPushButton::released, this, [this] { repeat_.release(); });
    (upward ? control->up : control->down) = button;
    row->addWidget(button);
  }
  return bar;
}

QBoxLayout* AddCardWindow::make_command_column() {
  auto* add_button = theme::make_touch_button(QStringLiteral("AddCard"), tr("Add Card"), this);
  auto* cancel_button = theme::make_touch_button(QStringLiteral("Cancel"), tr("Cancel"), this);
  connect(add_button, &QPushButton::clicked, this, &AddCardWindow::raise_do_add);
  connect(cancel_button, &QPushButton::clicked, this, &AddCardWindow::cancel_add);
  auto* column = new QVBoxLayout;
  column->setSpacing(theme::SPACING);
  column->addStretch(1);
  for (QPushButton* button : {add_button, cancel_button}) {
    ScreenScale::keep_minimum_width(button, COMMAND_WIDTH);
    column->addWidget(button);
  }
  column->addStretch(1);
  bind_dialog_keys(this, cancel_button, nullptr);
  return column;
}

void AddCardWindow::set_deck(const DeckData& data_in, const platform::Texture& icon_texture) {
  ensure_built();
  deck_data_ = &data_in;
  repeat_.release();
  left_.stepper.set_value(EffectStepper::NONE);
  main_.stepper.set_value(START_MAIN);
  right_.stepper.set_value(EffectStepper::NONE);
  build_card_->set_class_icon(icon_texture);
  refresh();
}

void AddCardWindow::step(StepControl& control, bool upward) {
  if (upward) {
    control.stepper.step_up();
  } else {
    control.stepper.step_down();
  }
  refresh();
}

void AddCardWindow::hold(StepControl& control, bool upward) {
  step(control, upward);
  held_control_ = &control;
  held_upward_ = upward;
  repeat_.press();
  emit animation_started();
}

void AddCardWindow::update_frame(double elapsed_seconds) {
  for (int due = repeat_.advance(elapsed_seconds); due > 0 && repeat_.held(); --due) {
    const bool can_step = held_upward_ ? held_control_->stepper.can_step_up()
                                       : held_control_->stepper.can_step_down();
    if (!can_step) {
      repeat_.release();
      break;
    }
    step(*held_control_, held_upward_);
  }
}

// A button hidden while held never sees its release.
void AddCardWindow::hideEvent(QHideEvent* event) {
  repeat_.release();
  QWidget::hideEvent(event);
}

void AddCardWindow::refresh() {
  for (StepControl* control : {&left_, &main_, &right_}) {
    control->up->setEnabled(control->stepper.can_step_up());
    control->down->setEnabled(control->stepper.can_step_down());
  }
  build_card_->set_left(side_texture(get_left()), !left_.stepper.is_none());
  build_card_->set_right(side_texture(get_right()), !right_.stepper.is_none());
  if (deck_data_ != nullptr) build_card_->set_main(get_main(), *deck_data_);
  build_card_->setAccessibleName(
      tr("Card being built: %1").arg(spoken_words::card({0, get_main(), get_left(), get_right()})));
}

void AddCardWindow::raise_do_add() {
  emit do_add(get_left(), get_main(), get_right());
}

platform::Texture AddCardWindow::side_texture(int effect) const {
  return deck_data_ != nullptr ? deck_data_->get_side_texture(effect) : std::nullopt;
}

// The driver presses a step button even where it shows disabled; the steps keep every value in
// its bounds.
void AddCardWindow::test_tick(platform::Random& rando_in) {
  const std::array<std::pair<const char*, std::function<void()>>, 8> actions = {{
      {"AddCardWindow: Cancel", [this] { emit cancel_add(); }},
      {"AddCardWindow: up left", [this] { step(left_, true); }},
      {"AddCardWindow: up main", [this] { step(main_, true); }},
      {"AddCardWindow: up right", [this] { step(right_, true); }},
      {"AddCardWindow: down left", [this] { step(left_, false); }},
      {"AddCardWindow: down main", [this] { step(main_, false); }},
      {"AddCardWindow: down right", [this] { step(right_, false); }},
      {"AddCardWindow: Add Card", [this] { raise_do_add(); }},
  }};
  const int choice = rando_in.uniform(0, static_cast<int>(actions.size()) - 1);
  const auto& [line, action] = actions[static_cast<std::size_t>(choice)];
  ConsoleLog::write_line(QString::fromLatin1(line));
  action();
}
