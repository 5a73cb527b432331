#pragma once

#include <QList>
#include <QWidget>

#include "platform/assets.h"
#include "ui/editor/effect_picker.h"
#include "ui/editor/effect_stepper.h"
#include "ui/editor/hold_repeat.h"
#include "ui/screen.h"

class BuildCard;
class DeckData;
class QBoxLayout;
class QMouseEvent;
class QPushButton;
class QShortcut;
class WrappedCaption;
namespace platform {
class Random;
}

// The custom card builder: steps a main effect and two optional side icons through the bounds
// of the catalogue and hands the three effect indexes over. It knows nothing of decks.
class AddCardWindow : public Screen {
  Q_OBJECT

 public:
  explicit AddCardWindow(QWidget* parent = nullptr);

  // Starts afresh from a plain "plus0" card without side icons, bearing the deck's symbol.
  void set_deck(const DeckData& data_in, const platform::Texture& icon_texture);
  // One random action of the exercise driver.
  void test_tick(platform::Random& rando_in);

  int get_left() const { return left_.stepper.value(); }
  int get_main() const { return main_.stepper.value(); }
  int get_right() const { return right_.stepper.value(); }

  // The overview of every effect of one slot, over the builder; a pick sets that slot.
  void open_picker(EffectPicker::Slot slot);
  bool is_picking() const;

  // A held step button repeats on the frame update.
  void update_frame(double elapsed_seconds);
  bool is_animating() const { return repeat_.held(); }

 signals:
  // -1 stands for a missing side icon.
  void do_add(int left, int main, int right);
  void cancel_add();
  void animation_started();

 protected:
  void build() override;
  void hideEvent(QHideEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // One stepped effect with its two step buttons.
  struct StepControl {
    EffectStepper stepper;
    QPushButton* up = nullptr;
    QPushButton* down = nullptr;
  };

  void lay_out();
  void name_step_buttons();
  QWidget* make_step_bar(const char* bar_name, bool upward);
  QBoxLayout* make_command_column();
  void make_picker();
  StepControl& control_of(EffectPicker::Slot slot);
  void pick(EffectPicker::Slot slot, int effect);
  void close_picker();
  // The slot of the card under a tap: a side icon where one is shown, else the main effect.
  EffectPicker::Slot slot_at(const QPoint& point) const;
  bool open_picker_at(const QMouseEvent* release);
  void name_card();
  void step(StepControl& control, bool upward);
  void hold(StepControl& control, bool upward);
  void let_go();
  // Steps the held control up to `count` times, while it can; ends the hold at its bound.
  void step_held(int count);
  void refresh();
  void raise_do_add();
  platform::Texture side_texture(int effect) const;

  const DeckData* deck_data_ = nullptr;
  StepControl left_;
  StepControl main_;
  StepControl right_;
  BuildCard* build_card_ = nullptr;
  WrappedCaption* build_name_ = nullptr;
  QPushButton* pick_button_ = nullptr;
  EffectPicker* picker_ = nullptr;
  QWidget* body_ = nullptr;
  // The builder's own keys, silent while the overview is open so that its keys answer.
  QList<QShortcut*> keys_;
  HoldRepeat repeat_;
  StepControl* held_control_ = nullptr;
  bool held_upward_ = false;
  // The time of the last input event a step button received, in milliseconds: a hold is
  // judged by the press's and the release's own times.
  std::uint64_t input_time_ms_ = 0;
};
