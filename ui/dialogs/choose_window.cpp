#include "ui/dialogs/choose_window.h"
#include <QApplication>

#include <QEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>

#include "model/char_data.h"
#include "platform/random.h"
#include "ui/announcer.h"
#include "ui/common/deck_button.h"
#include "ui/common/dialog_keys.h"
#include "ui/common/dialog_layout.h"
#include "ui/console_log.h"
#include "ui/control_keys.h"
#include "ui/deck_names.h"
#include "ui/dialogs/deck_tile.h"
#include "ui/screen_focus.h"
#include "ui/theme.h"

namespace {

constexpr int ROSTER_SIZE = static_cast<int>(CharData::ICONS.size());

QString to_qstring(std::string_view name) {
  return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

struct RosterFit {
  int columns;
  int width;  // of a tile, as wide as its column
  int cell;   // the icon's side
  int name_pixels;
};

const QStringList& roster_names_shown() {
  static const QStringList names = [] {
    QStringList shown;
    for (const std::string_view name : CharData::ICONS)
      shown.append(display_name_of(to_qstring(name)));
    return shown;
  }();
  return names;
}

// The largest name text, from the roster's usual size down to a smallest, in which every deck
// name fits the width of its column.
int name_pixels_for(int width, const QFont& font, int largest) {
  int pixels = std::clamp(width / 5, dialog_layout::ROSTER_NAME_MIN, largest);
  for (; pixels > dialog_layout::ROSTER_NAME_MIN; --pixels) {
    QFont sized = font;
    sized.setPixelSize(pixels);
    const QFontMetrics metrics(sized);
    const QStringList& names = roster_names_shown();
    const bool fits = std::all_of(names.begin(), names.end(), [&](const QString& name) {
      return metrics.horizontalAdvance(name) <= width;
    });
    if (fits) break;
  }
  return pixels;
}

// The column count that gives the largest icons in the room, each with its name under it, so
// that the whole roster fits without scrolling in any window the application allows; the
// widest grid wins a tie. The smallest sizes stay as they are at every scale: below them a name
// or a press would be lost.
RosterFit fit_in(QSize room, const QFont& font, const ScreenScale& scale) {
  RosterFit best{10, 0, 0, dialog_layout::ROSTER_NAME_MIN};
  const int largest_name =
      std::max(dialog_layout::ROSTER_NAME_MIN, scale.text_pixels(dialog_layout::ROSTER_NAME_MAX));
  const int largest_icon =
      std::max(dialog_layout::ROSTER_MIN, scale.length(dialog_layout::ROSTER_MAX));
  for (const int columns : {10, 8, 5, 4}) {
    const int rows = (ROSTER_SIZE + columns - 1) / columns;
    const int across =
        (room.width() - (columns - 1) * scale.length(dialog_layout::ICON_SPACING)) / columns;
    const int down =
        (room.height() - (rows - 1) * scale.length(dialog_layout::ROSTER_ROW_SPACING)) / rows;
    int name_pixels = name_pixels_for(across, font, largest_name);
    // In a short room the names give up their size before the icons shrink below a press.
    while (name_pixels > dialog_layout::ROSTER_NAME_MIN &&
           down - DeckTile::height_for(0, name_pixels) < dialog_layout::ROSTER_MIN)
      --name_pixels;
    const int name_height = DeckTile::height_for(0, name_pixels);
    const int cell = std::min({across, down - name_height, largest_icon});
    if (cell > best.cell) best = {columns, across, cell, name_pixels};
  }
  best.cell = std::max(best.cell, dialog_layout::ROSTER_MIN);
  best.width = std::max(best.width, best.cell);
  return best;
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

ChooseWindow::ChooseWindow(QWidget* parent) : Screen(parent) {
  setObjectName(QStringLiteral("ChooseWindow"));
  setAccessibleName(tr("Choose decks"));
  build_unless_deferred();
}

void ChooseWindow::build() {
  QVBoxLayout* column = dialog_layout::make_screen(this, "ChooseWindow");
  // Close rows leave the roster, names and all, its room in the smallest window.
  column->setSpacing(dialog_layout::ICON_SPACING);

  auto* top_bar = new QHBoxLayout;
  auto* heading = new QVBoxLayout;
  QLabel* title = dialog_layout::make_title(tr("Choose Decks"), this);
  title->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  heading->addWidget(title);
  prompt_ = dialog_layout::make_prompt(
      tr("Tap the decks in turn order, up to ten. Clear All starts again."), this);
  prompt_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  heading->addWidget(prompt_);
  // Takes the prompt's place while it answers a refused press.
  notice_ = dialog_layout::make_prompt(QString(), this);
  notice_->setObjectName(QStringLiteral("ChooseNotice"));
  notice_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  theme::follow(notice_, [notice = notice_] {
    notice->setStyleSheet(
        QStringLiteral("color: %1; font-weight: bold;").arg(theme::accent_colour().name()));
  });
  notice_->hide();
  heading->addWidget(notice_);
  top_bar->addLayout(heading, 1);
  QPushButton* clear = dialog_layout::make_button("ClearAll", tr("Clear All"), this);
  connect(clear, &QPushButton::clicked, this, &ChooseWindow::clear_all);
  top_bar->addWidget(clear);
  QPushButton* finish = dialog_layout::make_button("Done", tr("Done"), this);
  connect(finish, &QPushButton::clicked, this, &ChooseWindow::done);
  top_bar->addWidget(finish);
  column->addLayout(top_bar);

  auto* chosen_row = new QHBoxLayout;
  chosen_count_ = new QLabel(this);
  chosen_count_->setObjectName(QStringLiteral("ChosenCount"));
  chosen_row->addWidget(chosen_count_);
  QGridLayout* chosen_grid = nullptr;
  QWidget* chosen_holder = make_slot_grid("ChosenGrid", this, chosen_grid);
  chosen_holder->setAccessibleName(tr("Chosen decks"));
  for (int slot = 0; slot < MAX_CHOSEN; ++slot) {
    buttons_[slot] = new DeckButton(chosen_holder);
    buttons_[slot]->hide();
    chosen_grid->addWidget(buttons_[slot], 0, slot);
  }
  chosen_row->addWidget(chosen_holder, 1, Qt::AlignLeft);
  column->addLayout(chosen_row);

  deck_panel_ = new QScrollArea(this);
  deck_panel_->setObjectName(QStringLiteral("DeckPanel"));
  deck_panel_->setAccessibleName(tr("Decks to choose from"));
  deck_panel_->verticalScrollBar()->setAccessibleName(tr("Scroll the decks"));
  deck_panel_->setFrameShape(QFrame::NoFrame);
  deck_panel_->setWidgetResizable(true);
  deck_panel_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  deck_panel_->setWidget(make_slot_grid("DeckGrid", deck_panel_, deck_grid_));
  deck_panel_->widget()->setAccessibleName(tr("Roster"));
  deck_grid_->setAlignment(Qt::AlignCenter);
  deck_grid_->setVerticalSpacing(dialog_layout::ROSTER_ROW_SPACING);
  deck_panel_->viewport()->installEventFilter(this);
  // The roster buttons take the focus, and the list scrolls to them.
  deck_panel_->setFocusPolicy(Qt::NoFocus);
  ScreenFocus::set_first_control(this, deck_grid_->parentWidget());
  column->addWidget(deck_panel_, 1);

  show_chosen_count();
  bind_dialog_keys(this, nullptr, finish);
}

bool ChooseWindow::in_roster(const QWidget* widget) const {
  return widget != nullptr && deck_panel_ != nullptr && deck_panel_->widget()->isAncestorOf(widget);
}

// The roster is one stop of Tab, walked with the arrows: Tab from any of its forty-odd decks
// goes on to the control after it, so Done is never dozens of presses away.
bool ChooseWindow::focusNextPrevChild(bool next) {
  const bool leaving = in_roster(QApplication::focusWidget());
  if (!QWidget::focusNextPrevChild(next)) return false;
  for (qsizetype step = 0;
       leaving && step < roster_.size() && in_roster(QApplication::focusWidget()); ++step) {
    QWidget::focusNextPrevChild(next);
  }
  return true;
}

void ChooseWindow::set_char_list(const CharData& data_in) {
  if (char_data_ != nullptr) return;
  ensure_built();
  char_data_ = &data_in;
  for (const std::string_view name : CharData::ICONS) {
    auto* tile = new DeckTile(deck_grid_->parentWidget());
    tile->set_deck(to_qstring(name), data_in.get_texture(name));
    tile->button()->setAccessibleDescription(tr("Add to the chosen decks"));
    connect(tile->button(), &DeckButton::icon_pressed, this, &ChooseWindow::add_deck);
    ControlKeys::attach(tile->button());
    roster_.append(tile);
  }
  mark_chosen();
  fit_roster();
}

void ChooseWindow::set_deck_list(const QStringList& list_in, const DeckData&) {
  ensure_built();
  deck_list_ = list_in;
  redraw_slots();
  clear_notice();
}

void ChooseWindow::add_deck(const QString& char_name) {
  if (char_name.isEmpty()) return;
  if (deck_list_.contains(char_name)) {
    refuse(char_name, tr("%1 is already chosen, as deck %2.")
                          .arg(display_name_of(char_name))
                          .arg(deck_list_.indexOf(char_name) + 1));
    return;
  }
  if (deck_list_.size() >= MAX_CHOSEN) {
    refuse(char_name, tr("Ten decks are chosen already. Clear All starts again."));
    return;
  }
  deck_list_.append(char_name);
  show_slot(static_cast<int>(deck_list_.size()) - 1);
  show_chosen_count();
  mark_chosen();
  clear_notice();
  Announcer::say(this, tr("%1 chosen, %2 of %3")
                           .arg(display_name_of(char_name))
                           .arg(deck_list_.size())
                           .arg(MAX_CHOSEN));
}

void ChooseWindow::clear_all() {
  deck_list_ = QStringList();
  redraw_slots();
  Announcer::say(this, chosen_count_->text());
  clear_notice();
}

// The pressed deck shakes and the line under the title says why nothing was added.
void ChooseWindow::refuse(const QString& char_name, const QString& why) {
  notice_->setText(why);
  prompt_->hide();
  notice_->show();
  Announcer::say(this, why);
  for (DeckTile* tile : roster_) {
    if (tile->button()->get_deck() == char_name) tile->shake();
  }
  emit animation_started();
}

void ChooseWindow::clear_notice() {
  notice_->hide();
  prompt_->show();
}

void ChooseWindow::mark_chosen() {
  for (DeckTile* tile : roster_) {
    tile->set_turn(static_cast<int>(deck_list_.indexOf(tile->button()->get_deck())) + 1);
  }
}

void ChooseWindow::update_frame(double elapsed_seconds) {
  for (DeckTile* tile : roster_) tile->update_frame(elapsed_seconds);
}

bool ChooseWindow::is_animating() const {
  return std::any_of(roster_.begin(), roster_.end(),
                     [](const DeckTile* tile) { return tile->is_shaking(); });
}

void ChooseWindow::done() {
  emit choose_done(deck_list_);
}

void ChooseWindow::show_slot(int slot) {
  const QString& name = deck_list_.at(slot);
  buttons_[slot]->set_deck(name, icon_of(name));
  buttons_[slot]->setToolTip(display_name_of(name));
  buttons_[slot]->show();
}

void ChooseWindow::redraw_slots() {
  for (int slot = 0; slot < MAX_CHOSEN; ++slot) {
    if (slot < deck_list_.size()) {
      show_slot(slot);
    } else {
      buttons_[slot]->hide();
    }
  }
  show_chosen_count();
  mark_chosen();
}

void ChooseWindow::show_chosen_count() {
  chosen_count_->setText(
      deck_list_.isEmpty()
          ? tr("No deck chosen yet")
          //: Over the chosen decks: "Chosen 3 of 10:"; %1 is the most
          : tr("Chosen %n of %1:", nullptr, static_cast<int>(deck_list_.size())).arg(MAX_CHOSEN));
  fit_chosen_slots();
}

platform::Texture ChooseWindow::icon_of(const QString& name) const {
  if (char_data_ == nullptr) return std::nullopt;
  return char_data_->get_texture(name.toStdString());
}

bool ChooseWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == deck_panel_->viewport() && event->type() == QEvent::Resize) fit_roster();
  return QWidget::eventFilter(watched, event);
}

void ChooseWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  fit_chosen_slots();
}

