#pragma once

#include <QList>
#include <QString>
#include <QWidget>
#include <array>
#include <string>
#include <vector>

#include "model/deck.h"
#include "model/tables/perk_tables.h"
#include "platform/assets.h"
#include "ui/screen.h"

class DeckButton;
class Perks;
class PerksData;
class PerksOddsPanel;
class PerksSelector;
class QBoxLayout;
class QLabel;
class QPushButton;
class QScrollArea;
class QVBoxLayout;
namespace platform {
class Random;
}

// The perk list: one row per perk of the active character, then the five equipment perks, each
// a sentence and as many boxes as the perk can be ticked. Done hands the ticks to the perk model
// and the composition rebuilt from them to whoever applies it.
class PerksWindow : public Screen {
  Q_OBJECT

 public:
  explicit PerksWindow(QWidget* parent = nullptr);

  void set_perks(Perks* perks_in);
  // Lists the perks of the perk model's current character with its ticks.
  void init_perks(const QString& in_name, const platform::Texture& icon_texture);

  // The deck in play the ticks would rebuild, for the odds beside the list: its curse and bless
  // counts as the perk flow keeps them, and the base attack of the odds.
  void compare_with(const Deck* deck, int curses, int blesses, int attack);

  void fill_in_entries();
  void fill_in_checks();
  // The sentence of one perk entry in perk-text markup; empty for none.
  QString build_entry_text(const PerkEntry* entry_data) const;
  // Appends one group of equal neighbouring codes to a sentence.
  void process_perk_card(QString& entry_text, int card_code, int card_count, bool skip_and) const;
  // The markup of one perk code in the player's language, its image tags as in the tables.
  QString card_text_of(int card_code) const;

  // The rows' tick counts written in place into the perk model's lists, which are returned
  // (empty without a perk model).
  std::vector<int>& get_perks_checks();
  std::vector<int>& get_equip_checks();

  int get_total_checks() const { return total_checks_; }
  // What Done would do to the deck in play, as the line over the buttons says it.
  QString done_warning() const;
  // Rows created so far, in list order; those beyond the current list are hidden.
  const QList<PerksSelector*>& get_perks_entries() const { return perks_entries_; }

  void test_tick(platform::Random& rando_in);

 protected:
  void build() override;
  void resizeEvent(QResizeEvent* event) override;
  void scale_changed() override;

 signals:
  void perks_done(Deck& perks_deck);
  void perks_cancel();

 private:
  static constexpr std::array<const char*, 7> NUM_ARRAY = {
      //: Number words of the perk sentences, which count cards: "Remove two ... cards"
      QT_TRANSLATE_NOOP("PerksWindow", "zero"), QT_TRANSLATE_NOOP("PerksWindow", "one"),
      QT_TRANSLATE_NOOP("PerksWindow", "two"),  QT_TRANSLATE_NOOP("PerksWindow", "three"),
      QT_TRANSLATE_NOOP("PerksWindow", "four"), QT_TRANSLATE_NOOP("PerksWindow", "five"),
      QT_TRANSLATE_NOOP("PerksWindow", "six")};

  QScrollArea* make_perks_list();
  // The odds beside the list on a wide screen, under it on a narrow one.
  void lay_out_for_width();
  QLayout* make_buttons();
  // The character's entries, then the equipment entries: the entries of the rows in order.
  std::vector<const PerkEntry*> list_entries() const;
  PerksSelector* make_row();
  void set_row_checks(int position, const PerkEntry& entry, const std::vector<int>& ticks,
                      int tick_index);
  void read_row_ticks(std::vector<int>& ticks, int first_row) const;
  void toggle_random_check(int c);
  // The odds of the deck the rows' ticks would build; the perk model is not touched.
  void refresh_odds();
  // What Done would do to the deck in play with the rows' ticks, over the buttons.
  void show_done_warning(CardList rebuilt);
  void done();
  void cancel();

  Perks* perks_ = nullptr;
  const PerksData* perks_data_ = nullptr;
  DeckButton* class_icon_ = nullptr;
  QVBoxLayout* rows_layout_ = nullptr;
  QScrollArea* perks_list_ = nullptr;
  PerksOddsPanel* odds_panel_ = nullptr;
  QLabel* done_warning_ = nullptr;
  QPushButton* done_button_ = nullptr;
  // The deck in play and the curse and bless counts the rebuild keeps, from compare_with.
  const Deck* in_play_ = nullptr;
  int curses_ = 0;
  int blesses_ = 0;
  QBoxLayout* body_ = nullptr;  // the list and the odds, side by side or one above the other
  QList<PerksSelector*> perks_entries_;
  int total_checks_ = 0;
  // Handed out as the tick lists while there is no perk model, so nothing reads through null.
  std::vector<int> no_ticks_;
};
