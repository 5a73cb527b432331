/*
 * Shows the draws of each deck as a column of panels, each with a heading, a grid of card faces
 * and shuffle marks, and a line of counts. Data comes in through set_log, which refills the panels
 * from the first deck down and hides those left over. Panels, faces and marks are made on demand,
 * reused by later calls and owned by their parent widgets, so the vectors hold plain pointers. The
 * buttons only emit signals: what is shown stays until the next set_log.
 */
#include "ui/history/draw_log_window.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "model/char_data.h"
#include "ui/common/card_face.h"
#include "ui/common/dialog_keys.h"
#include "ui/common/dialog_layout.h"
#include "ui/console_log.h"
#include "ui/image_store.h"
#include "ui/spoken_words.h"
#include "ui/theme.h"

namespace {

constexpr QSize LOG_CARD{42, 60};
constexpr int ICON_SIDE = 36;

// QString::number writes a minus but no plus, so the plus is added here: 3 with no decimals gives
// "+3", -2.5 with one gives "-2.5", and 0 gets no sign.
QString signed_number(double value, int decimals) {
  const QString number = QString::number(value, 'f', decimals);
  return value > 0 ? QStringLiteral("+") + number : number;
}

// Calls tr through the class so that these texts share its translation context. The count fills %n
// and picks the plural form before arg puts the name in. Expected values keep one decimal because
// they can be fractions; the drawn sum is shown whole.
QString summary_of(const DrawLog::DeckLog& deck) {
  const QString name = QString::fromStdString(CharData::display_name(deck.name));
  return DrawLogWindow::tr("%1: %n cards drawn.", nullptr, deck.draws).arg(name) +
         QLatin1Char(' ') +
         DrawLogWindow::tr("Misses: %1 drawn, %2 expected.")
             .arg(deck.misses.drawn)
             .arg(QString::number(deck.misses.expected, 'f', 1)) +
         QLatin1Char(' ') +
         DrawLogWindow::tr("Doubles: %1 drawn, %2 expected.")
             .arg(deck.doubles.drawn)
             .arg(QString::number(deck.doubles.expected, 'f', 1)) +
         QLatin1Char(' ') +
         DrawLogWindow::tr("Sum of modifiers: %1 drawn, %2 expected.")
             .arg(signed_number(deck.modifiers.drawn, 0),
                  signed_number(deck.modifiers.expected, 1));
}

}  // namespace

void DrawLogWindow::test_tick(platform::Random&) {
  ConsoleLog::write_line(QStringLiteral("DrawLogWindow: Back"));
  emit draw_log_done();
}

DrawLogWindow::DrawLogWindow(QWidget* parent) : Screen(parent) {
  setObjectName(QStringLiteral("DrawLogWindow"));
  // Called here rather than in Screen's constructor, where the virtual build() would not yet reach
  // this class.
  build_unless_deferred();
}

void DrawLogWindow::build() {
  QVBoxLayout* column = dialog_layout::make_screen(this, "DrawLogWindow");
  setAccessibleName(tr("Draw log"));
  column->addWidget(dialog_layout::make_title(tr("Draw log of this scenario"), this));
  empty_note_ =
      dialog_layout::make_prompt(tr("No deck has drawn since the scenario started."), this);
  column->addWidget(empty_note_);
  auto* scroll = new QScrollArea(this);
  scroll->setObjectName(QStringLiteral("DrawLogList"));
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  auto* content = new QWidget(scroll);
  list_ = new QVBoxLayout(content);
  // The stretch stays last and takes the spare height, which keeps the panels together at the top;
  // deck_panel inserts each new panel before it.
  list_->addStretch();
  scroll->setWidget(content);
  column->addWidget(scroll, 1);

  auto* buttons = new QHBoxLayout;
  QPushButton* fresh = dialog_layout::make_button("NewScenario", tr("New Scenario"), this);
  fresh->setAccessibleDescription(tr("Clears this log; the history keeps every step"));
  // Passes the request on and leaves the panels as they are; whoever clears the log must call
  // set_log again to show it empty.
  connect(fresh, &QPushButton::clicked, this, &DrawLogWindow::new_scenario);
  QPushButton* back = dialog_layout::make_button("DrawLogBack", tr("Back"), this);
  connect(back, &QPushButton::clicked, this, &DrawLogWindow::draw_log_done);
  buttons->addStretch();
  buttons->addWidget(fresh);
  buttons->addWidget(back);
  buttons->addStretch();
  column->addLayout(buttons);
  bind_dialog_keys(this, back, nullptr);
}

