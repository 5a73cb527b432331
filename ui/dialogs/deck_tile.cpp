/*
 * Keeps a deck button, its name, a chosen ring and a turn badge placed by hand, without a layout.
 * set_sizes() fixes the measurements, after which lay_out() derives each child's place from the
 * icon side and the current shake offset. A shake moves only while the owner keeps calling
 * update_frame(), since the tile has no timer of its own. The marks are styled again on a change
 * of size or theme.
 */
#include "ui/dialogs/deck_tile.h"

#include <QFrame>
#include <QLabel>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "ui/common/deck_button.h"
#include "ui/deck_names.h"
#include "ui/feedback_timing.h"
#include "ui/theme.h"

namespace {

// The ring of a chosen deck lies over the button's own edge, so the button keeps its size.
constexpr int RING = 3;
constexpr double BADGE_SHARE = 0.42;  // of the icon's side
constexpr int NAME_GAP = 1;

QLabel* make_badge(QWidget* parent) {
  auto* badge = new QLabel(parent);
  badge->setObjectName(QStringLiteral("TurnBadge"));
  badge->setAlignment(Qt::AlignCenter);
  badge->setAttribute(Qt::WA_TransparentForMouseEvents);
  badge->hide();
  return badge;
}

QFrame* make_ring(QWidget* parent) {
  auto* ring = new QFrame(parent);
  ring->setObjectName(QStringLiteral("ChosenRing"));
  ring->setAttribute(Qt::WA_TransparentForMouseEvents);
  ring->hide();
  return ring;
}

}  // namespace

DeckTile::DeckTile(QWidget* parent)
    : QWidget(parent),
      button_(new DeckButton(this)),
      name_(new QLabel(this)),
      ring_(make_ring(this)),
      badge_(make_badge(this)),
      shake_(feedback::SHAKE_SECONDS) {
  setObjectName(QStringLiteral("DeckTile"));
  name_->setObjectName(QStringLiteral("DeckName"));
  name_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  name_->setAttribute(Qt::WA_TransparentForMouseEvents);
  // set_turn(0) returns early on a new tile, so the "not chosen" description has to be set here.
  describe();
  theme::follow(this, [this] {
    // Until set_sizes() has run there is no icon side to derive the ring's corners from.
    if (icon_side_ > 0) style_marks();
  });
}

void DeckTile::set_deck(const QString& in_name, const platform::Texture& texture) {
  button_->set_deck(in_name, texture);
  name_->setText(display_name_of(in_name));
  button_->setToolTip(name_->text());
}

void DeckTile::set_turn(int turn) {
  if (turn == turn_) return;
  turn_ = turn;
  badge_->setText(QString::number(turn));
  badge_->setVisible(turn > 0);
  ring_->setVisible(turn > 0);
  describe();
}

void DeckTile::describe() {
  button_->setAccessibleDescription(turn_ > 0 ? tr("Chosen as deck %1").arg(turn_)
                                              : tr("Not chosen: tap to add it"));
}

// The extra quarter leaves room below the letters: an icon of 64 and a name of 12 give 64 + 1 + 12
// + 3 = 80.
int DeckTile::height_for(int icon_side, int name_pixels) {
  return icon_side + NAME_GAP + name_pixels + name_pixels / 4;
}

void DeckTile::set_sizes(int width, int icon_side, int name_pixels) {
  icon_side_ = icon_side;
  name_->setStyleSheet(QStringLiteral("font-size: %1px;").arg(name_pixels));
  // The badge stays at least 14 pixels wide to keep its number legible: an icon of 30 would give
  // 12, one of 64 gives 26.
  const int badge = std::max(14, static_cast<int>(icon_side * BADGE_SHARE));
  badge_->setFixedSize(badge, badge);
  // Needs the badge's new size, because the corner radius and font size are read from its width.
  style_marks();
  setFixedSize(width, height_for(icon_side, name_pixels));
  // Called directly because a tile whose size did not change gets no resize event.
  lay_out();
}

void DeckTile::style_marks() {
  const int badge = badge_->width();
  badge_->setStyleSheet(QStringLiteral("background: %1; color: %2; border-radius: %3px;"
                                       " font-size: %4px; font-weight: bold;")
                            .arg(theme::accent_colour().name(), theme::table_colour().name())
                            .arg(badge / 2)
                            .arg(badge * 2 / 3));
  // With the turn badge, the ring says "chosen" by shape and number, not by colour alone.
  ring_->setStyleSheet(QStringLiteral("QFrame#ChosenRing { border: %1px solid %2;"
                                      " border-radius: %3px; background: transparent; }")
                           .arg(RING)
                           .arg(theme::accent_colour().name())
                           .arg(static_cast<int>(icon_side_ * 0.2)));
}

void DeckTile::shake() {
  shake_.start();
  lay_out();
}

void DeckTile::update_frame(double elapsed_seconds) {
  if (!shake_.running()) return;
  shake_.advance(elapsed_seconds);
  // Also runs on the frame that ends the shake, which puts the icon back at offset 0.
  lay_out();
}

int DeckTile::shake_offset() const {
  if (!shake_.running()) return 0;
  // The phase makes SHAKE_CYCLES full swings over the shake; the pulse's level scales their width,
  // which also grows with the icon.
  const double phase =
      2.0 * std::numbers::pi * feedback::SHAKE_CYCLES * shake_.elapsed() / feedback::SHAKE_SECONDS;
  return static_cast<int>(
      std::lround(feedback::SHAKE_AMPLITUDE * icon_side_ * std::sin(phase) * shake_.level()));
}

QRect DeckTile::icon_rect() const {
  // Before set_sizes() the largest square that fits the tile stands in for the icon.
  const int side = icon_side_ > 0 ? icon_side_ : std::min(width(), height());
  return QRect((width() - side) / 2, 0, side, side);
}

void DeckTile::resizeEvent(QResizeEvent*) {
  lay_out();
}

void DeckTile::lay_out() {
  const QRect icon = icon_rect();
  const QRect shaken = icon.translated(shake_offset(), 0);
  button_->setGeometry(shaken);
  ring_->setGeometry(shaken);
  ring_->raise();
  // QRect::right() is the last pixel inside, hence the + 1: an icon from 10 to 73 with a badge of
  // 26 puts it at 48.
  badge_->move(shaken.right() - badge_->width() + 1, shaken.top());
  badge_->raise();
  // Uses the unshaken rectangle, so the name stands still while the icon moves.
  name_->setGeometry(0, icon.bottom() + 1 + NAME_GAP, width(), height() - icon.height() - NAME_GAP);
}
