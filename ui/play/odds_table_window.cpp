#include "ui/play/odds_table_window.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "model/deck_odds.h"
#include "model/two_attack_odds.h"
#include "ui/common/dialog_keys.h"
#include "ui/common/dialog_layout.h"
#include "ui/console_log.h"
#include "ui/play/odds_text.h"
#include "ui/play/two_attack_figures.h"
#include "ui/theme.h"

OddsTableWindow::OddsTableWindow(QWidget* parent) : Screen(parent) {
  column_ = dialog_layout::make_screen(this, "OddsTableWindow");
  title_ = dialog_layout::make_title(tr("Odds of the next attack"), this);
  column_->addWidget(title_);
  QPushButton* back = dialog_layout::make_button("OddsTableBack", tr("Back"), this);
  back->setAccessibleName(tr("Back to the play screen"));
  connect(back, &QPushButton::clicked, this, &OddsTableWindow::odds_table_done);
  column_->addWidget(back, 0, Qt::AlignHCenter);
  bind_dialog_keys(this, back, back);
}

// A table view with its headers, scroll bars and own style sheet is costly to build and to
// polish, so a run that never opens the table builds none. It stands between the title and
// the button.
void OddsTableWindow::build_table() {
  if (table_ != nullptr) return;
  table_ = new QTableWidget(0, 3, this);
  table_->setObjectName(QStringLiteral("OddsTable"));
  table_->setAccessibleName(tr("Every outcome of the next attack"));
  //: Column heads of the odds table: the outcome, its chance as an exact fraction, and rounded
  table_->setHorizontalHeaderLabels({tr("Outcome"), tr("Exact"), tr("Rounded")});
  theme::follow(table_, [this] {
    table_->setStyleSheet(
        QStringLiteral("QTableWidget { background: %1; color: %2; gridline-color: %3;"
                       "  font-size: 20px; border: none; }"
                       "QHeaderView::section { background: %4; color: %2; font-size: 20px;"
                       "  font-weight: bold; border: none; padding: 6px; }")
            .arg(theme::panel_colour().name(), theme::text_colour().name(),
                 theme::table_colour().lighter(140).name(), theme::table_colour().name()) +
        theme::scroll_bar_style());
  });
  table_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  // The outcomes' long names keep their width in the smallest window; the figures share the rest.
  table_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
  table_->verticalHeader()->hide();
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->setSelectionMode(QAbstractItemView::NoSelection);
  table_->setFocusPolicy(Qt::NoFocus);
  column_->insertWidget(1, table_, 1);
}

void OddsTableWindow::showEvent(QShowEvent* event) {
  build_table();
  QWidget::showEvent(event);
}

void OddsTableWindow::add_row(const QString& what, const QString& fraction,
                              const QString& percent) {
  const int row = table_->rowCount();
  table_->insertRow(row);
  int column = 0;
  for (const QString& text : {what, fraction, percent}) {
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(Qt::AlignCenter);
    table_->setItem(row, column++, item);
  }
}

void OddsTableWindow::set_odds(const QString& deck_title, const DeckOdds& odds,
                               const TwoAttackOdds& two_attacks) {
  build_table();
  title_->setText(tr("Odds of the next attack: %1").arg(deck_title));
  table_->setRowCount(0);
  const QString reason = OddsText::no_odds_reason(odds);
  if (!reason.isEmpty()) {
    add_row(reason, QString(), QString());
    return;
  }
  for (const AttackOutcome& outcome : odds.outcomes()) {
    add_row(OddsText::outcome_label(outcome), OddsText::fraction(outcome.chance),
            OddsText::percent(outcome.chance));
  }
  for (int attack = DeckOdds::MIN_ATTACK; attack <= DeckOdds::MAX_ATTACK; ++attack) {
    const Fraction damage = odds.expected_damage(attack);
    add_row(tr("Expected damage at attack %1").arg(attack), OddsText::fraction(damage),
            OddsText::damage(damage));
  }
  add_two_attack_rows(two_attacks);
}

// Under a row naming the draw, the rows read as those of the single draw do.
void OddsTableWindow::add_two_attack_rows(const TwoAttackOdds& odds) {
  if (odds.status() != DeckOdds::Status::READY) return;
  for (TwoAttacks mode : {TwoAttacks::ADVANTAGE, TwoAttacks::DISADVANTAGE}) {
    add_row(TwoAttackFigures::mode_name(mode), QString(), QString());
    const int attack = DeckOdds::DEFAULT_ATTACK;  // a miss or a double does not depend on it
    const Fraction miss = odds.miss_chance(mode, attack);
    const Fraction doubled = odds.double_chance(mode, attack);
    add_row(tr("Miss"), fitting_fraction(miss), OddsText::percent(miss));
    add_row(tr("Double"), fitting_fraction(doubled), OddsText::percent(doubled));
    for (int at = DeckOdds::MIN_ATTACK; at <= DeckOdds::MAX_ATTACK; ++at) {
      const Fraction damage = odds.expected_damage(mode, at);
      add_row(tr("Expected damage at attack %1").arg(at), fitting_fraction(damage),
              OddsText::damage(damage));
    }
    for (int at = DeckOdds::MIN_ATTACK; at <= DeckOdds::MAX_ATTACK; ++at) {
      const Fraction choice = odds.choice_chance(mode, at);
      add_row(tr("Your choice at attack %1").arg(at), fitting_fraction(choice),
              OddsText::percent(choice));
    }
  }
}

// Two attacks multiply denominators: a fraction too long for the column is shown as its
// decimal, as one too large to keep exactly is.
QString OddsTableWindow::fitting_fraction(const Fraction& chance) {
  constexpr int LONGEST = 13;
  QString exact = OddsText::fraction(chance);
  if (exact.size() <= LONGEST) return exact;
  return QStringLiteral("\u2248 %1").arg(chance.value(), 0, 'f', 6);
}

void OddsTableWindow::test_tick(platform::Random&) {
  ConsoleLog::write_line(QStringLiteral("OddsTableWindow: back"));
  emit odds_table_done();
}
