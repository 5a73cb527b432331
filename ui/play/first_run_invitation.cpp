/*
 * Builds a centred column of title, button and hint on a rounded panel, and passes the button's
 * click on as choose_decks(). The text sizes and label colours live in one style sheet, which
 * set_font_pixels() rebuilds from the two sizes and the current theme. The sizes are kept so that
 * the theme callback can build the same sheet again in new colours. The panel itself is painted by
 * hand and reads the theme at each paint.
 */
#include "ui/play/first_run_invitation.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>
#include <utility>

#include "ui/theme.h"

namespace {

// The object name is what the style sheet's rules select a line by, so the names given here must
// match those in set_font_pixels().
QLabel* make_line(const char* name, const QString& text, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setAlignment(Qt::AlignCenter);
  label->setWordWrap(true);
  return label;
}

}  // namespace

FirstRunInvitation::FirstRunInvitation(QWidget* parent)
    : QWidget(parent),
      title_(make_line("InvitationTitle", tr("Choose your decks to begin"), this)),
      button_(theme::make_touch_button(QStringLiteral("InvitationChooseDecks"), tr("Choose decks"),
                                       this)),
      how_to_draw_(make_line("InvitationHowToDraw",
                             tr("Then drag the top card of your deck onto the discard pile to "
                                "draw, or tap the deck in tap-to-draw mode."),
                             this)) {
  setObjectName(QStringLiteral("FirstRunInvitation"));
  button_->setAccessibleName(tr("Choose decks"));
  button_->setAccessibleDescription(tr("Opens the deck chooser"));
  auto* column = new QVBoxLayout(this);
  column->setSpacing(theme::SPACING);
  // Equal stretches above and below keep the column in the middle of the height.
  column->addStretch(1);
  column->addWidget(title_);
  // The alignment keeps the button at its own width; without it the button would fill the column.
  column->addWidget(button_, 0, Qt::AlignHCenter);
  column->addWidget(how_to_draw_);
  column->addStretch(1);
  connect(button_, &QPushButton::clicked, this, &FirstRunInvitation::choose_decks);
  theme::follow(this, [this] {
    // Setting `title_pixels_` to 0 gets the call past the early return in set_font_pixels(), which
    // would otherwise see unchanged sizes and keep the old colours. Before any size has been set
    // the title is 0 and nothing is done.
    if (const int title = std::exchange(title_pixels_, 0); title > 0)
      set_font_pixels(title, body_pixels_);
  });
}

// A style sheet costs a full polish of the widget and its children, so only a change sets one.
void FirstRunInvitation::set_font_pixels(int title_pixels, int body_pixels) {
  // Both sizes must match, since the hint, the button and the margins depend on them separately.
  if (title_pixels == title_pixels_ && body_pixels == body_pixels_) return;
  // A title of 24 gives the button 12 pixels of padding above and below and 48 at the sides.
  title_pixels_ = title_pixels;
  body_pixels_ = body_pixels;
  // A label a rule names takes the rule's colour, not the screen's.
  setStyleSheet(theme::compact_control_rules() +
                QStringLiteral("#InvitationTitle { color: %5; font-size: %1px; font-weight: bold; }"
                               "#InvitationHowToDraw { color: %5; font-size: %2px; }"
                               "#InvitationChooseDecks { font-size: %1px; font-weight: bold;"
                               "  padding: %3px %4px; border-width: 3px; }")
                    .arg(title_pixels)
                    .arg(body_pixels)
                    .arg(title_pixels / 2)
                    .arg(title_pixels * 2)
                    .arg(theme::text_colour().name()));
  // The margins follow the body size, so the space around the column grows with the text.
  const int margin = body_pixels;
  layout()->setContentsMargins(margin, margin, margin, margin);
}

void FirstRunInvitation::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  // The table shows in the rounded corners, not the empty card places beneath.
  painter.fillRect(rect(), theme::table_colour());
  // The border is 2 wide and centred on its path, so the rectangle below is drawn 1 pixel in to
  // keep it whole.
  painter.setPen(QPen(theme::accent_colour(), 2.0));
  painter.setBrush(theme::panel_colour());
  // Taken from the shorter side, so the corners keep their proportion in a wide or a tall panel.
  const double radius = std::min(width(), height()) * 0.06;
  painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), radius, radius);
}
