#include "ui/play/play_layout.h"

#include <algorithm>

#include "ui/play/play_constants.h"

namespace {

int scaled(int length, double scale) {
  return static_cast<int>(length * scale);
}

}  // namespace

PlayLayout::PlayLayout(QSize window, bool swapped)
    : swapped_(swapped),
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

  // The card is as large as the height below the bar allows, and narrow enough that the deck
  // pile, the shown discard and the side card fit side by side.
  const int piles_top = menu_bar_.bottom() + 1 + margin_;
  const int free_height = window.height() - piles_top - margin_ - stats_height_ - margin_ / 2;
  const double width_for_height = free_height * play::CARD_ASPECT;
  const double width_for_width =
      (window.width() - 2 * margin_ - pile_gap_) / (2.0 + play::SIDE_OFFSET);
  const int card_width = std::max(1, static_cast<int>(std::min(width_for_height, width_for_width)));
  card_ = QSize(card_width, static_cast<int>(card_width / play::CARD_ASPECT));

  const int group_width = deck_pile_size().width() + pile_gap_ + discard_pile_size().width();
  piles_corner_ = QPoint((window.width() - group_width) / 2, piles_top);
}

QRect PlayLayout::icon_grid() const {
  const int width = menu_bar_.width() - menu_button().width() - margin_;
  return QRect(0, 0, std::max(0, width), menu_bar_.height());
}

QRect PlayLayout::bar_middle() const {
  const int widest_icons = play::MOST_ICON_COLUMNS * (menu_bar_.height() / 2);
  const int left = menu_bar_.left() + widest_icons + margin_;
  const int right =
      std::min(menu_bar_.left() + menu_bar_.width() - menu_button().width(), save_notice_.left()) -
      margin_;
  return QRect(left, menu_bar_.top(), std::max(0, right - left), menu_bar_.height());
}

QRect PlayLayout::menu_button() const {
  const int width = scaled(play::MENU_BUTTON_WIDTH, scale_);
  return QRect(menu_bar_.width() - width, 0, width, stats_height_);
}

QSize PlayLayout::deck_pile_size() const {
  return QSize(card_.width(), card_.height() + margin_ / 2 + stats_height_);
}

QSize PlayLayout::discard_pile_size() const {
  return QSize(static_cast<int>(card_.width() * (1.0 + play::SIDE_OFFSET)),
               deck_pile_size().height());
}

QRect PlayLayout::left_slot() const {
  return QRect(piles_corner_, swapped_ ? discard_pile_size() : deck_pile_size());
}

QRect PlayLayout::right_slot() const {
  const QRect left = left_slot();
  const QPoint corner(left.right() + 1 + pile_gap_, piles_corner_.y());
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

int PlayLayout::counter_font() const {
  return std::max(10, scaled(26, scale_));
}

int PlayLayout::label_font() const {
  return std::max(9, scaled(16, scale_));
}
