#pragma once

#include <QFont>
#include <QRectF>
#include <QString>
#include <QWidget>
#include <vector>

#include "model/deck_odds.h"

class QFontMetrics;

// A bar chart of the outcomes of the next attack, drawn with QPainter: one bar per outcome,
// its percentage above it and its label below, so no bar relies on its colour alone. Misses and
// negative totals are drawn warm, positive totals and doubles cool.
class OddsChart : public QWidget {
  Q_OBJECT

 public:
  // A text the chart draws and the box it is drawn centred in.
  struct Caption {
    QString text;
    QRectF box;
  };

  explicit OddsChart(QWidget* parent = nullptr);

  void set_outcomes(const std::vector<AttackOutcome>& outcomes);
  const std::vector<AttackOutcome>& outcomes() const { return outcomes_; }
  // Captions grow with the chart's height up to the size of the figures beside it; 0 for no
  // such limit.
  void set_largest_caption(int pixels);

  // The captions as the chart draws them now, each with its box, and the font they are drawn
  // in: every caption fits its box and no two boxes overlap.
  std::vector<Caption> captions() const;
  QFont caption_font() const;
  // Room for every caption at the smallest font that still reads.
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  int label_height() const;
  double slot_width() const;
  int widest_caption(const QFontMetrics& metrics) const;

  std::vector<AttackOutcome> outcomes_;
  int largest_caption_ = 0;
};
