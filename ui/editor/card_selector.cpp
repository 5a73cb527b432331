/*
 * Presents one card kind as a row whose state comes entirely from set_card, which fills the face,
 * the count, the delete mark and the spoken names. The step buttons change nothing here: they emit
 * change_count with the row's index, and the receiver updates the record and calls set_card again
 * to make the result visible.
 */
#include "ui/editor/card_selector.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/common/card_face.h"
#include "ui/common/play_constants.h"
#include "ui/screen_scale.h"
#include "ui/spoken_words.h"
#include "ui/theme.h"

namespace {

constexpr int DELETE_MARK = -1;
constexpr int ROW_CARD_HEIGHT = 96;
constexpr QSize ROW_CARD_SIZE{qRound(play::CARD_ASPECT * ROW_CARD_HEIGHT), ROW_CARD_HEIGHT};
constexpr int COUNT_WIDTH = 64;
constexpr int ROW_PADDING = 6;

QPushButton* make_step_button(const QString& name, const QString& caption, QWidget* parent) {
  QPushButton* button = theme::make_touch_button(name, caption, parent);
  ScreenScale::keep_fixed_size(button, QSize(theme::TOUCH_TARGET, theme::TOUCH_TARGET));
  return button;
}

QLabel* make_delete_label(QWidget* face) {
  //: A mark on a card that will be deleted when the editor is done, not a button
  auto* label = new QLabel(QCoreApplication::translate("CardSelector", "Delete"), face);
  label->setObjectName(QStringLiteral("DeleteLabel"));
  label->setAlignment(Qt::AlignCenter);
  // The label covers the whole face, so without this it would take the mouse events meant for the
  // card beneath.
  label->setAttribute(Qt::WA_TransparentForMouseEvents);
  // An explicit hide keeps the label from appearing along with its parent; set_card shows it when
  // a count is negative.
  label->hide();
  // Over the whole card at every scale.
  auto* cover = new QVBoxLayout(face);
  cover->setContentsMargins(0, 0, 0, 0);
  cover->addWidget(label);
  return label;
}

QLabel* make_count_label(QWidget* parent) {
  auto* label = new QLabel(QStringLiteral("0"), parent);
  label->setObjectName(QStringLiteral("CardCount"));
  label->setAlignment(Qt::AlignCenter);
  ScreenScale::keep_fixed_width(label, COUNT_WIDTH);
  return label;
}

}  // namespace

// The delete label is built inside face_, so face_ must stay declared before delete_label_ in the
// class.
CardSelector::CardSelector(QWidget* parent)
    : QWidget(parent),
      face_(new CardFace(this)),
      delete_label_(make_delete_label(face_)),
      card_count_(make_count_label(this)),
      minus_button_(
          make_step_button(QStringLiteral("MinusButton"), QStringLiteral("\u2212"), this)),
      plus_button_(make_step_button(QStringLiteral("PlusButton"), QStringLiteral("+"), this)) {
  setObjectName(QStringLiteral("CardSelector"));
  // A tile of its own, so that in a grid of rows each card reads with its own buttons.
  setAttribute(Qt::WA_StyledBackground);
  // The row stays at its size hint, from which EditWindow works out how many columns fit.
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  ScreenScale::keep_fixed_size(face_, ROW_CARD_SIZE);

  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(ROW_PADDING, ROW_PADDING, ROW_PADDING, ROW_PADDING);
  row->setSpacing(theme::SPACING);
  row->addWidget(face_);
  row->addSpacing(theme::SPACING);
  row->addWidget(minus_button_);
  row->addWidget(card_count_);
  row->addWidget(plus_button_);

  // index_ is read at the click, not at the connection, so a row reused for another card reports
  // the current one.
  connect(minus_button_, &QPushButton::clicked, this, [this] { emit change_count(index_, -1); });
  connect(plus_button_, &QPushButton::clicked, this, [this] { emit change_count(index_, 1); });
}

void CardSelector::set_card(int index_in, CardRecord& card_data, const DeckData& deck_data,
                            const platform::Texture& class_icon) {
  index_ = index_in;
  const bool marked = card_data.count < 0;
  // Without this, repeated presses on minus would pile up: -1 becomes -2 in the record and is set
  // back to -1 here, so a single plus always leads to 0 and lifts the mark.
  if (marked) card_data.count = DELETE_MARK;
  count_ = card_data.count;
  // count_ keeps the -1 of a marked card, so get_count can differ from the number on screen.
  card_count_->setText(QString::number(marked ? 0 : count_));
  delete_label_->setVisible(marked);
  face_->set_card(card_data, deck_data);
  face_->set_class_icon(class_icon);
  // Comes after count_ is set, because name_row reads it for the number of copies.
  name_row(spoken_words::card(card_data), marked);
}

void CardSelector::name_row(const QString& words, bool marked) {
  // A marked card has its own wording, since its count_ of -1 would otherwise be spoken as a
  // number of copies. EditWindow announces the row's accessible name right after a change, so it
  // has to be current once set_card returns.
  const QString copies = marked ? tr("marked for deletion") : tr("%n copies", nullptr, count_);
  //: A row of the deck editor to a screen reader: the card, then its number of copies
  setAccessibleName(tr("%1, %2").arg(words, copies));
  card_count_->setAccessibleName(copies);
  minus_button_->setAccessibleName(tr("One copy fewer of %1").arg(words));
  plus_button_->setAccessibleName(tr("One copy more of %1").arg(words));
}
