#pragma once

#include <QRect>
#include <QSize>

// Where every element of the play screen stands for a window size. The two piles stand side
// by side below the deck icon bar, each card at its pile's top-left corner, so a card lifted
// from a pile starts exactly where it lay; swapping exchanges the piles' places and nothing
// else. Rectangles are in window coordinates unless said to be in their container.
class PlayLayout {
 public:
  PlayLayout(QSize window, bool swapped);

  double scale() const { return scale_; }
  QSize card() const { return card_; }

  QRect menu_bar() const { return menu_bar_; }
  QRect icon_grid() const;    // in the menu bar
  QRect menu_button() const;  // in the menu bar
  QRect save_notice() const { return save_notice_; }
  // The middle of the menu bar, clear of the deck icons at their widest, the menu button and the
  // save notice.
  QRect bar_middle() const;

  QRect deck_pile() const { return swapped_ ? right_slot() : left_slot(); }
  QRect discard_pile() const { return swapped_ ? left_slot() : right_slot(); }

  // In the deck pile.
  QRect top_deck() const { return QRect(QPoint(0, 0), card_); }
  QRect need_shuffle() const;
  QRect deck_stats_bar() const;
  // In the deck pile's stats bar.
  QRect deck_curses() const;
  QRect deck_remaining() const;
  QRect deck_blesses() const;

  // In the discard pile.
  QRect top_discard() const { return QRect(QPoint(0, 0), card_); }
  QRect side_discard() const;
  QRect discard_stats_bar() const;
  // In the discard pile's stats bar.
  QRect discard_push() const;
  QRect discard_count() const;
  QRect discard_pull() const;
  QRect active_count() const;

  // Font sizes in pixels.
  int counter_font() const;
  int label_font() const;

 private:
  QRect left_slot() const;
  QRect right_slot() const;
  QSize deck_pile_size() const;
  QSize discard_pile_size() const;
  // A cell of a stats bar under the card that starts at `left`, from and to fractions of its width.
  QRect cell(int left, double from, double to) const;

  bool swapped_;
  double scale_;
  int margin_;
  int stats_height_;
  int pile_gap_;
  QRect menu_bar_;
  QRect save_notice_;
  QSize card_;
  QPoint piles_corner_;
};
