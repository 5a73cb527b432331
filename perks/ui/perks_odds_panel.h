#pragma once

#include <QWidget>

#include "model/card_record.h"

class Deck;
class OddsFigures;
class QBoxLayout;
class QLabel;

// Beside the perk list: the odds of the next attack of the character's deck as it is now, and
// of the deck the ticked perks would build, fresh and fully shuffled as applying them deals it.
// It only reads; nothing is applied or written before Done.
class PerksOddsPanel : public QWidget {
  Q_OBJECT

 public:
  explicit PerksOddsPanel(QWidget* parent = nullptr);

  // The deck in play. The rebuilt deck keeps `curses` and `blesses` (the editor's counts, as
  // the perk flow does) and holds back the active cards still in play.
  void set_current(const Deck* deck, int curses, int blesses, int attack);
  // The composition the ticked perks would build.
  void show_rebuilt(CardList composition);
  // The two decks beside each other rather than one above the other, without the title, for a
  // panel that stands under the list and must leave it room.
  void set_side_by_side(bool side_by_side);

 private:
  QLabel* make_caption(const char* name, const QString& text);
  QWidget* make_block(const char* name, const QString& caption, OddsFigures* figures);

  const Deck* deck_ = nullptr;
  int curses_ = 0;
  int blesses_ = 0;
  int attack_ = 0;
  OddsFigures* now_;
  OddsFigures* rebuilt_;
  QBoxLayout* blocks_ = nullptr;
  QLabel* title_ = nullptr;
};
