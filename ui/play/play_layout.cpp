#include "ui/play/play_layout.h"

#include <algorithm>

#include "ui/common/play_constants.h"
#include "ui/play/odds_constants.h"
#include "ui/screen_scale.h"

namespace {

int scaled(int length, double scale) {
  return static_cast<int>(length * scale);
}

}  // namespace

PlayLayout::PlayLayout(QSize window, bool swapped)
    : swapped_(swapped),
      portrait_(false),
      scale_(ScreenScale(window).factor()),
      margin_(scaled(play::MARGIN, scale_)),
      stats_height_(scaled(play::STATS_BAR_HEIGHT, scale_)),
      pile_gap_(scaled(play::PILE_GAP, scale_)),
      next_draw_width_(scaled(play::NEXT_DRAW_WIDTH, scale_)) {
  const int bar_height = scaled(play::MENU_BAR_HEIGHT, scale_);
  menu_bar_ = QRect(margin_, margin_, window.width() - 2 * margin_, bar_height);
  const QSize notice(scaled(play::NOTICE_WIDTH, scale_), scaled(play::NOTICE_HEIGHT, scale_));
  save_notice_ = QRect(
      QPoint(menu_bar_.right() + 1 - notice.width(), menu_bar_.bottom() + 1 - notice.height()),
      notice);

  const int piles_top = menu_bar_.bottom() + 1 + margin_;
  // A window taller than wide stacks the piles, unless it is so nearly square that the cards
  // would come out smaller than side by side.
  const int side_by_side = landscape_card_width(window, piles_top);
  const int stacked = portrait_card_width(window, piles_top);
  portrait_ = window.height() > window.width() && stacked > side_by_side;
  const int card_width = std::max(1, portrait_ ? stacked : side_by_side);
  card_ = QSize(card_width, static_cast<int>(card_width / play::CARD_ASPECT));

  // Portrait puts the deck card straight above the shown discard, so a draw moves straight down,
  // and the next draw's switch in the room the side card leaves beside the deck.
  const int group_width = portrait_ ? discard_pile_size().width()
                                    : next_draw_column() + deck_pile_size().width() + pile_gap_ +
                                          discard_pile_size().width();
  piles_corner_ = QPoint((window.width() - group_width) / 2, piles_top);
}

// As large as the height below the bar allows, and narrow enough that the deck pile, the shown
// discard and the side card fit side by side, with the next draw's switch beside the deck.
int PlayLayout::landscape_card_width(QSize window, int piles_top) const {
  const int free_height = window.height() - piles_top - margin_ - stats_height_ - margin_ / 2;
  const double width_for_height = free_height * play::CARD_ASPECT;
  const double width_for_width =
      (window.width() - 2 * margin_ - pile_gap_ - next_draw_column()) / (2.0 + play::SIDE_OFFSET);
  return static_cast<int>(std::min(width_for_height, width_for_width));
}

// Two piles share the height; only the discard pile with its side card needs the width.
int PlayLayout::portrait_card_width(QSize window, int piles_top) const {
  const int free_height =
      window.height() - piles_top - margin_ - pile_gap_ - 2 * (stats_height_ + margin_ / 2);
  const double width_for_height = free_height / 2.0 * play::CARD_ASPECT;
  const double width_for_width = (window.width() - 2 * margin_) / (1.0 + play::SIDE_OFFSET);
  return static_cast<int>(std::min(width_for_height, width_for_width));
}

QRect PlayLayout::icon_grid() const {
  const int width = menu_button().left() - margin_ / 2;
  return QRect(0, 0, std::max(0, width), menu_bar_.height());
}

QRect PlayLayout::bar_middle() const {
  const int widest_icons = play::MOST_ICON_COLUMNS * (menu_bar_.height() / 2);
  const int left = menu_bar_.left() + widest_icons + margin_;
  const int right =
      std::min(menu_bar_.left() + menu_button().left(), save_notice_.left()) - margin_;
  return QRect(left, menu_bar_.top(), std::max(0, right - left), menu_bar_.height());
}

