/*
 * Lays two lists of cards out in two columns, turns them up one by one and marks the attack the
 * rule picks. show_attacks fills the columns, sets the texts and marks, restarts the clock turned_
 * and lays everything out; advance then moves that clock, and show_turning derives each card's
 * height from it. Card faces are kept from draw to draw, so a hidden face is a spare one that
 * turning and layout skip. The layout and images_for share card_size_in, so images are requested
 * at the size a single card is drawn at.
 */
#include "ui/play/two_attack_panel.h"

#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <algorithm>
#include <tuple>
#include <utility>

#include "model/deck_odds.h"
#include "ui/common/card_face.h"
#include "ui/common/play_constants.h"
#include "ui/play/deck_images.h"
#include "ui/play/odds_text.h"
#include "ui/play/play_button.h"
#include "ui/play/two_attack_figures.h"
#include "ui/spoken_words.h"
#include "ui/theme.h"

namespace {

// Of a card's width, how much of each card of a chain shows before the next covers it.
constexpr double FAN_STEP = 0.35;
constexpr double CARD_SHARE = 0.62;  // of the panel's height

AttackResult result_of(const CardList& cards) {
  std::vector<CardModifier> modifiers;
  for (const CardRecord& card : cards) modifiers.push_back(card_modifier(card));
  return AttackChoice::result_of(modifiers);
}

QString total_text(const AttackResult& result) {
  const AttackOutcome outcome{result.kind, result.total, {}};
  return QStringLiteral("%1 (%2)").arg(OddsText::outcome_words(outcome),
                                       OddsText::outcome_label(outcome));
}

// Whether the table's cards, fanned `fanned` card widths wide, leave room in the column for the
// total and the mark below them.
bool fits_table_cards(QSize table, const QRect& room, double fanned, int line) {
  // The height mirrors place_column: the card, a gap of a quarter line, then two lines. With a
  // line of 30, a table card 140 high needs 140 + 7 + 60 = 207. An empty size, as before
  // set_card_size is called, does not fit.
  return !table.isEmpty() && table.width() * fanned <= room.width() &&
         table.height() + line / 4 + 2 * line <= room.height();
}

}  // namespace

TwoAttackPanel::TwoAttackPanel(QWidget* parent) : QFrame(parent) {
  setObjectName(QStringLiteral("TwoAttackPanel"));
  // An opaque panel from the palette: a style sheet with a translucent background would cost
  // every frame of the turning cards a blend and a polish.
  QPalette colours = palette();
  colours.setColor(QPalette::Window, theme::panel_colour());
  colours.setColor(QPalette::WindowText, theme::text_colour());
  colours.setColor(QPalette::ButtonText, theme::text_colour());
  setPalette(colours);
  setAutoFillBackground(true);
  columns_[0] = make_column("TwoAttackFirst");
  columns_[1] = make_column("TwoAttackSecond");
  connect(columns_[0].button, &QPushButton::clicked, this, [this] { counted(0); });
  connect(columns_[1].button, &QPushButton::clicked, this, [this] { counted(1); });
  // Drawn as the table's own buttons: the style's light button would carry the panel's light
  // text on white.
  done_ = new PlayButton(QStringLiteral("TwoAttackDone"), tr("Done"), this);
  done_->setAccessibleName(tr("Done with the two attacks"));
  connect(done_, &QPushButton::clicked, this, &TwoAttackPanel::panel_done);
  sample_ = new CardFace(this);
  sample_->hide();
  hide();
}

// Labels and faces are children of the button and let the mouse through, so a press anywhere in
// the column reaches the button.
TwoAttackPanel::Column TwoAttackPanel::make_column(const char* name) {
  Column column;
  column.button = new QPushButton(this);
  column.button->setObjectName(QString::fromLatin1(name));
  column.button->setCheckable(true);
  column.button->setFlat(true);
  column.total = new QLabel(column.button);
  column.total->setAlignment(Qt::AlignCenter);
  column.total->setAttribute(Qt::WA_TransparentForMouseEvents);
  column.mark = new QLabel(column.button);
  column.mark->setAlignment(Qt::AlignCenter);
  column.mark->setAttribute(Qt::WA_TransparentForMouseEvents);
  return column;
}

// The list of faces only grows: after an attack of three cards, one of two reuses the first two
// faces and hides the third. Unchecking the button drops the choice made on the draw before.
void TwoAttackPanel::fill_column(Column& column, const CardList& cards, const DeckData& deck_data) {
  while (column.faces.size() < cards.size()) {
    auto* face = new CardFace(column.button);
    face->setAttribute(Qt::WA_TransparentForMouseEvents);
    column.faces.push_back(face);
  }
  for (std::size_t i = 0; i < column.faces.size(); ++i) {
    column.faces[i]->setVisible(i < cards.size());
    if (i < cards.size()) column.faces[i]->set_card(cards[i], deck_data);
  }
  column.button->setChecked(false);
}

