#include "ui/dialogs/reset_window.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "model/char_data.h"
#include "ui/common/deck_button.h"
#include "ui/common/dialog_keys.h"
#include "ui/control_keys.h"
#include "ui/dialogs/screen_commands.h"
#include "ui/screen_focus.h"
#include "ui/screen_scale.h"

namespace {

const std::array<Command<ResetWindow>, 2> ANSWERS = {{
    {"YesButton", QT_TRANSLATE_NOOP("ResetWindow", "Reset"), "", &ResetWindow::reset_yes},
    //: Declines the reset: the deck stays as it is
    {"NoButton", QT_TRANSLATE_NOOP("ResetWindow", "Keep"), "", &ResetWindow::reset_no},
}};

const std::array<TickAction<ResetWindow>, 2> TICK_ACTIONS = {{
    {"ResetWindow: No", &ResetWindow::reset_no},
    {"ResetWindow: Yes", &ResetWindow::reset_yes},
}};

}  // namespace

ResetWindow::ResetWindow(QWidget* parent) : Screen(parent) {
  setObjectName(QStringLiteral("ResetWindow"));
  build_unless_deferred();
}

void ResetWindow::build() {
  QVBoxLayout* column = dialog_layout::make_question_screen(
      this, "ResetWindow", tr("Reset this deck?"),
      tr("It goes back to its default cards and is shuffled. Your edits, custom "
         "cards and perk ticks for it are cleared."));
  auto* icon_area = new QWidget(this);
  icon_area->setObjectName(QStringLiteral("ResetIcon"));
  icon_area->setAccessibleName(tr("Deck to reset"));
  auto* icon_row = new QHBoxLayout(icon_area);
  icon_row->setContentsMargins(0, 0, 0, 0);
  deck_button_ = new DeckButton(icon_area);
  ScreenScale::keep_fixed_size(deck_button_,
                               QSize(dialog_layout::SLOT_SIZE, dialog_layout::SLOT_SIZE));
  icon_row->addWidget(deck_button_, 0, Qt::AlignCenter);
  column->insertWidget(1, icon_area);
  const auto buttons = add_answer_row(this, column, ANSWERS);
  dialog_layout::add_closing_space(column);
  // A reset cannot be taken back: the dialog has no default for Enter to press, neither answer
  // takes an Enter that may have been meant for the screen before, and the focus starts on
  // Keep; Space or a tap answers.
  bind_dialog_keys(this, buttons.back(), nullptr);
  ControlKeys::refuse_enter(buttons.front());
  ControlKeys::refuse_enter(buttons.back());
  ScreenFocus::set_first_control(this, buttons.back());
}

void ResetWindow::set_reset_deck(const QString& in_name, const CharData& in_data) {
  ensure_built();
  deck_button_->set_deck(in_name, in_data.get_texture(in_name.toStdString()));
}

void ResetWindow::test_tick(platform::Random& rando_in) {
  perform_random_action(this, TICK_ACTIONS, rando_in);
}
