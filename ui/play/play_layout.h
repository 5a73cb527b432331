#pragma once

#include <QRect>
#include <QSize>

// Where every element of the play screen stands for a window size. The two piles stand side
// by side below the deck icon bar, or one above the other in a window taller than wide (where
// that gives larger cards), each
// card at its pile's top-left corner, so a card lifted from a pile starts exactly where it lay;
// swapping exchanges the piles' places and nothing else. Rectangles are in window coordinates
// unless said to be in their container.
class PlayLayout {
 public:
  PlayLayout(QSize window, bool swapped);

  double scale() const { return scale_; }
  QSize card() const { return card_; }
  bool is_portrait() const { return portrait_; }

  QRect menu_bar() const { return menu_bar_; }
  QRect icon_grid() const;         // in the menu bar
  QRect menu_button() const;       // in the menu bar
  QRect help_button() const;       // in the menu bar, under the menu button
  QRect take_back_button() const;  // in the menu bar, beside the help button
  QRect save_notice() const { return save_notice_; }
  // The middle of the menu bar, clear of the deck icons at their widest, the menu button and the
  // save notice.
  QRect bar_middle() const;
  // The active deck's name, in the upper half of the bar beside the deck icons, and the line
  // that follows a change on the table, under it.
  QRect active_name() const;
  QRect table_sign() const;

  QRect deck_pile() const { return swapped_ ? second_slot() : first_slot(); }
  QRect discard_pile() const { return swapped_ ? first_slot() : second_slot(); }

  // In the deck pile.
  QRect top_deck() const { return QRect(QPoint(0, 0), card_); }
  QRect need_shuffle() const;
  QRect deck_stats_bar() const;
  // In the deck pile's stats bar.
  QRect deck_curses() const;
  // The number of cards left, over the word that says what it counts.
  QRect deck_remaining() const;
  QRect remaining_caption() const;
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

  // The odds strip's switch, in the menu bar: under the menu button, above the save notice,
  // beside the take-back button.
  QRect odds_button() const;
  // The next draw's switch (single, advantage, disadvantage), beside the deck pile.
  QRect next_draw_button() const;
  // The odds strip's band along the bottom of a window; the piles are laid out above it.
  static QRect odds_band(QSize window);
  // Over the card places of both piles, leaving their counters in view.
  QRect invitation() const;

  // Side of the icons on the counters, so they read at the smallest window.
  int counter_icon() const;

  // Font sizes in pixels.
  int counter_font() const;
  int label_font() const;

 private:
  // In the menu bar, under the menu button and above the save notice.
  QRect row_under_menu() const;
  QRect name_and_sign_band() const;
  // The pile that stands left, or on top in portrait, and the other one.
  QRect first_slot() const;
  QRect second_slot() const;
  int landscape_card_width(QSize window, int piles_top) const;
  // The width the next draw's switch takes beside the deck pile, with its gap.
  int next_draw_column() const;
  int portrait_card_width(QSize window, int piles_top) const;
  QSize deck_pile_size() const;
  QSize discard_pile_size() const;
  // A cell of a stats bar under the card that starts at `left`, from and to fractions of its width.
  QRect cell(int left, double from, double to) const;

  bool swapped_;
  bool portrait_;
  double scale_;
  int margin_;
  int stats_height_;
  int pile_gap_;
  int next_draw_width_;
  QRect menu_bar_;
  QRect save_notice_;
  QSize card_;
  QPoint piles_corner_;
};
