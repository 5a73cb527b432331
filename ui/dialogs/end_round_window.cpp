#include "ui/dialogs/end_round_window.h"

#include <QGridLayout>
#include <QVBoxLayout>
#include <algorithm>

#include "model/char_data.h"
#include "ui/dialogs/dialog_keys.h"
#include "ui/dialogs/screen_commands.h"
#include "ui/play/deck_button.h"

EndRoundWindow::EndRoundWindow(QWidget* parent) : QWidget(parent) {
  QVBoxLayout* column = dialog_layout::make_question_screen(
      this, "EndRoundWindow", tr("End of round"),
      tr("These decks drew a null or a double. Shuffle them all now?"));
  auto* holder = new QWidget(this);
  holder->setObjectName(QStringLiteral("DeckGrid"));
  deck_grid = new QGridLayout(holder);
  deck_grid->setContentsMargins(0, 0, 0, 0);
  deck_grid->setSpacing(dialog_layout::ICON_SPACING);
  for (DeckButton*& slot : buttons) {
    slot = new DeckButton(holder);
    slot->setFixedSize(dialog_layout::SLOT_SIZE, dialog_layout::SLOT_SIZE);
    slot->hide();
  }
  arrange_slots(MAX_COLUMNS);
  column->addWidget(holder, 0, Qt::AlignCenter);
  static const std::array<Command<EndRoundWindow>, 2> ANSWERS = {{
      {"YesButton", QT_TRANSLATE_NOOP("EndRoundWindow", "Shuffle"), "", &EndRoundWindow::confirm},
      {"NoButton", QT_TRANSLATE_NOOP("EndRoundWindow", "Cancel"), "",
       &EndRoundWindow::cancel_round},
  }};
  const auto answers = add_answer_row(this, column, ANSWERS);
  dialog_layout::add_closing_space(column);
  bind_dialog_keys(this, answers.back(), answers.front());
}

void EndRoundWindow::init_decks(const QStringList& to_do, const CharData& char_data) {
  deck_names = to_do;
  for (int slot = 0; slot < MAX_DECKS; ++slot) {
    if (slot < to_do.size()) {
      buttons[slot]->set_deck(to_do.at(slot), char_data.get_texture(to_do.at(slot).toStdString()));
      buttons[slot]->show();
    } else {
      buttons[slot]->hide();
    }
  }
  arrange_slots(std::clamp(static_cast<int>(to_do.size()), 1, MAX_COLUMNS));
}

void EndRoundWindow::confirm() {
  emit end_round(deck_names);
}

void EndRoundWindow::arrange_slots(int columns) {
  for (int slot = 0; slot < MAX_DECKS; ++slot) {
    deck_grid->removeWidget(buttons[slot]);
    deck_grid->addWidget(buttons[slot], slot / columns, slot % columns);
  }
}

void EndRoundWindow::test_tick(platform::Random& rando_in) {
  static const std::array<TickAction<EndRoundWindow>, 2> TICK_ACTIONS = {{
      {"EndRoundWindow: No", &EndRoundWindow::cancel_round},
      {"EndRoundWindow: Yes", &EndRoundWindow::confirm},
  }};
  perform_random_action(this, TICK_ACTIONS, rando_in);
}
