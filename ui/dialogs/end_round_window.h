#pragma once

#include <QStringList>
#include <QWidget>
#include <array>

#include "ui/screen.h"

class CharData;
class DeckButton;
class QGridLayout;
class QLabel;
namespace platform {
class Random;
}

// Shows the decks the end of round is about to shuffle and asks to go ahead.
class EndRoundWindow : public Screen {
  Q_OBJECT

 public:
  static constexpr int MAX_DECKS = 10;
  static constexpr int MAX_COLUMNS = 5;

  explicit EndRoundWindow(QWidget* parent = nullptr);

  void init_decks(const QStringList& to_do, const CharData& char_data);
  void test_tick(platform::Random& rando_in);

 signals:
  void end_round(const QStringList& to_do);
  void cancel_round();

 protected:
  void build() override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void scale_changed() override;
  void fit_names();
  void place_name(int slot);

 private:
  void confirm();
  void arrange_slots(int columns);

  // Display only: nothing listens to their presses.
  std::array<DeckButton*, MAX_DECKS> buttons_{};
  // The name under each slot.
  std::array<QLabel*, MAX_DECKS> names_{};
  QStringList deck_names_;
  QGridLayout* deck_grid_ = nullptr;
};
