#pragma once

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
  // The name under the widget added as `index`-th, placed at the next lay_out(): a list of
  // decks set name by name would otherwise fit names into a row that the next ones fill.
  void set_name(int index, const QString& name);
  void set_column_count(int columns);
  int column_count() const { return columns_; }
  // Places the shown widgets again; call after showing or hiding some of them.
  void lay_out();

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void place_name(QLabel* name, const QRect& cell, bool shown);

  std::vector<QWidget*> widgets_;
  std::vector<QLabel*> names_;
  int columns_ = 1;
};
