#pragma once

#include <QString>
#include <vector>

#include "model/draw_log.h"
#include "platform/assets.h"
#include "ui/screen.h"

class CardFace;
class DeckData;
class QGridLayout;
class QLabel;
class QVBoxLayout;
namespace platform {
class Random;
}

// What each deck drew this scenario: every card in order, by picture and in words, with the
// shuffles marked, and under it the drawn against the expected. Starting a new scenario clears
// the log; the history keeps every step.
class DrawLogWindow : public Screen {
  Q_OBJECT

 public:
  static constexpr int CARDS_PER_ROW = 10;

  explicit DrawLogWindow(QWidget* parent = nullptr);

  // The exercise driver never opens this screen, since taking steps back would undo what it
  // soaks; should it be shown, a tick leaves it.
  void test_tick(platform::Random& rando_in);

  // `icons` holds the roster icon of each deck of `log`, in the same order.
  void set_log(const DrawLog& log, const std::vector<platform::Texture>& icons,
               const DeckData& deck_data);
  // The summary of each deck, in words, as the screen shows them.
  QStringList summaries() const;

 signals:
  void new_scenario();
  void draw_log_done();

 protected:
  void build() override;

 private:
  // One deck's log; its card faces and shuffle marks are made when first needed and kept.
  struct Panel {
    QWidget* widget = nullptr;
    QLabel* heading = nullptr;
    QGridLayout* grid = nullptr;
    QLabel* summary = nullptr;
    std::vector<CardFace*> faces;
    std::vector<QLabel*> marks;
  };

  Panel& deck_panel(int index);
  CardFace* face(Panel& panel, std::size_t index);
  QLabel* mark(Panel& panel, std::size_t index);
  void fill_panel(Panel& panel, const DrawLog::DeckLog& deck, const platform::Texture& icon,
                  const DeckData& deck_data);

  QLabel* empty_note_ = nullptr;
  QVBoxLayout* list_ = nullptr;
  std::vector<Panel> panels_;
  QStringList summaries_;
};
