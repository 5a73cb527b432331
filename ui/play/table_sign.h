#pragma once

#include <QLabel>

// A short line on the table after a change that is not a draw ("Shuffled: 20 cards"): it shows
// at once, is said to screen readers, stays a moment and fades away by itself on the frame
// update. It never takes a press: pointer events go through to whatever lies beneath.
class TableSign : public QLabel {
  Q_OBJECT

 public:
  explicit TableSign(QWidget* parent = nullptr);

  void show_line(const QString& line);
  // The text's size at the screen's scale; a long line wraps, and gives up size only where
  // its place would cut it.
  void set_text_pixels(int pixels);
  void update_frame(double elapsed_seconds);
  bool is_showing() const { return seconds_left_ > 0.0; }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void set_opacity(double opacity);
  void fit_text();

  double seconds_left_ = 0.0;
  int text_pixels_ = 0;
};
