/*
 * Shows a deck's icon beside its name and an optional detail line. The icon lies in a holder
 * widget that takes part in the row's layout, while the icon itself is placed by hand, so an event
 * filter on the holder places it anew at each resize. An empty deck name hides the whole heading;
 * an empty detail hides just its line.
 */
#include "ui/common/deck_heading.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "ui/common/card_image.h"
#include "ui/deck_names.h"
#include "ui/screen_scale.h"
#include "ui/theme.h"

DeckHeading::DeckHeading(int icon_side, int name_point_size, QWidget* parent)
    : QWidget(parent), name_(new QLabel(this)), detail_(new QLabel(this)) {
  setObjectName(QStringLiteral("DeckHeading"));
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  icon_holder_ = new QWidget(this);
  ScreenScale::keep_fixed_size(icon_holder_, QSize(icon_side, icon_side));
  icon_ = new CardImage(QStringLiteral("DeckIcon"), icon_holder_);
  // The event filter is not installed yet, so the icon gets its first place here.
  icon_->place(icon_holder_->rect(), 1.0, 0);
  icon_holder_->installEventFilter(this);
  name_->setObjectName(QStringLiteral("DeckName"));
  ScreenScale::keep_style(
      name_, QStringLiteral("font-size: %1pt; font-weight: bold;").arg(name_point_size));
  detail_->setObjectName(QStringLiteral("DeckDetail"));
  detail_->hide();

  auto* words = new QVBoxLayout;
  words->setSpacing(0);
  words->addStretch();
  words->addWidget(name_);
  words->addWidget(detail_);
  words->addStretch();
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(theme::SPACING);
  row->addWidget(icon_holder_);
  row->addLayout(words);
}

void DeckHeading::set_deck(const QString& deck_name, const platform::Texture& icon) {
  icon_->set_texture(icon);
  name_->setText(display_name_of(deck_name));
  // Showing or hiding comes last, after the icon and name are already up to date.
  setVisible(!deck_name.isEmpty());
}

void DeckHeading::set_detail(const QString& text) {
  detail_->setText(text);
  detail_->setVisible(!text.isEmpty());
}

QString DeckHeading::name_text() const {
  return name_->text();
}

QString DeckHeading::detail_text() const {
  return detail_->text();
}

const platform::Texture& DeckHeading::icon() const {
  return icon_->texture();
}

bool DeckHeading::eventFilter(QObject* watched, QEvent* event) {
  if (watched == icon_holder_ && event->type() == QEvent::Resize)
    icon_->place(icon_holder_->rect(), 1.0, 0);
  // The resize is only watched, not consumed, so the holder still receives it.
  return QWidget::eventFilter(watched, event);
}
