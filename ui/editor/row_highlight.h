#pragma once

#include <QPointer>
#include <QWidget>

#include "ui/pulse.h"

// A lit frame laid over one row of a list for a moment, fading out on the frame update, so
// that the eye finds the row a command has just touched. It takes no presses.
class RowHighlight : public QWidget {
  Q_OBJECT

 public:
  explicit RowHighlight(QWidget* list);

  void light(QWidget* row);
  void put_out();
  void update_frame(double elapsed_seconds);
  bool is_lit() const { return pulse_.running(); }
  const QWidget* row() const { return row_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void follow_row();

  QPointer<QWidget> row_;
  Pulse pulse_;
};