// The order matters: the columns are filled before the layout, which counts the faces in use, and
// described_ is written before mark, which builds the buttons' names and the spoken text from it.
void TwoAttackPanel::show_attacks(TwoAttacks mode, const CardList& first, const CardList& second,
                                  const DeckData& deck_data, int attack) {
  fill_column(columns_[0], first, deck_data);
  fill_column(columns_[1], second, deck_data);
  const AttackResult first_result = result_of(first);
  const AttackResult second_result = result_of(second);
  const std::array<const CardList*, 2> cards = {&first, &second};
  const std::array<AttackResult, 2> results = {first_result, second_result};
  for (std::size_t i = 0; i < 2; ++i) {
    QStringList words;
    for (const CardRecord& card : *cards[i]) words.append(spoken_words::card(card));
    const QString total = total_text(results[i]);
    columns_[i].total->setText(tr("Total: %1").arg(total));
    described_[i] = tr("%1: %2; total %3")
                        .arg(i == 0 ? tr("First attack") : tr("Second attack"),
                             words.join(QStringLiteral(", ")), total);
  }
  const AttackChoice::Pick pick = AttackChoice::pick(mode, first_result, second_result, attack);
  mark(mode, pick);
  cards_ = static_cast<int>(first.size() + second.size());
  turned_ = 0;
  // At time 0 each card gets height 0, so none is seen open before its turn.
  show_turning();
  // The number of cards can change while the panel's size does not, and then Qt sends no resize.
  // The handler ignores its argument, so null will do.
  resizeEvent(nullptr);
  show();
  raise();
  // After the layout, because the scratch images take the labels' sizes and the texts need their
  // final fonts.
  prepare_texts();
}

// A text's first paint finds its font and draws its glyphs for the first time, a quarter of the
// attacks' first frame: done here, out of sight, as the attacks appear.
void TwoAttackPanel::prepare_texts() {
  for (const Column& column : columns_) {
    for (QLabel* label : {column.total, column.mark}) {
      QPixmap scratch(label->size());
      label->render(&scratch);
    }
  }
}

// A pick of YOURS puts the same words on both columns; otherwise one column is marked and the
// other's mark is emptied, which also clears the mark of an earlier draw.
void TwoAttackPanel::mark(TwoAttacks mode, AttackChoice::Pick pick) {
  const QString marked = mode == TwoAttacks::ADVANTAGE ? tr("Better") : tr("Worse");
  const QString choice = tr("Your choice");
  columns_[0].mark->setText(pick == AttackChoice::Pick::YOURS   ? choice
                            : pick == AttackChoice::Pick::FIRST ? marked
                                                                : QString());
  columns_[1].mark->setText(pick == AttackChoice::Pick::YOURS    ? choice
                            : pick == AttackChoice::Pick::SECOND ? marked
                                                                 : QString());
  QString verdict;
  if (pick == AttackChoice::Pick::YOURS) {
    verdict = tr("The choice is yours.");
  } else {
    const QString which = pick == AttackChoice::Pick::FIRST ? tr("first") : tr("second");
    verdict = mode == TwoAttacks::ADVANTAGE ? tr("The %1 attack is better.").arg(which)
                                            : tr("The %1 attack is worse.").arg(which);
  }
  for (std::size_t i = 0; i < 2; ++i) {
    columns_[i].button->setAccessibleName(described_[i]);
    columns_[i].button->setAccessibleDescription(columns_[i].mark->text());
  }
  // One arg call fills all four places in a single pass, so a percent sign within a description is
  // not taken for a place marker.
  spoken_ = tr("%1. %2. %3. %4")
                .arg(TwoAttackFigures::mode_name(mode), described_[0], described_[1], verdict);
}

// A checkable button toggles itself before this runs, so both states are set outright: a second
// tap on the counted attack leaves it checked. The other attack gets its mark back as its
// description.
void TwoAttackPanel::counted(int which) {
  for (int i = 0; i < 2; ++i) {
    Column& column = columns_[static_cast<std::size_t>(i)];
    column.button->setChecked(i == which);
    const QString mark = column.mark->text();
    column.button->setAccessibleDescription(i == which ? tr("Counts") : mark);
  }
}

// Replaces the panel's contents and ends by hiding it, so it belongs before a real draw is up. An
// empty list returns before the flag is set, which leaves the warm-up to a later call.
void TwoAttackPanel::warm_up(const CardList& cards, const DeckData& deck_data) {
  if (warmed_up_ || cards.empty()) return;
  warmed_up_ = true;
  show_attacks(TwoAttacks::ADVANTAGE, cards, cards, deck_data, DeckOdds::DEFAULT_ATTACK);
  // The end of the last flip, so that the render below paints the cards at full height instead of
  // folded away.
  turned_ = cards_ * play::FLIP_SECONDS;
  show_turning();
  QPixmap scratch(size());
  render(&scratch);
  hide();
}

// Only stored: the cards take it at the next layout, so it is set before show_attacks.
void TwoAttackPanel::set_card_size(QSize size) {
  card_size_ = size;
}

void TwoAttackPanel::advance(double elapsed_seconds) {
  if (!is_turning()) return;
  turned_ += elapsed_seconds;
  show_turning();
}

