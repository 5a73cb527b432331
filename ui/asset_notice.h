#pragma once

#include <QLabel>

namespace platform {
struct AssetSearch;
}

// A banner across the foot of the window that tells the player the card pictures are missing
// or incomplete, and where they were looked for; a tap puts it away. Hidden while the images
// are complete.
class AssetNotice : public QLabel {
  Q_OBJECT

 public:
  explicit AssetNotice(QWidget* parent = nullptr);

  void set_search(const platform::AssetSearch& search);
  // Lays the banner over the foot of a window of this rectangle.
  void place_in(const QRect& window);

 protected:
  void mousePressEvent(QMouseEvent* event) override;

 private:
  void style();
};
