#pragma once

#include <QPointer>
#include <QWidget>

#include "ui/screen.h"

class GesturePicture;
class QGridLayout;
class QLabel;
class QPushButton;
class QScrollArea;

// How to work the table, in pictures: laid over the play screen, which stays in view around
// it. Escape, the Close button and a press outside the panel all ask to close it. While it is
// up it keeps the keyboard focus among its own controls, as a modal dialog does, and gives it
// back on closing to the control that had it.
class HelpWindow : public Screen {
  Q_OBJECT

 public:
  explicit HelpWindow(QWidget* parent = nullptr);

  // Null until the help was first shown.
  QWidget* panel() const { return panel_; }
  void set_reduce_motion(bool reduce);

 signals:
  void help_done();
  void reduce_motion_switched(bool reduce);
  void high_contrast_switched(bool high);

 protected:
  bool event(QEvent* event) override;
  bool focusNextPrevChild(bool next) override;
  void hideEvent(QHideEvent* event) override;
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
  int key_columns_ = 0;
  QLabel* keys_ = nullptr;
  QPushButton* close_button_ = nullptr;
  QPushButton* motion_toggle_ = nullptr;
  QPushButton* contrast_toggle_ = nullptr;
  bool reduce_motion_ = false;
  QPointer<QWidget> focus_before_;
};