// Hiding the panel ends the turning at once, even with cards still folded.
bool TwoAttackPanel::is_turning() const {
  return isVisible() && turned_ < cards_ * play::FLIP_SECONDS;
}

// Card by card, first attack then second: each unfolds to full height over one flip's time.
void TwoAttackPanel::show_turning() {
  // The index runs on across both columns. With two cards in the first attack, the second attack's
  // first card has index 2: it stays folded for two flips and is half open after 2.5.
  int index = 0;
  for (const Column& column : columns_) {
    for (CardFace* face : column.faces) {
      if (face->isHidden()) continue;
      const double progress = (turned_ - index * play::FLIP_SECONDS) / play::FLIP_SECONDS;
      face->set_scale_y(std::clamp(progress, 0.0, 1.0));
      ++index;
    }
  }
}

void TwoAttackPanel::resizeEvent(QResizeEvent*) {
  const int margin = std::max(4, height() / 30);
  const int done_height = std::max(24, height() / 9);
  done_->setGeometry(width() / 2 - width() / 8, height() - done_height - margin, width() / 4,
                     done_height);
  // Its caption grows with the panel, as the totals do; the style's own size stays small on a
  // large screen.
  QFont caption = done_->font();
  caption.setPixelSize(std::max(10, done_height * 2 / 5));
  done_->setFont(caption);
  const QRect first = column_room();
  place_column(columns_[0], first);
  place_column(columns_[1], first.translated(first.width() + margin, 0));
}

// The first column's rectangle; the second lies beside it, a margin apart.
QRect TwoAttackPanel::column_room() const {
  const int margin = std::max(4, height() / 30);
  const int done_height = std::max(24, height() / 9);
  const int column_width = (width() - 3 * margin) / 2;
  // Three margins: above the column, between it and the button, and below the button. At a height
  // of 360 the margin is 12 and the button 40, so the column is 284 high and ends at 296, and the
  // button starts at 308. resizeEvent works out the same margin and button height, and the two
  // must stay alike.
  const int column_height = height() - done_height - 3 * margin;
  return {margin, margin, column_width, column_height};
}

QSize TwoAttackPanel::card_size_in(const QRect& room, int shown) const {
  const int line = std::max(14, room.height() / 8);
  // Card, gap and two lines take 0.62 + 2.25 / 8, about 0.9 of the room's height, once the line is
  // above its minimum of 14.
  int card_height = static_cast<int>(room.height() * CARD_SHARE);
  int card_width = static_cast<int>(card_height * play::CARD_ASPECT);
  // Three cards fan out to 1 + 0.35 * 2 = 1.7 card widths, so a room 170 wide allows cards about
  // 100 wide. With no card shown it counts as one.
  const double fanned = 1.0 + FAN_STEP * std::max(shown - 1, 0);
  if (card_width * fanned > room.width()) {
    card_width = static_cast<int>(room.width() / fanned);
    card_height = static_cast<int>(card_width / play::CARD_ASPECT);
  }
  // The table's own size where it fits: its images are decoded already.
  if (fits_table_cards(card_size_, room, fanned, line)) return card_size_;
  return {card_width, card_height};
}

void TwoAttackPanel::place_column(const Column& column, const QRect& room) {
  column.button->setGeometry(room);
  // isHidden tells a face's own state. isVisible would be false for all of them while the panel is
  // still hidden, as it can be when show_attacks lays it out, and the count would be 0.
  const int shown = static_cast<int>(std::count_if(
      column.faces.begin(), column.faces.end(), [](const CardFace* f) { return !f->isHidden(); }));
  const int line = std::max(14, room.height() / 8);
  const QSize card = card_size_in(room, shown);
  const double fanned = 1.0 + FAN_STEP * std::max(shown - 1, 0);
  const int fan_width = static_cast<int>(card.width() * fanned);
  int left = (room.width() - fan_width) / 2;
  for (CardFace* face : column.faces) {
    if (face->isHidden()) continue;
    // Relative to the button, the face's parent, so the room's corner is not added again.
    face->setGeometry(left, 0, card.width(), card.height());
    // Raised in draw order, so each card lies over the one before it.
    face->raise();
    left += static_cast<int>(card.width() * FAN_STEP);
  }
  column.total->setGeometry(0, card.height() + line / 4, room.width(), line);
  column.mark->setGeometry(0, card.height() + line / 4 + line, room.width(), line);
  QFont font = column.total->font();
  font.setPixelSize(std::max(10, line * 2 / 3));
  column.total->setFont(font);
  // Bold only from here on: the total has already taken its copy of the font.
  font.setBold(true);
  column.mark->setFont(font);
}

std::vector<ImageRequest> TwoAttackPanel::images_for(const Deck& deck, const CardBack& back,
                                                     const platform::Texture& class_icon) const {
  // Sized here: a hidden panel has not been laid out yet.
  sample_->resize(card_size_in(column_room(), 1));
  return deck_images(deck, *sample_, back, class_icon);
}
