/*
 * Shows the odds of the next attack twice, for the deck in play and for the composition the ticks
 * would build. set_current stores the deck, the curse and bless counts and the attack, and
 * show_rebuilt reads them, so it has to be called again after set_current for the second block to
 * follow.
 */
#include "perks/ui/perks_odds_panel.h"

#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>

#include "model/deck.h"
#include "model/deck_data.h"
#include "model/deck_odds.h"
#include "ui/play/odds_figures.h"

namespace {

constexpr int TEXT_PIXELS = 16;

}  // namespace

PerksOddsPanel::PerksOddsPanel(QWidget* parent)
    : QWidget(parent),
      now_(new OddsFigures(QStringLiteral("PerksOddsNow"), Qt::Vertical, this)),
      rebuilt_(new OddsFigures(QStringLiteral("PerksOddsRebuilt"), Qt::Vertical, this)) {
  setObjectName(QStringLiteral("PerksOdds"));
  setAccessibleName(tr("Odds of the next attack, now and with the ticked perks"));
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  title_ = make_caption("PerksOddsTitle", tr("Next attack"));
  column->addWidget(title_);
  blocks_ = new QBoxLayout(QBoxLayout::TopToBottom);
  blocks_->addWidget(make_block("PerksOddsNowCaption", tr("Deck now"), now_), 1);
  blocks_->addWidget(
      make_block("PerksOddsRebuiltCaption", tr("With these perks, shuffled"), rebuilt_), 1);
  column->addLayout(blocks_, 1);
  for (OddsFigures* figures : {now_, rebuilt_}) figures->set_text_pixels(TEXT_PIXELS);
}

QLabel* PerksOddsPanel::make_caption(const char* name, const QString& text) {
  auto* caption = new QLabel(text, this);
  caption->setObjectName(QString::fromLatin1(name));
  caption->setAlignment(Qt::AlignCenter);
  caption->setStyleSheet(QStringLiteral("font-weight: bold;"));
  return caption;
}

QWidget* PerksOddsPanel::make_block(const char* name, const QString& caption,
                                    OddsFigures* figures) {
  auto* block = new QWidget(this);
  auto* column = new QVBoxLayout(block);
  column->setContentsMargins(0, 0, 0, 0);
  column->addWidget(make_caption(name, caption));
  // The constructor made the figures children of the panel; from here the block owns them.
  figures->setParent(block);
  column->addWidget(figures, 1);
  return block;
}

void PerksOddsPanel::set_side_by_side(bool side_by_side) {
  blocks_->setDirection(side_by_side ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
  title_->setHidden(side_by_side);
}

// The pointer is kept for show_rebuilt, so the deck must live until another one is set. Without a
// deck the rebuilt block can still show odds.
void PerksOddsPanel::set_current(const Deck* deck, int curses, int blesses, int attack) {
  deck_ = deck;
  curses_ = curses;
  blesses_ = blesses;
  attack_ = attack;
  if (deck_ == nullptr) {
    now_->set_message(tr("No deck chosen"));
    return;
  }
  now_->set_odds(DeckOdds::of(*deck_), attack_);
}

// The composition is taken by value, so the counts put in here do not reach the caller's list.
// Curses and blesses come from set_current, replacing whatever the composition carries for them.
void PerksOddsPanel::show_rebuilt(CardList composition) {
  if (composition.size() > DeckData::DOUBLE_BLESS) {
    composition[DeckData::NULL_CURSE].count = curses_;
    composition[DeckData::DOUBLE_BLESS].count = blesses_;
  }
  // A kind with 1 copy and two ticks that each remove one stands at -1, and a message takes the
  // place of the odds.
  const bool below_zero = std::any_of(composition.begin(), composition.end(),
                                      [](const CardRecord& card) { return card.count < 0; });
  if (below_zero) {
    rebuilt_->set_message(tr("These perks remove more cards than the deck holds"));
    return;
  }
  const int in_play = deck_ != nullptr ? deck_->get_active_count() : 0;
  rebuilt_->set_odds(DeckOdds::of_fresh_deck(composition, in_play), attack_);
}
