#include "ui/editor/add_card_window.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QInputEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QShortcut>
#include <QStringList>
#include <QVBoxLayout>
#include <array>
#include <functional>
#include <utility>

#include "model/deck_data.h"
#include "model/tables/effects.h"
#include "platform/random.h"
#include "ui/announcer.h"
#include "ui/common/dialog_keys.h"
#include "ui/console_log.h"
#include "ui/editor/build_card.h"
#include "ui/editor/wrapped_caption.h"
#include "ui/screen_scale.h"
#include "ui/spoken_words.h"
#include "ui/theme.h"

namespace {

// Every opening starts from a plain "plus0" card.
constexpr int START_MAIN = effect::PLUS0;
constexpr int COMMAND_WIDTH = 150;
// The title and the effect names wrap within the column, which grows a little for them.
constexpr int CAPTION_WIDTH = 200;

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
  make_picker();
  refresh();
}

void AddCardWindow::lay_out() {
  auto* card_column = new QVBoxLayout;
  card_column->setSpacing(theme::SPACING);
  card_column->addWidget(make_step_bar("UpBar", true));
  build_card_ = new BuildCard(this);
  build_card_->setObjectName(QStringLiteral("BuildCard"));
  build_card_->setCursor(Qt::PointingHandCursor);
  build_card_->setToolTip(tr("Tap the card to see every effect and pick one"));
  build_card_->installEventFilter(this);
  card_column->addWidget(build_card_, 1);
  card_column->addWidget(make_step_bar("DownBar", false));

  // The builder's own controls in one body, hidden while the overview lies over it, so that
  // neither the keys nor a screen reader reach them under it.
  body_ = new QWidget(this);
  body_->setObjectName(QStringLiteral("BuilderBody"));
  auto* row = new QHBoxLayout(body_);
  row->setContentsMargins(theme::SPACING, theme::SPACING, theme::SPACING, theme::SPACING);
  row->setSpacing(theme::SPACING);
  row->addLayout(card_column, 1);
  row->addLayout(make_command_column());
  auto* root = new QVBoxLayout(this);
  root->setContentsMargins(0, 0, 0, 0);
  root->addWidget(body_);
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
      //: Step buttons of the card builder: the left side icon, the main effect, the right side icon
      {&left_, QStringLiteral("Left"), tr("Left")},
      {&main_, QStringLiteral("Main"), tr("Main")},
      {&right_, QStringLiteral("Right"), tr("Right")},
  }};
  for (const auto& [control, side, caption] : controls) {
    const QString name = (upward ? QStringLiteral("Up") : QStringLiteral("Down")) + side;
    auto* button = theme::make_touch_button(name, arrow + caption, bar);
    // Steps at the press, not the release, so that holding it on repeats from there.
    connect(button, &QPushButton::pressed, this,
            [this, control = control, upward] { hold(*control, upward); });
    connect(button, &QPushButton::released, this, &AddCardWindow::let_go);
    button->installEventFilter(this);
    (upward ? control->up : control->down) = button;
    row->addWidget(button);
  }
  return bar;
}

QBoxLayout* AddCardWindow::make_command_column() {
  //: Opens an overview of every main effect and side icon, to pick one with one press
  pick_button_ = theme::make_touch_button(QStringLiteral("PickEffect"), tr("All effects"), this);
  pick_button_->setAccessibleDescription(tr("See every effect and icon by picture and pick one"));
  connect(pick_button_, &QPushButton::clicked, this,
          [this] { open_picker(EffectPicker::Slot::MAIN); });
  auto* add_button = theme::make_touch_button(QStringLiteral("AddCard"), tr("Add Card"), this);
  auto* cancel_button = theme::make_touch_button(QStringLiteral("Cancel"), tr("Cancel"), this);
  connect(add_button, &QPushButton::clicked, this, &AddCardWindow::raise_do_add);
  connect(cancel_button, &QPushButton::clicked, this, &AddCardWindow::cancel_add);
  auto* column = new QVBoxLayout;
  column->setSpacing(theme::SPACING);
  // Beside the card rather than over and under it, so that a low window keeps its height for
  // the card.
  auto* title = new WrappedCaption(CAPTION_WIDTH, this);
  // Named as the dialogs' titles are, so it takes their look.
  title->setObjectName(QStringLiteral("Title"));
  //: The title of the custom card builder
  title->setText(tr("New card"));
  column->addWidget(title);
  build_name_ = new WrappedCaption(CAPTION_WIDTH, this);
  build_name_->setObjectName(QStringLiteral("BuildName"));
  column->addWidget(build_name_);
  column->addStretch(1);
  for (QPushButton* button : {pick_button_, add_button, cancel_button}) {
    ScreenScale::keep_minimum_width(button, COMMAND_WIDTH);
    column->addWidget(button);
  }
  column->addStretch(1);
  bind_dialog_keys(this, cancel_button, nullptr);
  return column;
}

void AddCardWindow::make_picker() {
  keys_ = findChildren<QShortcut*>(Qt::FindDirectChildrenOnly);
  picker_ = new EffectPicker(this);
  picker_->hide();
  picker_->set_choices(EffectPicker::Slot::LEFT, left_.stepper.reachable_values());
  picker_->set_choices(EffectPicker::Slot::MAIN, main_.stepper.reachable_values());
  picker_->set_choices(EffectPicker::Slot::RIGHT, right_.stepper.reachable_values());
  connect(picker_, &EffectPicker::picked, this, &AddCardWindow::pick);
  connect(picker_, &EffectPicker::back, this, &AddCardWindow::close_picker);
}