// Makes panels until `index` exists, so index 2 on an empty list makes three. The reference holds
// only until the next call that adds a panel, since push_back may move the vector's elements.
DrawLogWindow::Panel& DrawLogWindow::deck_panel(int index) {
  while (static_cast<int>(panels_.size()) <= index) {
    Panel panel;
    panel.widget = new QWidget(list_->parentWidget());
    panel.widget->setObjectName(QStringLiteral("DeckLog"));
    auto* layout = new QVBoxLayout(panel.widget);
    panel.heading = new QLabel(panel.widget);
    panel.heading->setObjectName(QStringLiteral("DeckLogHeading"));
    layout->addWidget(panel.heading);
    auto* cards = new QWidget(panel.widget);
    cards->setObjectName(QStringLiteral("DeckLogCards"));
    panel.grid = new QGridLayout(cards);
    panel.grid->setSpacing(theme::SPACING / 2);
    layout->addWidget(cards);
    panel.summary = dialog_layout::make_prompt(QString(), panel.widget);
    panel.summary->setObjectName(QStringLiteral("DeckLogSummary"));
    layout->addWidget(panel.summary);
    // Must run before push_back: the size is then still the new panel's own index, which puts it
    // after the earlier panels and before the stretch.
    list_->insertWidget(static_cast<int>(panels_.size()), panel.widget);
    panels_.push_back(panel);
  }
  return panels_[static_cast<std::size_t>(index)];
}

// Returns the face at `index`, making those still lacking. A new face is in no grid cell yet;
// fill_panel places and shows it.
CardFace* DrawLogWindow::face(Panel& panel, std::size_t index) {
  while (panel.faces.size() <= index) {
    auto* made = new CardFace(panel.grid->parentWidget());
    made->setObjectName(QStringLiteral("DrawnCard"));
    made->setFixedSize(LOG_CARD);
    panel.faces.push_back(made);
  }
  return panel.faces[index];
}

QLabel* DrawLogWindow::mark(Panel& panel, std::size_t index) {
  while (panel.marks.size() <= index) {
    auto* made = new QLabel(tr("Shuffled"), panel.grid->parentWidget());
    made->setObjectName(QStringLiteral("ShuffleMark"));
    made->setAlignment(Qt::AlignCenter);
    panel.marks.push_back(made);
  }
  return panel.marks[index];
}

// Rebuilds the panel from nothing on each call, so it may be given another deck than last time.
// Faces and marks are counted apart, as each kind is reused from its own list, while `place`
// counts both.
void DrawLogWindow::fill_panel(Panel& panel, const DrawLog::DeckLog& deck,
                               const platform::Texture& icon, const DeckData& deck_data) {
  const QString name = QString::fromStdString(CharData::display_name(deck.name));
  panel.heading->setText(name);
  panel.heading->setPixmap(
      ImageStore::shared().image({icon, QSize(ICON_SIDE, ICON_SIDE), devicePixelRatioF()}));
  // The label ends up holding a picture instead of text, so the deck's name reaches screen readers
  // through this.
  panel.heading->setAccessibleName(name);
  while (QLayoutItem* item = panel.grid->takeAt(0)) delete item;
  // Deleting the layout items empties the grid but leaves the widgets alive and visible as
  // children, so all are hidden here and only those used again are shown.
  for (CardFace* shown : panel.faces) shown->hide();
  for (QLabel* shown : panel.marks) shown->hide();
  std::size_t faces = 0;
  std::size_t marks = 0;
  int place = 0;
  for (const DrawLog::Entry& entry : deck.entries) {
    QWidget* shown = nullptr;
    if (entry.kind == DrawLog::Entry::Kind::SHUFFLE) {
      shown = mark(panel, marks++);
    } else {
      CardFace* card = face(panel, faces++);
      card->set_card(entry.card, deck_data);
      card->set_class_icon(icon);
      const QString words = spoken_words::card(entry.card);
      card->setToolTip(words);
      card->setAccessibleName(words);
      shown = card;
    }
    // A shuffle mark takes a cell like a card, so the order of the draws stays readable. With ten
    // to a row, place 23 lands in row 2, column 3, both counted from 0.
    panel.grid->addWidget(shown, place / CARDS_PER_ROW, place % CARDS_PER_ROW);
    shown->show();
    ++place;
  }
  panel.summary->setText(summary_of(deck));
}

void DrawLogWindow::set_log(const DrawLog& log, const std::vector<platform::Texture>& icons,
                            const DeckData& deck_data) {
  // The list and the note are null until build() has run, so this comes before any use of them.
  ensure_built();
  summaries_.clear();
  for (std::size_t i = 0; i < log.decks.size(); ++i) {
    Panel& panel = deck_panel(static_cast<int>(i));
    // A deck without an entry in `icons` gets no texture, for which the image store returns a null
    // pixmap.
    fill_panel(panel, log.decks[i], i < icons.size() ? icons[i] : std::nullopt, deck_data);
    summaries_.append(summary_of(log.decks[i]));
    panel.widget->show();
  }
  // Panels left from a longer log are hidden and kept: with two decks now and four panels made,
  // panels 2 and 3 are hidden.
  for (std::size_t i = log.decks.size(); i < panels_.size(); ++i) panels_[i].widget->hide();
  empty_note_->setVisible(log.decks.empty());
}

QStringList DrawLogWindow::summaries() const {
  return summaries_;
}
