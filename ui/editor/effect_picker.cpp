#include "ui/editor/effect_picker.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "model/deck_data.h"
#include "ui/common/dialog_layout.h"
#include "ui/editor/effect_tile.h"
#include "ui/spoken_words.h"
#include "ui/theme.h"

EffectPicker::EffectPicker(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("EffectPicker"));
  setAccessibleName(tr("Choose an effect"));
  theme::paint_as_screen(this);
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(theme::SPACING, theme::SPACING, theme::SPACING, theme::SPACING);
  column->setSpacing(theme::SPACING);
  column->addWidget(dialog_layout::make_title(tr("Choose an effect"), this));
  QWidget* slot_bar = make_slot_bar();
  column->addWidget(slot_bar);
  stack_ = new QStackedWidget(this);
  for (Slot slot : {Slot::LEFT, Slot::MAIN, Slot::RIGHT}) stack_->addWidget(make_page(slot));
  column->addWidget(stack_, 1);
  // Beside the slots rather than under the grid, so that a low window keeps a row of tiles more.
  QPushButton* back_button = dialog_layout::make_button("PickBack", tr("Back"), slot_bar);
  back_button->setMinimumWidth(dialog_layout::ANSWER_WIDTH);
  slot_bar->layout()->addWidget(back_button);
  //: Leaves the overview of effects without picking one
  back_button->setAccessibleDescription(tr("Keep the card as it is"));
  connect(back_button, &QPushButton::clicked, this, &EffectPicker::back);
  // Escape leaves the overview rather than the builder: the builder silences its own keys while
  // the overview is open, and a hidden overview answers none.
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  escape->setContext(Qt::WindowShortcut);
  connect(escape, &QShortcut::activated, this, &EffectPicker::back);
}

QWidget* EffectPicker::make_slot_bar() {
  auto* bar = new QWidget(this);
  bar->setObjectName(QStringLiteral("PickSlots"));
  auto* row = new QHBoxLayout(bar);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(theme::SPACING);
  auto* group = new QButtonGroup(bar);
  const std::array<std::pair<const char*, QString>, SLOT_COUNT> captions = {{
      {"PickLeft", tr("Left icon")},
      {"PickMain", tr("Main effect")},
      {"PickRight", tr("Right icon")},
  }};
  for (Slot slot : {Slot::LEFT, Slot::MAIN, Slot::RIGHT}) {
    const auto& [name, caption] = captions[index(slot)];
    QPushButton* button = dialog_layout::make_button(name, caption, bar);
    button->setCheckable(true);
    group->addButton(button);
    connect(button, &QPushButton::clicked, this, [this, slot] { show_slot(slot); });
    slot_buttons_[index(slot)] = button;
    row->addWidget(button);
  }
  return bar;
}

QScrollArea* EffectPicker::make_page(Slot slot) {
  auto* page = new QScrollArea(this);
  page->setObjectName(QStringLiteral("EffectGrid"));
  page->setAccessibleName(slot_buttons_[index(slot)]->text());
  page->setWidgetResizable(true);
  page->setFrameShape(QFrame::NoFrame);
  page->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  theme::follow(page, [page] { page->setStyleSheet(theme::scroll_bar_style()); });
  // The tiles take the focus, and the page scrolls to them.
  page->setFocusPolicy(Qt::NoFocus);
  auto* content = new QWidget(page);
  grids_[index(slot)] = new QGridLayout(content);
  grids_[index(slot)]->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
  grids_[index(slot)]->setSpacing(theme::SPACING / 2);
  page->setWidget(content);
  // A page's width is known only once it is shown, so its columns follow its own resizes.
  page->installEventFilter(this);
  pages_[index(slot)] = page;
  return page;
}

void EffectPicker::set_choices(Slot slot, std::vector<int> effects) {
  choices_[index(slot)] = std::move(effects);
}

void EffectPicker::open(Slot slot, const DeckData& deck_data, const Values& current) {
  deck_data_ = &deck_data;
  current_ = current;
  // The pictures follow the icon edition in use, so every slot is filled afresh.
  for (Slot each : {Slot::LEFT, Slot::MAIN, Slot::RIGHT}) fill_tiles(each);
  show_slot(slot);
}

// Tiles are made at the first opening and kept; each opening only names and pictures them.
void EffectPicker::fill_tiles(Slot slot) {
  const std::vector<int>& choices = choices_[index(slot)];
  std::vector<EffectTile*>& tiles = tiles_[index(slot)];
  QWidget* content = pages_[index(slot)]->widget();
  while (tiles.size() < choices.size()) {
    auto* tile = new EffectTile(slot == Slot::MAIN, content);
    connect(tile, &EffectTile::clicked, this,
            [this, slot, tile] { emit picked(slot, tile->effect()); });
    // At once, not when the layout gets to it, so the keys reach it from the first opening.
    tile->show();
    tiles.push_back(tile);
  }
  for (std::size_t i = 0; i < choices.size(); ++i) {
    const int effect = choices[i];
    const platform::Texture picture = effect < 0           ? std::nullopt
                                      : slot == Slot::MAIN ? deck_data_->get_card_texture(effect)
                                                           : deck_data_->get_side_texture(effect);
    //: A side icon slot of a custom card left empty
    const QString name = effect < 0 ? tr("No icon") : spoken_words::effect(effect);
    tiles[i]->show_effect(effect, picture, name);
    tiles[i]->set_current(effect == current_[index(slot)]);
  }
  columns_[index(slot)] = 0;
  arrange_tiles(slot);
}

void EffectPicker::show_slot(Slot slot) {
  slot_ = slot;
  slot_buttons_[index(slot)]->setChecked(true);
  stack_->setCurrentWidget(pages_[index(slot)]);
  arrange_tiles(slot);
  const auto& tiles = tiles_[index(slot)];
  const auto chosen = std::find_if(tiles.begin(), tiles.end(),
                                   [](const EffectTile* tile) { return tile->is_current(); });
  if (chosen == tiles.end()) return;
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
  pages_[index(slot)]->ensureWidgetVisible(*chosen, 0, theme::SPACING);
  (*chosen)->setFocus(Qt::OtherFocusReason);
}

int EffectPicker::column_count(Slot slot) const {
  const auto& tiles = tiles_[index(slot)];
  if (tiles.empty()) return 1;
  const QScrollArea* page = pages_[index(slot)];
  const int tile_width = tiles.front()->sizeHint().width() + grids_[index(slot)]->spacing();
  const int room = page->width() - page->verticalScrollBar()->sizeHint().width();
  return std::max(1, room / tile_width);
}

void EffectPicker::arrange_tiles(Slot slot) {
  const int columns = column_count(slot);
  if (columns == columns_[index(slot)]) return;
  columns_[index(slot)] = columns;
  QGridLayout* grid = grids_[index(slot)];
  const auto& tiles = tiles_[index(slot)];
  for (EffectTile* tile : tiles) grid->removeWidget(tile);
  for (std::size_t i = 0; i < tiles.size(); ++i) {
    const int position = static_cast<int>(i);
    grid->addWidget(tiles[i], position / columns, position % columns);
  }
}

bool EffectPicker::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Resize) {
    for (Slot slot : {Slot::LEFT, Slot::MAIN, Slot::RIGHT}) {
      if (watched == pages_[index(slot)]) arrange_tiles(slot);
    }
  }
  return QWidget::eventFilter(watched, event);
}
