#pragma once

#include <QRect>
#include <QStringList>
#include <QWidget>
#include <vector>

class QLabel;

// The grid of the deck icon bar: lays its widgets out in the order they were added, row by row
// in square cells, skipping hidden ones. Two rows fit its height, so an icon keeps its size
// whether one deck or ten are chosen. While one row holds them all, each widget's name stands
// in the free row under it, so a touch screen, which has no hover, shows it too.
class DeckIconGrid : public QWidget {
  Q_OBJECT

 public:
  explicit DeckIconGrid(QWidget* parent = nullptr);

  void add(QWidget* widget);
  // The names under the widgets in the order they were added, and the columns they stand in,
  // laid out at once: a name placed for a moment in a grid about to change would cost the font
  // engines of sizes never shown.
  void set_names(const QStringList& names, int columns);
  // The size of the screen's labels, which the names take where their cells have room.
  void set_name_pixels(int pixels);
  int column_count() const { return columns_; }
  // Places the shown widgets again; call after showing or hiding some of them.
  void lay_out();

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  struct NamePlace {
    QLabel* name;
    QRect cell;
  };
  void place_names(const std::vector<NamePlace>& places);

  std::vector<QWidget*> widgets_;
  std::vector<QLabel*> names_;
  int columns_ = 1;
  int name_pixels_ = 0;
};
