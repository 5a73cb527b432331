#pragma once

#include <QString>
#include <QWidget>

// A screen of the window that is built at start-up and may stay hidden for a whole game. Its
// widgets take the application's style sheet only when it is first shown: polishing every
// hidden screen's widgets under the sheet was the largest part of start-up, and a screen
// styles its few dozen widgets in about a millisecond when the player opens it.
class Screen : public QWidget {
  Q_OBJECT

 public:
  explicit Screen(QWidget* parent = nullptr);

  void setVisible(bool visible) override;
  bool is_styled() const { return styled_; }

 protected:
  // Rules of this screen's own, read after the application's, so that they win a tie.
  void set_own_style(const QString& rules);
  // Work a screen leaves until the player first opens it, run just before that first show
  // with the screen's style in place.
  virtual void prepare_first_show() {}

 private:
  void apply_style();

  QString own_style_;
  bool styled_ = false;
};