void AddCardWindow::open_picker(EffectPicker::Slot slot) {
  ensure_built();
  if (deck_data_ == nullptr) return;
  repeat_.cancel();
  picker_->setGeometry(rect());
  for (QShortcut* key : keys_) key->setEnabled(false);
  body_->hide();
  picker_->show();
  picker_->raise();
  picker_->open(slot, *deck_data_, {get_left(), get_main(), get_right()});
}

bool AddCardWindow::is_picking() const {
  return picker_ != nullptr && !picker_->isHidden();
}

AddCardWindow::StepControl& AddCardWindow::control_of(EffectPicker::Slot slot) {
  switch (slot) {
    case EffectPicker::Slot::LEFT:
      return left_;
    case EffectPicker::Slot::RIGHT:
      return right_;
    case EffectPicker::Slot::MAIN:
      break;
  }
  return main_;
}

void AddCardWindow::pick(EffectPicker::Slot slot, int effect) {
  control_of(slot).stepper.set_value(effect);
  refresh();
  close_picker();
}

void AddCardWindow::close_picker() {
  if (!is_picking()) return;
  picker_->hide();
  body_->show();
  for (QShortcut* key : keys_) key->setEnabled(true);
  pick_button_->setFocus(Qt::OtherFocusReason);
}

EffectPicker::Slot AddCardWindow::slot_at(const QPoint& point) const {
  // The card's images let the pointer through to the card, so they are found by their place.
  const auto hits = [this, &point](const char* name) {
    const auto* part = build_card_->findChild<QWidget*>(QString::fromLatin1(name));
    return part != nullptr && part->isVisible() && part->geometry().contains(point);
  };
  if (hits("BuildLeft")) return EffectPicker::Slot::LEFT;
  if (hits("BuildRight")) return EffectPicker::Slot::RIGHT;
  return EffectPicker::Slot::MAIN;
}

bool AddCardWindow::open_picker_at(const QMouseEvent* release) {
  const QPoint point = release->position().toPoint();
  if (release->button() != Qt::LeftButton || !build_card_->rect().contains(point)) return false;
  open_picker(slot_at(point));
  return true;
}

void AddCardWindow::resizeEvent(QResizeEvent* event) {
  Screen::resizeEvent(event);
  if (picker_ != nullptr) picker_->setGeometry(rect());
}

void AddCardWindow::set_deck(const DeckData& data_in, const platform::Texture& icon_texture) {
  ensure_built();
  deck_data_ = &data_in;
  repeat_.cancel();
  close_picker();
  left_.stepper.set_value(EffectStepper::NONE);
  main_.stepper.set_value(START_MAIN);
  right_.stepper.set_value(EffectStepper::NONE);
  build_card_->set_class_icon(icon_texture);
  refresh();
}

// The focus stays on the step button, so the card it made is said rather than looked for.
void AddCardWindow::step(StepControl& control, bool upward) {
  if (upward) {
    control.stepper.step_up();
  } else {
    control.stepper.step_down();
  }
  refresh();
  Announcer::say(this, spoken_words::card({0, get_main(), get_left(), get_right()}));
}

void AddCardWindow::hold(StepControl& control, bool upward) {
  step(control, upward);
  held_control_ = &control;
  held_upward_ = upward;
  repeat_.press(input_time_ms_);
  emit animation_started();
}

void AddCardWindow::let_go() {
  if (!repeat_.held()) return;
  step_held(repeat_.release(input_time_ms_));
}

// A tap on the card opens the overview; every input on the step buttons tells the time of the
// press and release that a held step counts from.
bool AddCardWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == build_card_)
    return event->type() == QEvent::MouseButtonRelease &&
           open_picker_at(static_cast<QMouseEvent*>(event));
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::TouchBegin:
    case QEvent::TouchEnd:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
      input_time_ms_ = static_cast<const QInputEvent*>(event)->timestamp();
      break;
    default:
      break;
  }
  return QWidget::eventFilter(watched, event);
}

void AddCardWindow::update_frame(double elapsed_seconds) {
  step_held(repeat_.advance(elapsed_seconds));
}

void AddCardWindow::step_held(int count) {
  for (int due = count; due > 0 && held_control_ != nullptr; --due) {
    const bool can_step = held_upward_ ? held_control_->stepper.can_step_up()
                                       : held_control_->stepper.can_step_down();
    if (!can_step) {
      repeat_.cancel();
      break;
    }
    step(*held_control_, held_upward_);
  }
}

// A button hidden while held never sees its release; the overview never outlasts the screen.
void AddCardWindow::hideEvent(QHideEvent* event) {
  repeat_.cancel();
  close_picker();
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
  name_card();
}

// Beside the card, what each step has reached, since a picture alone does not name an effect.
void AddCardWindow::name_card() {
  build_card_->setAccessibleName(
      tr("Card being built: %1").arg(spoken_words::card({0, get_main(), get_left(), get_right()})));
  // A side without an icon goes unsaid, as the card shows none, so a low window keeps room.
  QStringList lines{spoken_words::effect(get_main())};
  //: Beside the card being built: its left side icon
  if (get_left() >= 0) lines.append(tr("Left: %1").arg(spoken_words::effect(get_left())));
  //: Beside the card being built: its right side icon
  if (get_right() >= 0) lines.append(tr("Right: %1").arg(spoken_words::effect(get_right())));
  build_name_->setText(lines.join(QLatin1Char('\n')));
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
