/*
 * Shows a fixed refusal text, the card it concerns and a single OK answer tied to fail_done. The
 * text and buttons are laid out once in build(), while set_card() fills in the card and may be
 * called again for another one. The test driver's tick emits fail_done itself, without using the
 * button.
 */
#include "ui/dialogs/perks_fail_window.h"

#include <QVBoxLayout>

#include "ui/common/card_face.h"
#include "ui/common/dialog_keys.h"
#include "ui/console_log.h"
#include "ui/dialogs/screen_commands.h"
#include "ui/screen_scale.h"

namespace {

const std::array<Command<PerksFailWindow>, 1> ANSWERS = {{
    {"OKButton", QT_TRANSLATE_NOOP("PerksFailWindow", "OK"), "", &PerksFailWindow::fail_done},
}};

}  // namespace

PerksFailWindow::PerksFailWindow(QWidget* parent) : Screen(parent) {
  setObjectName(QStringLiteral("PerksFailWindow"));
  build_unless_deferred();
}

void PerksFailWindow::build() {
  QVBoxLayout* column = dialog_layout::make_question_screen(
      this, "PerksFailWindow", tr("These perks don't fit"),
      tr("They remove more copies of this card than the deck has. "
         "Change the ticks and try again."));
  card_face_ = new CardFace(this);
  ScreenScale::keep_fixed_size(card_face_, dialog_layout::CARD_SIZE);
  // Added between the question and the answer row, because the column stacks its items in the
  // order they are added.
  column->addWidget(card_face_, 0, Qt::AlignCenter);
  const auto buttons = add_answer_row(this, column, ANSWERS);
  dialog_layout::add_closing_space(column);
  bind_dialog_keys(this, buttons.front(), buttons.front());
}

void PerksFailWindow::set_card(const CardRecord& card_data, const DeckData& deck_data,
                               const platform::Texture& icon_texture) {
  // card_face_ is null until build() has run, so this must come before the two calls on it.
  ensure_built();
  card_face_->set_card(card_data, deck_data);
  card_face_->set_class_icon(icon_texture);
}

// A single button: the driver presses it without drawing a number.
void PerksFailWindow::test_tick(platform::Random&) {
  ConsoleLog::write_line(QStringLiteral("PerksFailWindow: OK"));
  emit fail_done();
}
