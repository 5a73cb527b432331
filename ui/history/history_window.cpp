/*
 * Lists the steps as buttons and asks for a confirmation before one is taken back. set_steps fills
 * the list, a tap runs ask_back_to, which remembers the place and shows the question, and answer
 * emits back_to if the player agrees. The window changes no history itself: it emits signals, and
 * its list stays the same until set_steps is called again. Row buttons are kept and reused, so
 * there may be more of them than rows shown.
 */
#include "ui/history/history_window.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "ui/announcer.h"
#include "ui/common/dialog_keys.h"
#include "ui/common/dialog_layout.h"
#include "ui/console_log.h"
#include "ui/image_store.h"
#include "ui/theme.h"

namespace {

constexpr int ICON_SIDE = 40;

}  // namespace

void HistoryWindow::test_tick(platform::Random&) {
  ConsoleLog::write_line(QStringLiteral("HistoryWindow: Back"));
  emit history_done();
}

HistoryWindow::HistoryWindow(QWidget* parent) : Screen(parent) {
  setObjectName(QStringLiteral("HistoryWindow"));
  // Runs in this constructor because the virtual build() cannot reach this class from the base
  // constructor.
  build_unless_deferred();
}

void HistoryWindow::build() {
  QVBoxLayout* column = dialog_layout::make_screen(this, "HistoryWindow");
  setAccessibleName(tr("History"));
  column->addWidget(dialog_layout::make_title(tr("History"), this));
  summary_ = dialog_layout::make_prompt(QString(), this);
  column->addWidget(summary_);

  auto* scroll = new QScrollArea(this);
  scroll->setObjectName(QStringLiteral("HistoryList"));
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  auto* content = new QWidget(scroll);
  list_ = new QVBoxLayout(content);
  list_->setSpacing(theme::SPACING / 2);
  // Row buttons are inserted before this stretch, which keeps a short list at the top.
  list_->addStretch();
  scroll->setWidget(content);
  column->addWidget(scroll, 1);

  question_ = new QWidget(this);
  question_->setObjectName(QStringLiteral("HistoryQuestion"));
  auto* question_row = new QHBoxLayout(question_);
  question_text_ = dialog_layout::make_prompt(QString(), question_);
  question_row->addWidget(question_text_, 1);
  QPushButton* yes = dialog_layout::make_button("TakeBackYes", tr("Take back"), question_);
  QPushButton* no = dialog_layout::make_button("TakeBackNo", tr("Keep"), question_);
  question_row->addWidget(yes);
  question_row->addWidget(no);
  connect(yes, &QPushButton::clicked, this, [this] { answer(true); });
  connect(no, &QPushButton::clicked, this, [this] { answer(false); });
  // Hidden until ask_back_to has a step to ask about; set_steps and answer hide it again.
  question_->hide();
  column->addWidget(question_);

  auto* buttons = new QHBoxLayout;
  redo_ = dialog_layout::make_button("RedoButton", tr("Redo"), this);
  redo_->setAccessibleDescription(tr("Does the newest step taken back again"));
  connect(redo_, &QPushButton::clicked, this, &HistoryWindow::redo_asked);
  QPushButton* log = dialog_layout::make_button("DrawLogButton", tr("Draw Log"), this);
  log->setAccessibleDescription(tr("What each deck drew this scenario, against the odds"));
  connect(log, &QPushButton::clicked, this, &HistoryWindow::show_draw_log);
  QPushButton* back = dialog_layout::make_button("HistoryBack", tr("Back"), this);
  connect(back, &QPushButton::clicked, this, &HistoryWindow::history_done);
  buttons->addStretch();
  buttons->addWidget(redo_);
  buttons->addWidget(log);
  buttons->addWidget(back);
  buttons->addStretch();
  column->addLayout(buttons);
  bind_dialog_keys(this, back, nullptr);
}

// Adds buttons until `place` has one. A button keeps its place for good and only its contents
// change.
QPushButton* HistoryWindow::row_button(int place) {
  while (static_cast<int>(buttons_.size()) <= place) {
    const int index = static_cast<int>(buttons_.size());
    auto* button = new QPushButton(list_->parentWidget());
    button->setObjectName(QStringLiteral("HistoryStep"));
    button->setIconSize(QSize(ICON_SIDE, ICON_SIDE));
    button->setStyleSheet(QStringLiteral("text-align: left; padding: 4px;"));
    // Captures the button's place, not its step: the step is looked up in rows_ at the tap, so a
    // reused button acts on the row it shows now.
    connect(button, &QPushButton::clicked, this, [this, index] { ask_back_to(index); });
    list_->insertWidget(index, button);
    buttons_.push_back(button);
  }
  return buttons_[static_cast<std::size_t>(place)];
}

// Copies the rows, since a later tap reads their words and position. Every row given gets a
// button; MOST_ROWS is not applied here.
void HistoryWindow::set_steps(const std::vector<Row>& rows, int redo_count) {
  ensure_built();
  rows_ = rows;
  shown_rows_ = static_cast<int>(rows.size());
  for (int place = 0; place < shown_rows_; ++place) {
    QPushButton* button = row_button(place);
    const Row& row = rows_[static_cast<std::size_t>(place)];
    button->setText(row.words);
    button->setAccessibleName(row.words);
    button->setAccessibleDescription(tr("Takes the table back to just before this step"));
    const QPixmap icon =
        ImageStore::shared().image({row.icon, QSize(ICON_SIDE, ICON_SIDE), devicePixelRatioF()});
    button->setIcon(QIcon(icon));
    button->show();
  }
  // After eight rows, a call with five hides buttons 5 to 7 and keeps them for a longer list.
  for (std::size_t place = rows.size(); place < buttons_.size(); ++place) buttons_[place]->hide();
  summary_->setText(rows.empty() ? tr("Nothing has changed at the table yet.")
                                 : tr("Tap a step to take the table back to just before it."));
  redo_->setVisible(redo_count > 0);
  redo_->setText(tr("Redo (%n)", nullptr, redo_count));
  // An open question names a place in the old rows, which may now hold another step, so it is
  // dropped without an answer.
  question_->hide();
  asked_place_ = -1;
}

// Also callable from outside, so a place beyond the shown rows is ignored and leaves any open
// question as it was.
void HistoryWindow::ask_back_to(int place) {
  if (place < 0 || place >= shown_rows_) return;
  asked_place_ = place;
  // The newest step is at place 0, so going back to before place 4 takes back five steps, that one
  // included.
  const int steps = place + 1;
  question_text_->setText(tr("Take back %n steps, to just before “%1”?", nullptr, steps)
                              .arg(rows_[static_cast<std::size_t>(place)].words));
  question_->show();
  Announcer::say(this, question_text_->text());
}

void HistoryWindow::answer(bool yes) {
  question_->hide();
  // The place is cleared before the signal goes out, so a slot that calls set_steps at once finds
  // no question open, and a second answer emits nothing. The signal carries the row's `position`,
  // which is the caller's number for the step and not its place in the list.
  const int place = std::exchange(asked_place_, -1);
  if (yes && place >= 0) emit back_to(rows_[static_cast<std::size_t>(place)].position);
}
