#pragma once

#include <QEvent>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <array>
#include <optional>

#include "model/attack_choice.h"
#include "model/card_record.h"
#include "platform/assets.h"
#include "ui/common/play_constants.h"
#include "ui/common/play_keys.h"
#include "ui/play/gesture_state.h"

class CardBack;
class CardFace;
class CharData;
class Deck;
class DeckButton;
class DecodeAhead;
class DeckIconGrid;
class QKeyEvent;
class OddsStrip;
class FaintIcon;
class TableSign;
class FirstRunInvitation;
class PlayLayout;
class PileArea;
class TwoAttackPanel;
class QLabel;
class QPainter;
class QPushButton;
namespace platform {
class Random;
}

// The main screen: the deck icon bar, the deck pile of the active deck with its counters, the
// discard pile at the position being browsed, and the card the pointer drags and animates. It
// loads the active deck into the shared deck itself; every number and card it shows is read
// from that deck at each refresh.
class PlayWindow : public QWidget {
  Q_OBJECT

 public:
  static constexpr int DECK_BUTTONS = 10;

  // Laid out at `size` from the start: its fonts follow its size, and a style sheet set a second
  // time before the first polish can leave fonts of the first.
  explicit PlayWindow(QWidget* parent = nullptr, QSize size = play::DESIGN_SIZE);

  // Display -----------------------------------------------------------------------------------
  void set_deck(Deck& deck_in);
  void set_deck_list(const QStringList& deck_list, const CharData& char_data);
  // Loads and shows another deck; nothing when it is the deck already shown (no deck counting
  // as a value of its own).
  void set_active_deck(const std::optional<QString>& deck_name,
                       const platform::Texture& icon_texture);
  // Full refresh, showing discard position `index` where it exists, else the newest card.
  void set_decks(int index);
  void adjust_discards(int inc);
  void check_deck();
  void check_discards();
  void check_need_shuffle();
  void check_active();
  // The confirmed count, in memory: true when it changed, and the caller saves it.
  bool set_active_count(int count);
  void swap_decks(bool do_swap);
  void set_tap_to_draw(bool do_tap);
  void redraw_icons();
  void set_save_notice(bool shown);
  // The odds strip of the next attack, off until switched on; the controller keeps the choice.
  void set_odds_shown(bool shown);
  // Cards land at once: every movement and flip ends at the next frame.
  void set_reduce_motion(bool reduce) { reduce_motion_ = reduce; }
  void set_odds_attack(int attack);
  int odds_attack() const;
  // Advantage and disadvantage (play_window_two_attacks.cpp). The next draw as the controller
  // holds it, shown on its switch: none for a single draw.
  void set_next_draw(std::optional<TwoAttacks> mode);
  // Says the next draw's mode, when the player changed it.
  void say_next_draw();
  // Both attacks of the draw just made side by side, said by the screen reader.
  void show_two_attacks(TwoAttacks mode, const CardList& first, const CardList& second);
  void hide_two_attacks();

  const std::optional<QString>& get_active_deck() const { return active_deck_; }
  int get_discard_index() const { return discard_index_; }
  bool is_tap_to_draw() const { return tap_to_draw_; }
  bool is_swapped() const { return swapped_; }

  // Gestures and animation --------------------------------------------------------------------
  // Discard position of the card of the last drag from the discard pile.
  int get_drag_index() const { return gesture_.drag_index; }
  DragKind dragging() const { return gesture_.dragging; }
  AnimationKind animating() const { return gesture_.animating; }
  // The per-frame update with the seconds elapsed since the last frame; runs also while the
  // screen is hidden.
  void update_frame(double elapsed_seconds);
  // Whether a movement or the flip is under way, so the frame clock may sleep when not.
  bool is_animating() const;
  // Ends the running movement or flip at once, leaving the display as its last frame would.
  void end_animation();
  // Animating, or fading the line of the last change.
  bool wants_frames() const;
  // A short line on the table after a change that is not a draw, also said to screen readers.
  void show_sign(const QString& line);
  // The decoding of this deck's images ahead of their first showing.
  DecodeAhead& decode_ahead() { return *decode_ahead_; }

  // The piles' actions for assistive tools, each the flow of the gesture it stands for: a tap
  // on the deck pile, a discard tapped or dropped on the deck, a slide to an older or newer one.
  void draw_from_pile();
  void open_discard_commands();
  // The answer to draw_card once the card is drawn and saved: it turns face up on its way from
  // where the gesture let go of it to the discard pile.
  void flip_drawn_card();
  void show_older_discard();
  void show_newer_discard();

  // The random exercise driver's action on this screen, with its console line.
  void test_tick(platform::Random& rando_in);

  QSize sizeHint() const override;

