#pragma once

#include <QWidget>

#include "ui/screen.h"

class DeckOdds;
class QLabel;
class QTableWidget;
class QVBoxLayout;
namespace platform {
class Random;
}

// The full table of the next attack: every outcome with its exact fraction and percentage, then
// the expected damage for every base attack. Opened by a tap on the odds strip.
class OddsTableWindow : public Screen {
  Q_OBJECT

 public:
  explicit OddsTableWindow(QWidget* parent = nullptr);

  // `deck_title` is the deck's name as players read it.
  void set_odds(const QString& deck_title, const DeckOdds& odds);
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

  QVBoxLayout* column_;
  QLabel* title_;
  QTableWidget* table_ = nullptr;
};
