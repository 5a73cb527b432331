#pragma once

#include <QString>
#include <QWidget>

#include "ui/screen.h"

class CharData;
class DeckButton;
namespace platform {
class Random;
}

// Asks before the active deck goes back to its default cards; shows which deck that is.
class ResetWindow : public Screen {
  Q_OBJECT

 public:
  explicit ResetWindow(QWidget* parent = nullptr);

  void set_reset_deck(const QString& in_name, const CharData& in_data);
  void test_tick(platform::Random& rando_in);

 signals:
  void reset_yes();
  void reset_no();

 protected:
  void build() override;

 private:
  // Display only: nothing listens to its press.
  DeckButton* deck_button_ = nullptr;
};