// Between the deck icons at their widest and the menu button's column, above the save notice,
// which only the bar's bottom holds: wide enough even where the notice leaves the bar's middle
// narrow, as in a tall window.
QRect PlayLayout::name_and_sign_band() const {
  const int left = menu_bar_.left() + play::MOST_ICON_COLUMNS * (menu_bar_.height() / 2) + margin_;
  const int right = menu_bar_.left() + menu_button().left() - margin_;
  const int bottom = save_notice_.top() - margin_ / 2;
  return QRect(left, menu_bar_.top(), std::max(0, right - left), bottom - menu_bar_.top());
}

QRect PlayLayout::active_name() const {
  const QRect band = name_and_sign_band();
  return QRect(band.left(), band.top(), band.width(), menu_bar_.height() / 2);
}

QRect PlayLayout::table_sign() const {
  const QRect band = name_and_sign_band();
  const int top = active_name().bottom() + 1;
  return QRect(band.left(), top, band.width(), std::max(0, band.bottom() + 1 - top));
}

QRect PlayLayout::menu_button() const {
  const int width = scaled(play::MENU_BUTTON_WIDTH, scale_);
  return QRect(menu_bar_.width() - width, 0, width, stats_height_);
}

// The row under the menu button is free down to the save notice, and the deck icon grid ends
// left of that column: the help's square takes the row's left end, the take-back square stands
// beside it and the odds switch takes the rest.
QRect PlayLayout::help_button() const {
  const QRect row = row_under_menu();
  // Never below a finger's press, which the smallest window's row only just allows.
  const int side =
      std::max(std::min({scaled(play::HELP_BUTTON_SIDE, scale_), row.height(), row.width() / 4}),
               std::min(ScreenScale::SMALLEST_PRESS, row.height()));
  return QRect(row.left(), row.top(), std::max(1, side), std::max(1, side));
}

QRect PlayLayout::take_back_button() const {
  const QRect help = help_button();
  return help.translated(help.width() + margin_ / 2, 0);
}

QRect PlayLayout::invitation() const {
  const QRect piles = deck_pile().united(discard_pile());
  return piles.adjusted(0, 0, 0, -(stats_height_ + margin_ / 2));
}

int PlayLayout::counter_icon() const {
  return std::max(counter_font(), static_cast<int>(stats_height_ * play::COUNTER_ICON_SHARE));
}

QSize PlayLayout::deck_pile_size() const {
  return QSize(card_.width(), card_.height() + margin_ / 2 + stats_height_);
}

QSize PlayLayout::discard_pile_size() const {
  return QSize(static_cast<int>(card_.width() * (1.0 + play::SIDE_OFFSET)),
               deck_pile_size().height());
}

QRect PlayLayout::first_slot() const {
  // Swapping leaves the column empty rather than moving the piles.
  const int switch_room = portrait_ ? 0 : next_draw_column();
  return QRect(piles_corner_ + QPoint(switch_room, 0),
               swapped_ ? discard_pile_size() : deck_pile_size());
}

QRect PlayLayout::second_slot() const {
  const QRect first = first_slot();
  const QPoint corner = portrait_ ? QPoint(piles_corner_.x(), first.bottom() + 1 + pile_gap_)
                                  : QPoint(first.right() + 1 + pile_gap_, piles_corner_.y());
  return QRect(corner, swapped_ ? deck_pile_size() : discard_pile_size());
}

QRect PlayLayout::need_shuffle() const {
  const int height = scaled(play::NOTICE_HEIGHT + 12, scale_);
  return QRect(card_.width() / 10, card_.height() / 20, card_.width() * 8 / 10, height);
}

QRect PlayLayout::deck_stats_bar() const {
  return QRect(0, card_.height() + margin_ / 2, card_.width(), stats_height_);
}

