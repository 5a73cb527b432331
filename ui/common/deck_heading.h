#pragma once

#include <QWidget>

#include "platform/assets.h"

class CardImage;
class QLabel;

// Which deck a screen is about, large: the deck's icon, its name and a line of detail.
class DeckHeading : public QWidget {
  Q_OBJECT

 public:
  DeckHeading(int icon_side, int name_point_size, QWidget* parent = nullptr);

  // No deck shows nothing.
  void set_deck(const QString& deck_name, const platform::Texture& icon);
  // A line under the name; none when empty.
  void set_detail(const QString& text);

  QString name_text() const;
  QString detail_text() const;
  const platform::Texture& icon() const;

 protected:
  // The icon fills its place at every scale.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* icon_holder_;
  CardImage* icon_;
  QLabel* name_;
  QLabel* detail_;
};
