#pragma once

#include <QAbstractButton>
#include <QString>

#include "platform/assets.h"

class CardImage;

// A pressable deck icon (image element DeckSymbol) that reports the deck it stands for.
class DeckButton : public QAbstractButton {
  Q_OBJECT

 public:
  explicit DeckButton(QWidget* parent = nullptr);

  void set_deck(const QString& in_name, const platform::Texture& texture);
  const QString& get_deck() const { return deck_name_; }
  const platform::Texture& get_texture() const;
  // The deck icon bar's mark of the active deck: a lit, thick frame on a raised plate with a
  // notch under it, so it reads without telling colours apart.
  void set_active(bool active);
  bool is_active() const { return active_; }

  QSize sizeHint() const override;

 signals:
  void icon_pressed(const QString& in_name);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void place_symbol();
  void name_after_deck();

  QString deck_name_ = QStringLiteral("monsters");
  CardImage* symbol_;
  bool active_ = false;
};