QRect PlayLayout::cell(int left, double from, double to) const {
  const int gap = margin_ / 4;
  const int start = left + static_cast<int>(card_.width() * from);
  const int end = left + static_cast<int>(card_.width() * to);
  return QRect(start + gap, 0, std::max(0, end - start - 2 * gap), stats_height_);
}

QRect PlayLayout::deck_curses() const {
  return cell(0, 0.0, 0.3);
}
QRect PlayLayout::deck_remaining() const {
  const QRect whole = cell(0, 0.3, 0.7);
  return QRect(whole.left(), whole.top(), whole.width(),
               static_cast<int>(whole.height() * play::REMAINING_NUMBER_SHARE));
}
QRect PlayLayout::remaining_caption() const {
  const QRect whole = cell(0, 0.3, 0.7);
  const int top = deck_remaining().bottom() + 1;
  return QRect(whole.left(), top, whole.width(), whole.bottom() + 1 - top);
}
QRect PlayLayout::deck_blesses() const {
  return cell(0, 0.7, 1.0);
}

QRect PlayLayout::side_discard() const {
  return QRect(QPoint(static_cast<int>(card_.width() * play::SIDE_OFFSET), 0), card_);
}

QRect PlayLayout::discard_stats_bar() const {
  return QRect(0, card_.height() + margin_ / 2, discard_pile_size().width(), stats_height_);
}

// Push, count and pull stand under the shown discard; the active-card counter under the side.
QRect PlayLayout::discard_push() const {
  return cell(0, 0.0, 0.28);
}
QRect PlayLayout::discard_count() const {
  return cell(0, 0.28, 0.72);
}
QRect PlayLayout::discard_pull() const {
  return cell(0, 0.72, 1.0);
}
QRect PlayLayout::active_count() const {
  return cell(side_discard().left(), 0.6, 1.0);
}

QRect PlayLayout::row_under_menu() const {
  const QRect menu = menu_button();
  const int top = menu.bottom() + 1 + margin_ / 2;
  const int notice_top = menu_bar_.height() - scaled(play::NOTICE_HEIGHT, scale_);
  const int height = std::min(stats_height_, notice_top - margin_ / 2 - top);
  return QRect(menu.left(), top, menu.width(), std::max(0, height));
}

// As tall as the squares beside it, so the row reads as one.
QRect PlayLayout::odds_button() const {
  const QRect row = row_under_menu();
  const QRect take_back = take_back_button();
  const int left = take_back.right() + 1 + margin_ / 2;
  return QRect(left, row.top(), std::max(0, row.right() + 1 - left), take_back.height());
}

int PlayLayout::next_draw_column() const {
  return next_draw_width_ + margin_;
}

// Level with the middle of the deck card: in the column left of the piles when they stand side
// by side, and beside the deck in the room the side card leaves when the deck stands above or
// below the discards. Swapped side by side, the piles keep their places and the switch its
// column, so it then stands beside the discards.
QRect PlayLayout::next_draw_button() const {
  const QRect deck = deck_pile();
  const int top = deck.top() + (card_.height() - stats_height_) / 2;
  if (!portrait_) {
    const int left = first_slot().left() - next_draw_column();
    return QRect(left, top, next_draw_width_, stats_height_);
  }
  const int left = deck.right() + 1 + margin_;
  const int room = deck.left() + discard_pile_size().width() - left;
  return QRect(left, top, std::clamp(room, 0, next_draw_width_), stats_height_);
}

QRect PlayLayout::odds_band(QSize window) {
  const int height = std::clamp(static_cast<int>(window.height() * odds::STRIP_SHARE),
                                odds::STRIP_MIN_HEIGHT, odds::STRIP_MAX_HEIGHT);
  const int inset = odds::STRIP_INSET;
  return QRect(inset, window.height() - height, window.width() - 2 * inset, height - inset);
}

int PlayLayout::counter_font() const {
  return std::max(10, scaled(26, scale_));
}

int PlayLayout::label_font() const {
  return std::max(9, scaled(16, scale_));
}
