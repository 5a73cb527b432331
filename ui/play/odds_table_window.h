#pragma once

#include <QWidget>

#include "ui/screen.h"

class DeckOdds;
class Fraction;
class TwoAttackOdds;
class QLabel;
class QTableWidget;
class QVBoxLayout;
namespace platform {
class Random;
}

// The full table of the next attack: every outcome with its exact fraction and percentage, then
// the expected damage for every base attack, then the same figures with advantage and with
// disadvantage. Opened by a tap on the odds strip.
class OddsTableWindow : public Screen {
  Q_OBJECT

 public:
  explicit OddsTableWindow(QWidget* parent = nullptr);

  // `deck_title` is the deck's name as players read it; advantage and disadvantage follow the
  // single draw.
  void set_odds(const QString& deck_title, const DeckOdds& odds, const TwoAttackOdds& two_attacks);
  // None until the first odds are set or the screen is first shown.
  const QTableWidget* table() const { return table_; }

  void test_tick(platform::Random& rando_in);

 signals:
  void odds_table_done();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void build_table();
  void add_row(const QString& what, const QString& fraction, const QString& percent);
  void add_two_attack_rows(const TwoAttackOdds& odds);
  static QString fitting_fraction(const Fraction& chance);

  QVBoxLayout* column_;
  QLabel* title_;
  QTableWidget* table_ = nullptr;
};