void ChooseWindow::scale_changed() {
  fit_chosen_slots();
  fit_roster();
}

void ChooseWindow::showEvent(QShowEvent* event) {
  fit_chosen_slots();
  QWidget::showEvent(event);
}

// Ten slots beside the count must fit the narrowest window; a layout squeezing fixed-size
// slots would stack them over each other and push the last one out of the window. Measuring
// the count loads fonts, so a hidden chooser waits for its next show.
void ChooseWindow::fit_chosen_slots() {
  if (!isVisible()) return;
  // The room left by the screen's two margins, the count and the gap after it.
  const int room = width() - 3 * scale().length(theme::SPACING) - chosen_count_->sizeHint().width();
  const int across =
      (room - (MAX_CHOSEN - 1) * scale().length(dialog_layout::ICON_SPACING)) / MAX_CHOSEN;
  const int side = std::clamp(across, 1, scale().length(dialog_layout::CHOSEN_SLOT_SIZE));
  for (DeckButton* slot : buttons_) slot->setFixedSize(side, side);
  // The row is as tall as its slots, so the room they give up goes to the roster below.
  buttons_[0]->parentWidget()->setFixedHeight(side);
}

void ChooseWindow::fit_roster() {
  if (roster_.isEmpty()) return;
  const RosterFit fit = fit_in(deck_panel_->viewport()->size(), font(), scale());
  for (DeckTile* tile : roster_) tile->set_sizes(fit.width, fit.cell, fit.name_pixels);
  if (fit.columns == roster_columns_) return;
  roster_columns_ = fit.columns;
  for (int i = 0; i < roster_.size(); ++i) {
    deck_grid_->removeWidget(roster_[i]);
    deck_grid_->addWidget(roster_[i], i / fit.columns, i % fit.columns);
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
