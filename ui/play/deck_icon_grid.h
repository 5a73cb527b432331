#pragma once

#include <QWidget>
#include <vector>

// The grid of the deck icon bar: lays its widgets out in the order they were added, row by row
// in square cells, skipping hidden ones. Two rows fit its height, so an icon keeps its size
// whether one deck or ten are chosen.
class DeckIconGrid : public QWidget {
  Q_OBJECT

 public:
  explicit DeckIconGrid(QWidget* parent = nullptr);

  void add(QWidget* widget);
  void set_column_count(int columns);
  int column_count() const { return columns_; }
  // Places the shown widgets again; call after showing or hiding some of them.
  void lay_out();

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  std::vector<QWidget*> widgets_;
  int columns_ = 1;
};
