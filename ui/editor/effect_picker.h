#pragma once

#include <QWidget>
#include <array>
#include <vector>

class DeckData;
class EffectTile;
class QAbstractButton;
class QGridLayout;
class QScrollArea;
class QStackedWidget;

// The builder's overview: every main effect, left icon or right icon it may take, each by
// picture and name, so that one press picks what the step buttons reach only one at a time.
// It lies over the builder while open; the builder opens it and closes it.
class EffectPicker : public QWidget {
  Q_OBJECT

 public:
  enum class Slot { LEFT, MAIN, RIGHT };
  static constexpr int SLOT_COUNT = 3;
  using Values = std::array<int, SLOT_COUNT>;  // indexed by Slot

  explicit EffectPicker(QWidget* parent);

  // The values a slot may take, in the order shown; -1 stands for no icon.
  void set_choices(Slot slot, std::vector<int> effects);
  // Shows the choices of `slot`, the current value of each slot marked.
  void open(Slot slot, const DeckData& deck_data, const Values& current);
  Slot shown_slot() const { return slot_; }
  // The tiles of a slot, in the order of its choices.
  const std::vector<EffectTile*>& tiles(Slot slot) const { return tiles_[index(slot)]; }

 signals:
  void picked(EffectPicker::Slot slot, int effect);
  void back();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  static std::size_t index(Slot slot) { return static_cast<std::size_t>(slot); }
  QWidget* make_slot_bar();
  QScrollArea* make_page(Slot slot);
  void show_slot(Slot slot);
  void fill_tiles(Slot slot);
  void arrange_tiles(Slot slot);
  int column_count(Slot slot) const;

  const DeckData* deck_data_ = nullptr;
  Values current_{-1, -1, -1};
  Slot slot_ = Slot::MAIN;
  std::array<std::vector<int>, SLOT_COUNT> choices_;
  std::array<std::vector<EffectTile*>, SLOT_COUNT> tiles_;
  std::array<QScrollArea*, SLOT_COUNT> pages_{};
  std::array<QGridLayout*, SLOT_COUNT> grids_{};
  std::array<int, SLOT_COUNT> columns_{0, 0, 0};
  std::array<QAbstractButton*, SLOT_COUNT> slot_buttons_{};
  QStackedWidget* stack_ = nullptr;
};
