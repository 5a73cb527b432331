#pragma once

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QString>
#include <algorithm>
#include <array>
#include <cstddef>

#include "platform/random.h"
#include "ui/common/dialog_layout.h"
#include "ui/console_log.h"
#include "ui/theme.h"

// The commands of the stateless menus and dialogs, kept as tables so that a screen's buttons,
// its events and its exercise-driver actions can be read side by side.

template <typename Screen>
using ScreenEvent = void (Screen::*)();

template <typename Screen>
struct Command {
  const char* object_name;
  const char* caption;
  const char* explanation;  // shown under the button in a command grid
  ScreenEvent<Screen> event;
};

// One choice of a screen's random action: its console line and the press it stands for.
template <typename Screen>
struct TickAction {
  const char* line;
  ScreenEvent<Screen> press;
};

// A command's text in the player's language; the tables mark theirs with the screen's class.
template <typename Screen>
QString translated(const char* text) {
  return QCoreApplication::translate(Screen::staticMetaObject.className(), text);
}

// A press raises the command's event and nothing else.
template <typename Screen>
QPushButton* make_command_button(Screen* screen, const Command<Screen>& command) {
  QPushButton* button =
      dialog_layout::make_button(command.object_name, translated<Screen>(command.caption), screen);
  QObject::connect(button, &QPushButton::clicked, screen, command.event);
  return button;
}

// Menus: each command's button with its explanation under it.
template <typename Screen, std::size_t N>
QGridLayout* make_command_grid(Screen* screen, const std::array<Command<Screen>, N>& commands) {
  QGridLayout* grid = dialog_layout::make_cell_grid();
  for (std::size_t i = 0; i < N; ++i) {
    dialog_layout::add_cell(grid, static_cast<int>(i), make_command_button(screen, commands[i]),
                            translated<Screen>(commands[i].explanation));
  }
  return grid;
}

// Dialogs: the answers side by side. Returns the buttons in table order.
template <typename Screen, std::size_t N>
std::array<QPushButton*, N> add_answer_row(Screen* screen, QBoxLayout* column,
                                           const std::array<Command<Screen>, N>& answers) {
  auto* row = new QHBoxLayout;
  row->setSpacing(theme::SPACING);
  std::array<QPushButton*, N> buttons{};
  row->addStretch();
  for (std::size_t i = 0; i < N; ++i) {
    buttons[i] = make_command_button(screen, answers[i]);
    buttons[i]->setMinimumWidth(dialog_layout::ANSWER_WIDTH);
    row->addWidget(buttons[i]);
  }
  row->addStretch();
  column->addLayout(row);
  return buttons;
}

// The exercise driver's entry for a screen whose choices are all plain presses: one choice
// over the whole table, its line, then the same press a player would make.
template <typename Screen, std::size_t N>
void perform_random_action(Screen* screen, const std::array<TickAction<Screen>, N>& actions,
                           platform::Random& rando_in) {
  const int last = static_cast<int>(N) - 1;
  const TickAction<Screen>& action = actions[std::clamp(rando_in.uniform(0, last), 0, last)];
  ConsoleLog::write_line(QString::fromLatin1(action.line));
  (screen->*action.press)();
}
