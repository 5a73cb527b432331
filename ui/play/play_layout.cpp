#include "ui/play/play_layout.h"

#include <algorithm>

#include "ui/common/play_constants.h"
#include "ui/play/odds_constants.h"

namespace {

int scaled(int length, double scale) {
  return static_cast<int>(length * scale);
}

}  // namespace

PlayLayout::PlayLayout(QSize window, bool swapped)
    : swapped_(swapped),
      portrait_(false),
      scale_(std::max(play::MIN_SCALE,
                      std::min(window.width() / double(play::DESIGN_SIZE.width()),
                               window.height() / double(play::DESIGN_SIZE.height())))),
      margin_(scaled(play::MARGIN, scale_)),
      stats_height_(scaled(play::STATS_BAR_HEIGHT, scale_)),
      pile_gap_(scaled(play::PILE_GAP, scale_)) {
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

  // Portrait puts the deck card straight above the shown discard, so a draw moves straight down.
  const int group_width = portrait_
                              ? discard_pile_size().width()
                              : deck_pile_size().width() + pile_gap_ + discard_pile_size().width();
  piles_corner_ = QPoint((window.width() - group_width) / 2, piles_top);
}

// As large as the height below the bar allows, and narrow enough that the deck pile, the shown
// discard and the side card fit side by side.
int PlayLayout::landscape_card_width(QSize window, int piles_top) const {
  const int free_height = window.height() - piles_top - margin_ - stats_height_ - margin_ / 2;
  const double width_for_height = free_height * play::CARD_ASPECT;
  const double width_for_width =
      (window.width() - 2 * margin_ - pile_gap_) / (2.0 + play::SIDE_OFFSET);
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
  const int width = take_back_button().left() - margin_ / 2;
  return QRect(0, 0, std::max(0, width), menu_bar_.height());
}

QRect PlayLayout::bar_middle() const {
  const int widest_icons = play::MOST_ICON_COLUMNS * (menu_bar_.height() / 2);
  const int left = menu_bar_.left() + widest_icons + margin_;
  const int right =
      std::min(menu_bar_.left() + take_back_button().left(), save_notice_.left()) - margin_;
  return QRect(left, menu_bar_.top(), std::max(0, right - left), menu_bar_.height());
}

QRect PlayLayout::menu_button() const {
  const int width = scaled(play::MENU_BUTTON_WIDTH, scale_);
  return QRect(menu_bar_.width() - width, 0, width, stats_height_);
}

// The row under the menu button is free down to the save notice, and the deck icon grid ends
// left of that column: the help's square takes the row's left end, the two switches the rest.
QRect PlayLayout::help_button() const {
  const QRect row = row_under_menu();
  const int side =
      std::min({scaled(play::HELP_BUTTON_SIDE, scale_), row.height(), row.width() / 3});
  return QRect(row.left(), row.top(), std::max(1, side), std::max(1, side));
}

// Left of the menu button, as tall as it and as wide as the help's square: the deck icon grid
// and the bar's middle end before it.
QRect PlayLayout::take_back_button() const {
  const QRect menu = menu_button();
  const int side = help_button().width();
  return QRect(menu.left() - margin_ / 2 - side, menu.top(), side, menu.height());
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
  return QRect(piles_corner_, swapped_ ? discard_pile_size() : deck_pile_size());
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
  return cell(0, 0.3, 0.7);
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

// The odds switch and the next draw's switch share what the help's square leaves of the row.
QRect PlayLayout::odds_button() const {
  const QRect row = row_under_menu();
  const int left = help_button().right() + 1 + margin_ / 2;
  const int width = std::max(0, row.right() + 1 - left - margin_ / 2) / 2;
  return QRect(left, row.top(), width, row.height());
}

QRect PlayLayout::next_draw_button() const {
  const QRect odds = odds_button();
  const QRect row = row_under_menu();
  const int left = odds.right() + 1 + margin_ / 2;
  return QRect(left, row.top(), std::max(0, row.right() + 1 - left), row.height());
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
