#pragma once

#include <QString>
#include <vector>

#include "platform/assets.h"
#include "ui/screen.h"

class QLabel;
class QPushButton;
class QVBoxLayout;
namespace platform {
class Random;
}
class QWidget;

// The history of the table, newest step first, each in words with its deck's icon. Tapping a
// step asks whether to take the table back to just before it, saying how many steps that is.
class HistoryWindow : public Screen {
  Q_OBJECT

 public:
  struct Row {
    int position = 0;
    QString words;
    platform::Texture icon;
  };

  // The newest steps listed; Take back reaches the older ones step by step.
  static constexpr int MOST_ROWS = 200;

  explicit HistoryWindow(QWidget* parent = nullptr);

  // The exercise driver never opens this screen, since taking steps back would undo what it
  // soaks; should it be shown, a tick leaves it.
  void test_tick(platform::Random& rando_in);

  // `rows` newest first; `redo_count` steps taken back can still be redone.
  void set_steps(const std::vector<Row>& rows, int redo_count);
  // The question for the step at this place of the list, 0 for the newest, as its tap asks.
  void ask_back_to(int place);
  int shown_rows() const { return shown_rows_; }

 signals:
  // The table is to go back to just before the step at `position`.
  void back_to(int position);
  void redo_asked();
  void show_draw_log();
  void history_done();

 protected:
  void build() override;

 private:
  QPushButton* row_button(int place);
  void answer(bool yes);

  std::vector<Row> rows_;
  std::vector<QPushButton*> buttons_;
  int shown_rows_ = 0;
  int asked_place_ = -1;
  QLabel* summary_ = nullptr;
  QVBoxLayout* list_ = nullptr;
  QWidget* question_ = nullptr;
  QLabel* question_text_ = nullptr;
  QPushButton* redo_ = nullptr;
};
