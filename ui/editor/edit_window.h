#pragma once

#include <QWidget>
#include <memory>
#include <vector>

#include "model/deck.h"
#include "platform/assets.h"
#include "ui/screen.h"

class CardSelector;
class DeckData;
class DeckHeading;
class QLabel;
class QPushButton;
class RowHighlight;
class QBoxLayout;
class QGridLayout;
class QScrollArea;
namespace platform {
class Random;
}

// The deck editor: one row per card kind of a working copy of the deck, whose counts the user
// raises, lowers and marks for deletion. Nothing reaches the shown deck until Done hands the
// working copy over.
class EditWindow : public Screen {
  Q_OBJECT

 public:
  explicit EditWindow(QWidget* parent = nullptr);
  ~EditWindow() override;

  // The working copy takes the composition of `deck_in`; edits not handed over are dropped.
  void init_edit_deck(const Deck& deck_in, const DeckData& data_in,
                      const platform::Texture& icon_in);
  // Adds a custom card kind, or revives the same kind when it is marked for deletion.
  void add_new_card(int left, int main, int right);
  // The curse and bless counts of the working copy go into `deck_out`; nothing for none.
  void copy_curse_bless(Deck* deck_out) const;
  // One random action of the exercise driver.
  void test_tick(platform::Random& rando_in);

  // None before the first opening.
  const Deck* working_copy() const { return deck_.get(); }

  // The highlight of a row just added or found runs on the frame update.
  void update_frame(double elapsed_seconds);
  bool is_animating() const;

 signals:
  // `new_deck` is the working copy itself.
  void edit_done(const Deck& new_deck);
  void add_card();
  void reset();
  void perks_list();
  void animation_started();

 protected:
  void build() override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  QWidget* make_edit_panel();
  QWidget* make_header();
  QBoxLayout* make_button_column();
  // The monster deck has no perks: its Perks button shows disabled and says why.
  void offer_perks_for(const QString& deck_name);
  void change_count(int index, int inc);
  void show_rows();
  void show_row(int card_id);
  void add_row();
  void place_row(int card_id);
  int column_count() const;
  void arrange_rows();
  void raise_edit_done();
  void show_card_total();
  // Scrolls the row of `card_id` into view, lights it and says what happened to it.
  void point_out(int card_id, const QString& what);
  void scroll_to_pointed_row();

  std::unique_ptr<Deck> deck_;
  const DeckData* deck_data_ = nullptr;
  std::vector<CardSelector*> cards_;
  platform::Texture class_icon_;
  QScrollArea* scroll_box_ = nullptr;
  QWidget* edit_list_ = nullptr;
  QGridLayout* list_layout_ = nullptr;
  int columns_ = 1;
  DeckHeading* heading_ = nullptr;
  QLabel* notice_ = nullptr;
  QPushButton* perks_button_ = nullptr;
  RowHighlight* highlight_ = nullptr;
  // The row to bring into view once the list is laid out, or none.
  int pointed_row_ = -1;
};