 signals:
  void show_menu();
  void show_curse();
  void show_bless();
  void show_active(int count, int max_count);
  void drop_on_deck();
  // A gesture, tap, key or the deck pile's action draws the top card: the controller draws and
  // saves it, then answers with flip_drawn_card(). Unanswered, the card goes back to the pile.
  void draw_card();
  void change_active_deck(const QString& in_name);
  // Keys (play_keys.h): the newest draw undone, as by the shuffle menu's Undo Draw; help asked.
  void undo_draw();
  void show_help();
  // The Take back button or its key; the redo key.
  void take_back();
  void redo();
  // The odds strip's own switch was pressed, its base attack stepped, or the strip tapped.
  void odds_switched(bool shown);
  void odds_attack_changed(int attack);
  void show_odds_table();
  // The next draw's switch was pressed (the next mode in turn is asked), or its key pressed
  // (that mode is asked, or a single draw if it was set already).
  void next_draw_cycled();
  void next_draw_asked(TwoAttacks mode);
  // The invitation shown while no deck is chosen asks for the deck chooser.
  void choose_decks();
  // A movement or the flip began: the frame clock wakes.
  void animation_started();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  // Construction and layout (play_window.cpp).
  void build_menu_bar();
  void build_deck_pile();
  void build_discard_pile();
  void build_drag_card();
  void build_odds();
  void place_odds(const QRect& button, const QRect& strip, int label_pixels);
  void refresh_odds();
  void build_two_attacks();
  void place_two_attacks(const QRect& button, const QRect& panel);
  void watch_pointer_events();
  void apply_layout();
  void show_counter_icons();
  void decode_ahead_of_deck();
  void apply_fonts(int counter_pixels, int label_pixels);
  // A caption in the labels' size, smaller where its button would cut it.
  void fit_label_captions();
  void fit_label_caption(QPushButton* button);
  void fit_active_name();
  void show_invitation(bool shown);
  void lay_out_invitation(const PlayLayout& layout);
  void show_draw_pile_empty(bool empty);
  void clear_display();
  void show_counters(bool shown);
  void deck_bar_pressed(const QString& in_name);
  void mark_active_button();
  void active_count_pressed();
  void show_discard(CardFace* face, int discard_position);
  int draw_count_of(int card_id) const;
  QRect element_rect(const QWidget* element) const;
  void paint_empty_place(QPainter& painter, const QRect& place);

  // Accessible names, descriptions and announcements (play_window_speech.cpp).
  void describe_elements();
  void name_deck_pile();
  void name_discard_pile();
  void name_counters();
  void announce_draw();
  void announce_shown_discard();

  // Pointer handling and animation (play_window_gestures.cpp).
  bool dispatch_pointer(QEvent::Type type, Qt::MouseButton button, QPoint point);
  bool press_hit_test(QPoint press);
  bool inside_shown(const QWidget* element, QPoint point) const;
  // False when ending the running animation took away the card to lift.
  bool start_drag(DragKind kind, const QRect& lifted, QPoint press);
  void lift_deck_card();
  void lift_discard();
  void lift_side_card();
  void deck_release(QPoint release, bool is_tap);
  void discard_release(QPoint release, bool is_tap);
  void side_release(QPoint release);
  void hand_over_discard();
  void start_movement(QPointF from, AnimationKind kind, QPointF to);
  void clean_up();
  void drop_gesture();
  void step_flip(double elapsed);
  void place_drag_card(QPointF corner);
  void discard_push_pressed();
  void discard_pull_pressed();
  void tap_deck_pile(QPoint press);
  void tap_discard_pile(QPoint press);

  // Keys (play_window_keys.cpp).
  void make_keyboard_controls();
  bool handle_key(QObject* watched, QKeyEvent* key);
  bool closes_two_attacks(const PlayKey& key) const;
  void perform(const PlayKey& key);
  void browse(PlayAction action);

  Deck* deck_ = nullptr;
  const CharData* char_data_ = nullptr;
  std::optional<QString> active_deck_;
  int discard_index_ = 0;
  QStringList deck_list_;
  platform::Texture class_icon_;
  bool tap_to_draw_ = false;
  bool swapped_ = false;
  GestureState gesture_;
  DecodeAhead* decode_ahead_ = nullptr;

  QWidget* menu_bar_ = nullptr;
  DeckIconGrid* icon_grid_ = nullptr;
  std::array<DeckButton*, DECK_BUTTONS> buttons_{};
  QPushButton* menu_button_ = nullptr;
  QPushButton* help_button_ = nullptr;
  QSize font_pixels_;  // the counters' and the labels' pixel sizes last given
  QSize laid_out_at_;  // the size of the last layout
  FirstRunInvitation* invitation_ = nullptr;
  QLabel* save_notice_ = nullptr;
  QLabel* active_name_ = nullptr;
  TableSign* sign_ = nullptr;

  PileArea* deck_pile_ = nullptr;
  CardBack* top_deck_ = nullptr;
  QLabel* deck_empty_ = nullptr;
  QLabel* need_shuffle_ = nullptr;
  QWidget* deck_stats_bar_ = nullptr;
  QPushButton* deck_curses_ = nullptr;
  QLabel* deck_remaining_ = nullptr;
  QLabel* remaining_caption_ = nullptr;
  QPushButton* deck_blesses_ = nullptr;

  PileArea* discard_pile_ = nullptr;
  QLabel* discard_hint_ = nullptr;
  CardFace* top_discard_ = nullptr;
  CardFace* side_discard_ = nullptr;
  QWidget* discard_stats_bar_ = nullptr;
  QPushButton* discard_push_ = nullptr;
  QLabel* discard_count_ = nullptr;
  QPushButton* discard_pull_ = nullptr;
  QPushButton* active_count_ = nullptr;
  FaintIcon* unused_active_ = nullptr;

  QPushButton* odds_button_ = nullptr;
  QPushButton* take_back_button_ = nullptr;
  OddsStrip* odds_strip_ = nullptr;
  bool odds_shown_ = false;
  bool reduce_motion_ = false;
  QPushButton* next_draw_button_ = nullptr;
  TwoAttackPanel* two_attack_panel_ = nullptr;
  bool two_attacks_next_ = false;  // the next draw is an advantage or a disadvantage draw

  QWidget* drag_card_ = nullptr;
  CardFace* drag_face_ = nullptr;
  CardBack* drag_back_ = nullptr;
};
