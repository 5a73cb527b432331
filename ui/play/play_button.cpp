/*
 * Paints the plate and rim by hand, then lets the style draw just the label on top, in a text
 * colour chosen to suit the plate.
 */
#include "ui/play/play_button.h"

#include <QPainter>
#include <QStyleOptionButton>

#include "ui/control_keys.h"
#include "ui/theme.h"

namespace {

constexpr double RIM = 2.0;
constexpr double RADIUS = 10.0;

}  // namespace

PlayButton::PlayButton(const QString& name, const QString& caption, QWidget* parent)
    : QPushButton(caption, parent) {
  setObjectName(name);
  ControlKeys::attach(this);
}

void PlayButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const bool lit = isDown() || isChecked();
  painter.setPen(QPen(isEnabled() ? theme::accent_colour() : theme::muted_line_colour(), RIM));
  painter.setBrush(lit ? theme::accent_colour() : theme::panel_colour());
  // The pen straddles the outline, so the rim lies just inside the button.
  const double inset = RIM / 2;
  // With a rim of 2 the inset is 1, so the outline's radius is 9 and the rim's outer edge comes
  // back to 10 at the button's edge.
  painter.drawRoundedRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset), RADIUS - inset,
                          RADIUS - inset);
  QStyleOptionButton option;
  initStyleOption(&option);
  const QColor text = !isEnabled() ? theme::muted_text_colour()
                      : lit        ? theme::table_colour()
                                   : theme::text_colour();
  // The colour goes into this paint's option, so the widget's own palette stays unchanged.
  option.palette.setColor(QPalette::ButtonText, text);
  style()->drawControl(QStyle::CE_PushButtonLabel, &option, &painter, this);
}
