#pragma once

#include <QLabel>

// A text that wraps within a narrow column and always keeps the height its lines need there,
// also after its font changes: a layout otherwise sizes it by a wider guess and cuts the last
// line. A word wider than the column, as a long translation at a large font, widens it, since a
// wrap never breaks a word and the word would stick out of both sides.
class WrappedCaption : public QLabel {
  Q_OBJECT

 public:
  WrappedCaption(int width, QWidget* parent);

  void set_caption(const QString& text);
  QSize minimumSizeHint() const override;
  QSize sizeHint() const override { return minimumSizeHint(); }

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void fit_widest_word();

  int column_width_;
};
