#include "ui/dialogs/choose_window.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>
#include <algorithm>

#include "model/char_data.h"
#include "platform/random.h"
#include "ui/console_log.h"
#include "ui/dialogs/dialog_keys.h"
#include "ui/dialogs/dialog_layout.h"
#include "ui/play/deck_button.h"
#include "ui/theme.h"

namespace {

constexpr int ROSTER_SIZE = static_cast<int>(CharData::ICONS.size());

struct RosterFit {
  int columns;
  int cell;
};

// The column count that gives the largest icons in the room, so that the whole roster fits
// without scrolling in any window the application allows; the widest grid wins a tie.
RosterFit fit_in(QSize room) {
  RosterFit best{10, 0};
  for (const int columns : {10, 8, 5, 4}) {
    const int rows = (ROSTER_SIZE + columns - 1) / columns;
    const int across = (room.width() - (columns - 1) * dialog_layout::ICON_SPACING) / columns;
    const int down = (room.height() - (rows - 1) * dialog_layout::ICON_SPACING) / rows;
    const int cell = std::min({across, down, dialog_layout::ROSTER_MAX});
    if (cell > best.cell) best = {columns, cell};
  }
  best.cell = std::max(best.cell, dialog_layout::ROSTER_MIN);
  return best;
}

QString to_qstring(std::string_view name) {
  return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

QWidget* make_slot_grid(const char* object_name, QWidget* parent, QGridLayout*& grid) {
  auto* holder = new QWidget(parent);
  holder->setObjectName(QString::fromLatin1(object_name));
  grid = new QGridLayout(holder);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setSpacing(dialog_layout::ICON_SPACING);
  return holder;
}

}  // namespace

ChooseWindow::ChooseWindow(QWidget* parent) : QWidget(parent) {
  QVBoxLayout* column = dialog_layout::make_screen(this, "ChooseWindow");

  auto* top_bar = new QHBoxLayout;
  auto* heading = new QVBoxLayout;
  QLabel* title = dialog_layout::make_title(tr("Choose Decks"), this);
  title->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  heading->addWidget(title);
  QLabel* prompt = dialog_layout::make_prompt(
      tr("Tap the decks in turn order, up to ten. Clear All starts again."), this);
  prompt->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  heading->addWidget(prompt);
  top_bar->addLayout(heading, 1);
  QPushButton* clear = dialog_layout::make_button("ClearAll", tr("Clear All"), this);
  connect(clear, &QPushButton::clicked, this, &ChooseWindow::clear_all);
  top_bar->addWidget(clear);
  QPushButton* finish = dialog_layout::make_button("Done", tr("Done"), this);
  connect(finish, &QPushButton::clicked, this, &ChooseWindow::done);
  top_bar->addWidget(finish);
  column->addLayout(top_bar);

  auto* chosen_row = new QHBoxLayout;
  chosen_count = new QLabel(this);
  chosen_count->setObjectName(QStringLiteral("ChosenCount"));
  chosen_row->addWidget(chosen_count);
  QGridLayout* chosen_grid = nullptr;
  QWidget* chosen_holder = make_slot_grid("ChosenGrid", this, chosen_grid);
  chosen_holder->setFixedHeight(dialog_layout::CHOSEN_SLOT_SIZE);
  for (int slot = 0; slot < MAX_CHOSEN; ++slot) {
    buttons[slot] = new DeckButton(chosen_holder);
    buttons[slot]->hide();
    chosen_grid->addWidget(buttons[slot], 0, slot);
  }
  chosen_row->addWidget(chosen_holder, 1, Qt::AlignLeft);
  column->addLayout(chosen_row);

  deck_panel = new QScrollArea(this);
  deck_panel->setObjectName(QStringLiteral("DeckPanel"));
  deck_panel->setFrameShape(QFrame::NoFrame);
  deck_panel->setWidgetResizable(true);
  deck_panel->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  deck_panel->setWidget(make_slot_grid("DeckGrid", deck_panel, deck_grid));
  deck_grid->setAlignment(Qt::AlignCenter);
  deck_panel->viewport()->installEventFilter(this);
  column->addWidget(deck_panel, 1);

  show_chosen_count();
  bind_dialog_keys(this, nullptr, finish);
}

void ChooseWindow::set_char_list(const CharData& data_in) {
  if (char_data != nullptr) return;
  char_data = &data_in;
  for (const std::string_view name : CharData::ICONS) {
    auto* button = new DeckButton(deck_grid->parentWidget());
    button->set_deck(to_qstring(name), data_in.get_texture(name));
    connect(button, &DeckButton::icon_pressed, this, &ChooseWindow::add_deck);
    roster.append(button);
  }
  fit_roster();
}

void ChooseWindow::set_deck_list(const QStringList& list_in, const DeckData&) {
  deck_list = list_in;
  redraw_slots();
}

void ChooseWindow::add_deck(const QString& char_name) {
  if (deck_list.size() >= MAX_CHOSEN || char_name.isEmpty() || deck_list.contains(char_name)) {
    return;
  }
  deck_list.append(char_name);
  show_slot(static_cast<int>(deck_list.size()) - 1);
  show_chosen_count();
}

void ChooseWindow::clear_all() {
  deck_list = QStringList();
  redraw_slots();
}

void ChooseWindow::done() {
  emit choose_done(deck_list);
}

void ChooseWindow::show_slot(int slot) {
  const QString& name = deck_list.at(slot);
  buttons[slot]->set_deck(name, icon_of(name));
  buttons[slot]->show();
}

void ChooseWindow::redraw_slots() {
  for (int slot = 0; slot < MAX_CHOSEN; ++slot) {
    if (slot < deck_list.size()) {
      show_slot(slot);
    } else {
      buttons[slot]->hide();
    }
  }
  show_chosen_count();
}

void ChooseWindow::show_chosen_count() {
  chosen_count->setText(deck_list.isEmpty()
                            ? tr("No deck chosen yet")
                            : tr("Chosen %1 of %2:").arg(deck_list.size()).arg(MAX_CHOSEN));
  fit_chosen_slots();
}

platform::Texture ChooseWindow::icon_of(const QString& name) const {
  if (char_data == nullptr) return std::nullopt;
  return char_data->get_texture(name.toStdString());
}

bool ChooseWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == deck_panel->viewport() && event->type() == QEvent::Resize) fit_roster();
  return QWidget::eventFilter(watched, event);
}

void ChooseWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  fit_chosen_slots();
}

// Ten slots beside the count must fit the narrowest window; a layout squeezing fixed-size
// slots would stack them over each other and push the last one out of the window.
void ChooseWindow::fit_chosen_slots() {
  // The room left by the screen's two margins, the count and the gap after it.
  const int room = width() - 3 * theme::SPACING - chosen_count->sizeHint().width();
  const int across = (room - (MAX_CHOSEN - 1) * dialog_layout::ICON_SPACING) / MAX_CHOSEN;
  const int side = std::clamp(across, 1, dialog_layout::CHOSEN_SLOT_SIZE);
  for (DeckButton* slot : buttons) slot->setFixedSize(side, side);
}

void ChooseWindow::fit_roster() {
  if (roster.isEmpty()) return;
  const RosterFit fit = fit_in(deck_panel->viewport()->size());
  for (DeckButton* button : roster) button->setFixedSize(fit.cell, fit.cell);
  if (fit.columns == roster_columns) return;
  roster_columns = fit.columns;
  for (int i = 0; i < roster.size(); ++i) {
    deck_grid->removeWidget(roster[i]);
    deck_grid->addWidget(roster[i], i / fit.columns, i % fit.columns);
  }
}

void ChooseWindow::test_tick(platform::Random& rando_in) {
  const int choice = std::clamp(rando_in.uniform(0, ROSTER_SIZE + 1), 0, ROSTER_SIZE + 1);
  if (choice == 0) {
    ConsoleLog::write_line(QStringLiteral("ChooseWindow : Done"));
    done();
  } else if (choice == 1) {
    ConsoleLog::write_line(QStringLiteral("ChooseWindow : Clear All"));
    clear_all();
  } else {
    const QString deck_name = to_qstring(CharData::ICONS[static_cast<std::size_t>(choice - 2)]);
    ConsoleLog::write_line(QStringLiteral("ChooseWindow : ") + deck_name);
    add_deck(deck_name);
  }
}
