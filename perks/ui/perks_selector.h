#pragma once

#include <QList>
#include <QString>
#include <QWidget>

#include "perks/ui/perk_text_part.h"

class QCheckBox;
class QGridLayout;
class QLabel;

// One row of the perk list: the sentence of a perk (PerksText, rich text with inline images) and
// its check boxes (PerksChecks). Only the number of ticked boxes counts, never their positions.
class PerksSelector : public QWidget {
  Q_OBJECT

 public:
  static constexpr int IMAGE_HEIGHT = 64;

  explicit PerksSelector(QWidget* parent = nullptr);

  void set_perk_text(const QString& text_in);
  // Shows `count_in` boxes of which the first `count_checked` are ticked, without raising any
  // toggle event. Boxes are never removed: those beyond the count are hidden and unticked.
  void set_checkbox_count(int count_in, int count_checked);
  // The number of ticked boxes, whatever their positions.
  int get_checkbox_count() const;
  // Flips a shown box without raising its toggle event; false, and nothing flipped, for an index
  // outside the shown boxes.
  bool toggle_check(int index);
  // The height the sentence's images show at, which follows the screen's scale.
  void set_image_height(int height);

  // What the row shows, for tests and accessibility tools.
  const QString& get_perk_text() const { return perk_text_; }
  QList<PerkTextPart> get_text_parts() const { return read_perk_markup(perk_text_); }
  int get_box_count() const { return box_count_; }
  int get_column_count() const { return column_count_; }
  QCheckBox* get_check(int index) const;

 signals:
  // The player ticked or unticked a box; set_checkbox_count and toggle_check raise nothing.
  void ticks_changed();

 private:
  QString to_rich_text(const QList<PerkTextPart>& parts) const;
  static QString to_spoken_text(const QList<PerkTextPart>& parts);
  void name_boxes();
  QString image_html(const QString& file_name) const;
  static QString text_html(const QString& text);
  void place_boxes(int column_count);

  QLabel* perks_text_;
  QWidget* perks_checks_;
  QGridLayout* grid_;
  QList<QCheckBox*> boxes_;
  QString perk_text_;
  int box_count_ = 0;
  int column_count_ = 0;
  int image_height_ = IMAGE_HEIGHT;
};
