#pragma once

#include <QWidget>

#include "ui/screen.h"

class GesturePicture;
class QGridLayout;
class QLabel;
class QPushButton;
class QScrollArea;

// How to work the table, in pictures: laid over the play screen, which stays in view around
// it. Escape, the Close button and a press outside the panel all ask to close it.
class HelpWindow : public Screen {
  Q_OBJECT

 public:
  explicit HelpWindow(QWidget* parent = nullptr);

  // Null until the help was first shown.
  QWidget* panel() const { return panel_; }

 signals:
  void help_done();

 protected:
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void build() override;
  void scale_changed() override;

 private:
  void lay_out();
  void fit_content();

  QWidget* panel_ = nullptr;
  QScrollArea* scroll_ = nullptr;
  QGridLayout* grid_ = nullptr;
  QList<QWidget*> cells_;
  QList<GesturePicture*> pictures_;
  int columns_ = 0;
  bool keys_in_a_cell_ = false;
  QLabel* keys_ = nullptr;
  QPushButton* close_button_ = nullptr;
};
