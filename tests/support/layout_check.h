#pragma once

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QFontMetrics>
#include <QLabel>
#include <QList>
#include <QPushButton>
#include <QRect>
#include <QString>
#include <QTableWidget>
#include <QWidget>
#include <algorithm>

#include <gtest/gtest.h>

#include "ui/dialogs/deck_tile.h"
#include "ui/dialogs/fitted_card.h"
#include "ui/dialogs/gesture_picture.h"

// Checks that a screen's parts keep apart and inside it, in whatever window it is given.
namespace layout_check {

// What a player reads or presses: buttons, text, pictures and cards. A roster tile counts as
// one, since its badge stands on its icon by design.
inline bool is_part(const QWidget* widget) {
  if (qobject_cast<const DeckTile*>(widget)) return true;
  for (const QWidget* above = widget->parentWidget(); above; above = above->parentWidget()) {
    if (qobject_cast<const DeckTile*>(above)) return false;
  }
  if (const auto* label = qobject_cast<const QLabel*>(widget)) return !label->text().isEmpty();
  return qobject_cast<const QAbstractButton*>(widget) ||
         qobject_cast<const QTableWidget*>(widget) || qobject_cast<const GesturePicture*>(widget) ||
         qobject_cast<const FittedCard*>(widget);
}

struct Part {
  QString name;
  QRect place;
  QRect room;  // where it must lie: the screen's room, or the width of the list it scrolls in
};

// A part in a list that scrolls is seen only where the list shows it; it must still lie within
// the list's width, since nothing scrolls sideways.
inline void clip_to_list(QWidget* screen, const QWidget* widget, Part& part) {
  for (const QWidget* above = widget->parentWidget(); above; above = above->parentWidget()) {
    const auto* list = qobject_cast<const QAbstractScrollArea*>(above);
    if (!list) continue;
    const QRect view(list->viewport()->mapTo(screen, QPoint(0, 0)), list->viewport()->size());
    part.place.setTop(std::max(part.place.top(), view.top()));
    part.place.setBottom(std::min(part.place.bottom(), view.bottom()));
    part.room &= view;
  }
}

// A table whose column is narrower than a text in it.
inline bool table_text_is_cut(const QTableWidget* table) {
  for (int row = 0; row < table->rowCount(); ++row) {
    for (int column = 0; column < table->columnCount(); ++column) {
      const QTableWidgetItem* item = table->item(row, column);
      if (!item) continue;
      if (table->fontMetrics().horizontalAdvance(item->text()) > table->columnWidth(column))
        return true;
    }
  }
  return false;
}

// What a button's rim takes from each side of its caption, and the gap a caption keeps from it
// so that it never touches the rim.
constexpr int BUTTON_RIM = 2;
constexpr int CAPTION_GAP = 2;

// A caption, with its icon beside it, wider or taller than the button inside its rim.
inline bool caption_is_cut(const QAbstractButton* button) {
  if (button->text().isEmpty()) return false;
  const QFontMetrics metrics = button->fontMetrics();
  int width = 0;
  int height = 0;
  for (const QString& line : button->text().split(QLatin1Char('\n'))) {
    width = std::max(width, metrics.horizontalAdvance(line));
    // The ink of a line: a sign such as "+" fills far less than the line's height.
    height += metrics.tightBoundingRect(line).height();
  }
  if (!button->icon().isNull()) width += button->iconSize().width() + 4;
  const int inset = BUTTON_RIM + CAPTION_GAP;
  return width > button->width() - 2 * inset || height > button->height() - 2 * BUTTON_RIM;
}

// Text cut by its own label or button: a wrapped text taller than the label, or a line wider
// than it.
inline bool text_is_cut(const QWidget* widget) {
  if (const auto* table = qobject_cast<const QTableWidget*>(widget))
    return table_text_is_cut(table);
  // A check box's caption is its row's sentence, which the box does not draw.
  if (const auto* button = qobject_cast<const QPushButton*>(widget)) return caption_is_cut(button);
  const auto* label = qobject_cast<const QLabel*>(widget);
  if (!label) return false;
  if (label->wordWrap()) return label->heightForWidth(label->width()) > label->height();
  return label->sizeHint().width() > label->width() || label->sizeHint().height() > label->height();
}

inline QList<Part> visible_parts(QWidget* screen, QWidget* within, const QRect& room) {
  QList<Part> parts;
  for (QWidget* widget : within->findChildren<QWidget*>()) {
    if (!widget->isVisibleTo(screen) || !is_part(widget)) continue;
    const QString name =
        widget->objectName().isEmpty() ? widget->accessibleName() : widget->objectName();
    Part part{name + QLatin1Char(' ') + QString::fromLatin1(widget->metaObject()->className()),
              QRect(widget->mapTo(screen, QPoint(0, 0)), widget->size()), room};
    clip_to_list(screen, widget, part);
    if (part.place.isEmpty()) continue;
    EXPECT_FALSE(text_is_cut(widget)) << part.name.toStdString();
    parts.append(part);
  }
  return parts;
}

// Every part lies inside `room` (in the screen's coordinates) and no two parts overlap.
inline void expect_apart_inside(QWidget* screen, QWidget* within, const QRect& room) {
  const QList<Part> parts = visible_parts(screen, within, room);
  EXPECT_FALSE(parts.isEmpty());
  for (qsizetype i = 0; i < parts.size(); ++i) {
    EXPECT_TRUE(parts[i].room.contains(parts[i].place)) << parts[i].name.toStdString();
    for (qsizetype j = i + 1; j < parts.size(); ++j) {
      EXPECT_FALSE(parts[i].place.intersects(parts[j].place))
          << parts[i].name.toStdString() << " overlaps " << parts[j].name.toStdString();
    }
  }
}

// The side a finger presses: every button at least `smallest` pixels across and down.
inline void expect_large_enough(QWidget* screen, int smallest) {
  for (const QAbstractButton* button : screen->findChildren<QAbstractButton*>()) {
    if (!button->isVisibleTo(screen)) continue;
    const QString name =
        button->objectName().isEmpty() ? button->accessibleName() : button->objectName();
    EXPECT_GE(std::min(button->width(), button->height()), smallest)
        << name.toStdString() << " is " << button->width() << "x" << button->height();
  }
}

}  // namespace layout_check
