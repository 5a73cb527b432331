#pragma once

#include <QList>
#include <QStringList>
#include <QWidget>
#include <array>

#include "platform/assets.h"
#include "ui/screen.h"

class CharData;
class DeckButton;
class DeckTile;
class DeckData;
class QGridLayout;
class QLabel;
class QScrollArea;
namespace platform {
class Random;
}

// The deck chooser: the forty roster decks, of which the player picks up to ten in turn order.
class ChooseWindow : public Screen {
  Q_OBJECT

 public:
  static constexpr int MAX_CHOSEN = 10;

  explicit ChooseWindow(QWidget* parent = nullptr);

  // Builds the roster grid on the first call only; it is kept for the whole run.
  void set_char_list(const CharData& data_in);
  void set_deck_list(const QStringList& list_in, const DeckData& data_in);
  const QStringList& get_deck_list() const { return deck_list_; }

  void test_tick(platform::Random& rando_in);

  // The shake of a refused press runs on the frame update.
  void update_frame(double elapsed_seconds);
  bool is_animating() const;

 signals:
  void choose_done(const QStringList& new_list);
  void animation_started();

 protected:
  void build() override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  bool focusNextPrevChild(bool next) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void scale_changed() override;

 private:
  bool in_roster(const QWidget* widget) const;
  void add_deck(const QString& char_name);
  void clear_all();
  void done();
  void show_slot(int slot);
  void redraw_slots();
  void show_chosen_count();
  void mark_chosen();
  void refuse(const QString& char_name, const QString& why);
  void clear_notice();
  void fit_roster();
  void fit_chosen_slots();
  platform::Texture icon_of(const QString& name) const;

  QStringList deck_list_;
  std::array<DeckButton*, MAX_CHOSEN> buttons_{};
  QList<DeckTile*> roster_;
  const CharData* char_data_ = nullptr;
  int roster_columns_ = 0;
  QScrollArea* deck_panel_ = nullptr;
  QGridLayout* deck_grid_ = nullptr;
  QLabel* chosen_count_ = nullptr;
  QLabel* prompt_ = nullptr;
  QLabel* notice_ = nullptr;
};
