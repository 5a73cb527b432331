#include "ui/common/deck_heading.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "ui/common/card_image.h"
#include "ui/deck_names.h"
#include "ui/theme.h"

DeckHeading::DeckHeading(int icon_side, int name_point_size, QWidget* parent)
    : QWidget(parent), name_(new QLabel(this)), detail_(new QLabel(this)) {
  setObjectName(QStringLiteral("DeckHeading"));
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  auto* icon_holder = new QWidget(this);
  icon_holder->setFixedSize(icon_side, icon_side);
  icon_ = new CardImage(QStringLiteral("DeckIcon"), icon_holder);
  icon_->place(icon_holder->rect(), 1.0, 0);
  name_->setObjectName(QStringLiteral("DeckName"));
  name_->setStyleSheet(QStringLiteral("font-size: %1pt; font-weight: bold;").arg(name_point_size));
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
  row->addWidget(icon_holder);
  row->addLayout(words);
}

void DeckHeading::set_deck(const QString& deck_name, const platform::Texture& icon) {
  icon_->set_texture(icon);
  name_->setText(display_name_of(deck_name));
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
