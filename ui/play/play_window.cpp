#include "ui/play/play_window.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QResizeEvent>
#include <QStringList>
#include <algorithm>
#include <vector>

#include "model/char_data.h"
#include "model/deck.h"
#include "model/deck_data.h"
#include "ui/common/card_face.h"
#include "ui/common/deck_button.h"
#include "ui/common/play_constants.h"
#include "ui/deck_names.h"
#include "ui/decode_ahead.h"
#include "ui/image_store.h"
#include "ui/play/caption_fit.h"
#include "ui/play/card_back.h"
#include "ui/play/dashed_outline.h"
#include "ui/play/deck_icon_grid.h"
#include "ui/play/deck_images.h"
#include "ui/play/faint_icon.h"
#include "ui/play/first_run_invitation.h"
#include "ui/play/framed_label.h"
#include "ui/play/pile_area.h"
#include "ui/play/play_button.h"
#include "ui/play/play_layout.h"
#include "ui/play/table_sign.h"
#include "ui/play/two_attack_panel.h"
#include "ui/screen_scale.h"
#include "ui/theme.h"

namespace {

constexpr int NEED_SHUFFLE_RADIUS = 8;
constexpr int DISCARD_HINT_RADIUS = 12;

QWidget* make_area(const QString& name, QWidget* parent) {
  auto* area = new QWidget(parent);
  area->setObjectName(name);
  return area;
}

template <typename Label>
Label* name_label(Label* label, const QString& name, const QString& text) {
  label->setObjectName(name);
  label->setText(text);
  label->setAlignment(Qt::AlignCenter);
  label->setAttribute(Qt::WA_TransparentForMouseEvents);
  return label;
}

QLabel* make_label(const QString& name, const QString& text, QWidget* parent) {
  return name_label(new QLabel(parent), name, text);
}

void set_text_colour(QWidget* widget, QColor (*colour)()) {
  theme::follow(widget, [widget, colour] {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour());
    widget->setPalette(palette);
  });
}

QFont font_of(const QWidget* screen, int pixels, bool bold) {
  QFont font = screen->font();
  font.setPixelSize(pixels);
  font.setBold(bold);
  return font;
}

template <typename View>
View* make_card(const QString& name, QWidget* parent) {
  auto* card = new View(parent);
  card->setObjectName(name);
  card->setAttribute(Qt::WA_TransparentForMouseEvents);
  return card;
}

// A caption keeps this far inside its button's sides, clear of the rim.
constexpr int CAPTION_INSET = 5;
constexpr int SMALLEST_CAPTION_PIXELS = 7;

struct Caption {
  QWidget* place;
  QString text;
};

// A caption too wide for its place at the screen's size gives up some of that size instead of
// touching the rim, as a long translation or deck name would in a narrow window. Captions of
// one kind give it up together: they read evenly, and their smaller size is one font engine
// more for all of them instead of one for each. A place the layout leaves out has no say.
void fit_captions(const std::vector<Caption>& captions, int pixels) {
  std::vector<CaptionFit::Line> lines;
  for (const Caption& caption : captions) {
    if (!caption.place->rect().isEmpty())
      lines.push_back({caption.text, caption.place->width() - 2 * CAPTION_INSET});
  }
  QFont font = captions.front().place->font();
  font.setPixelSize(CaptionFit::pixels(font, pixels, SMALLEST_CAPTION_PIXELS,
                                       [&lines](const QFontMetrics& metrics) {
                                         return CaptionFit::lines_overflow(metrics, lines);
                                       }));
  for (const Caption& caption : captions) {
    if (font != caption.place->font()) caption.place->setFont(font);
  }
}

// A wrapped text breaks only between words: one word wider than its place, as a long German
// compound in a small window, gives up size until it fits, and so does a text too tall.
void fit_wrapped_text(QLabel* place, int pixels) {
  const QRect contents = place->contentsRect();
  const QSize room(contents.width() - 2 * place->margin(), contents.height());
  QFont font = place->font();
  font.setPixelSize(CaptionFit::pixels(
      font, pixels, SMALLEST_CAPTION_PIXELS, [place, room](const QFontMetrics& metrics) {
        return CaptionFit::wrapped_overflow(metrics, place->text(), room);
      }));
  if (font != place->font()) place->setFont(font);
}

QString decimal(int value) {
  return QString::number(value);
}

QString position_text(int position, int size) {
  //: The discard shown and the size of the discard pile: "3 of 7"
  return QCoreApplication::translate("PlayWindow", "%1 of %2")
      .arg(decimal(position), decimal(size));
}

void set_icon(QPushButton* button, const platform::Texture& texture) {
  const QPixmap image =
      ImageStore::shared().image({texture, button->iconSize(), button->devicePixelRatioF()});
  button->setIcon(image.isNull() ? QIcon() : QIcon(image));
}

}  // namespace

PlayWindow::PlayWindow(QWidget* parent, QSize size) : QWidget(parent) {
  setObjectName(QStringLiteral("PlayWindow"));
  theme::paint_as_screen(this);
  theme::give_text_look(this);
  build_menu_bar();
  build_deck_pile();
  build_discard_pile();
  build_odds();
  build_two_attacks();
  build_drag_card();
  make_keyboard_controls();
  watch_pointer_events();
  decode_ahead_ = new DecodeAhead(ImageStore::shared(), *this, [this] { return is_animating(); });
  describe_elements();
  clear_display();
  resize(size);
  apply_layout();
}

QSize PlayWindow::sizeHint() const {
  return play::DESIGN_SIZE;
}

void PlayWindow::build_menu_bar() {
  menu_bar_ = make_area(QStringLiteral("PlayMenuBar"), this);
  icon_grid_ = new DeckIconGrid(menu_bar_);
  for (DeckButton*& button : buttons_) {
    button = new DeckButton();
    icon_grid_->add(button);
    button->hide();
    connect(button, &DeckButton::icon_pressed, this, &PlayWindow::deck_bar_pressed);
  }
  menu_button_ = new PlayButton(QStringLiteral("MenuButton"), tr("Menu"), menu_bar_);
  connect(menu_button_, &QPushButton::clicked, this, &PlayWindow::show_menu);
  help_button_ = new PlayButton(QStringLiteral("HelpButton"), tr("?"), menu_bar_);
  help_button_->setToolTip(tr("How to play"));
  help_button_->setAccessibleName(tr("How to play"));
  help_button_->setMinimumSize(theme::SMALLEST_TARGET, theme::SMALLEST_TARGET);
  connect(help_button_, &QPushButton::clicked, this, &PlayWindow::show_help);
  take_back_button_ = new PlayButton(QStringLiteral("TakeBackButton"), tr("\u21b6"), menu_bar_);
  take_back_button_->setToolTip(tr("Take back the newest change (Ctrl+Z)"));
  take_back_button_->setAccessibleName(tr("Take back"));
  take_back_button_->setAccessibleDescription(
      tr("Puts the table back exactly as it was before the newest change"));
  connect(take_back_button_, &QPushButton::clicked, this, &PlayWindow::take_back);
  save_notice_ = make_label(QStringLiteral("SaveNotice"), tr("Changes are not being saved"), this);
  save_notice_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  set_text_colour(save_notice_, theme::accent_colour);
  save_notice_->hide();
  // The bar's buttons show icons only; the name says which deck the piles are, without a hover.
  active_name_ = make_label(QStringLiteral("ActiveDeckName"), QString(), this);
  active_name_->setAlignment(Qt::AlignCenter);
  sign_ = new TableSign(this);
}

void PlayWindow::build_deck_pile() {
  deck_pile_ = new PileArea(QStringLiteral("DeckPile"), this);
  top_deck_ = make_card<CardBack>(QStringLiteral("TopDeck"), deck_pile_);
  //: Shown on the place of the draw pile when no card is left in it
  deck_empty_ = make_label(QStringLiteral("DeckEmpty"), tr("empty"), deck_pile_);
  deck_empty_->hide();
  //: A null or double was drawn: the deck is shuffled at the end of the round
  need_shuffle_ = name_label(new FramedLabel(FramedLabel::Frame::FILLED, theme::accent_colour,
                                             NEED_SHUFFLE_RADIUS, deck_pile_),
                             QStringLiteral("NeedShuffle"), tr("Shuffle needed"));
  set_text_colour(need_shuffle_, theme::table_colour);
  deck_stats_bar_ = make_area(QStringLiteral("DeckStatsBar"), deck_pile_);
  deck_curses_ = new PlayButton(QStringLiteral("DeckCurses"), QStringLiteral("0"), deck_stats_bar_);
  deck_curses_->setToolTip(tr("Curses in the deck"));
  deck_remaining_ =
      make_label(QStringLiteral("DeckRemaining"), QStringLiteral("0"), deck_stats_bar_);
  deck_remaining_->setToolTip(tr("Cards left to draw"));
  deck_remaining_->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
  remaining_caption_ = make_label(QStringLiteral("RemainingCaption"),
                                  //: Under the number of cards left to draw, as in "16 left".
                                  tr("left"), deck_stats_bar_);
  remaining_caption_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  set_text_colour(remaining_caption_, theme::hint_text_colour);
  deck_blesses_ =
      new PlayButton(QStringLiteral("DeckBlesses"), QStringLiteral("0"), deck_stats_bar_);
  deck_blesses_->setToolTip(tr("Blesses in the deck"));
  connect(deck_curses_, &QPushButton::clicked, this, &PlayWindow::show_curse);
  connect(deck_blesses_, &QPushButton::clicked, this, &PlayWindow::show_bless);
}

void PlayWindow::build_discard_pile() {
  discard_pile_ = new PileArea(QStringLiteral("DiscardPile"), this);
  // The hint marks the side card's place, so it lies beneath the side card.
  discard_hint_ = name_label(new FramedLabel(FramedLabel::Frame::DASHED, theme::muted_line_colour,
                                             DISCARD_HINT_RADIUS, discard_pile_),
                             QStringLiteral("DiscardHint"),
                             tr("Slide a card here to look back\n\n"
                                "Drop a card on the deck for more"));
  set_text_colour(discard_hint_, theme::hint_text_colour);
  discard_hint_->setWordWrap(true);
  top_discard_ = make_card<CardFace>(QStringLiteral("TopDiscard"), discard_pile_);
  side_discard_ = make_card<CardFace>(QStringLiteral("SideDiscard"), discard_pile_);
  discard_stats_bar_ = make_area(QStringLiteral("DiscardStatsBar"), discard_pile_);
  //: Shows the next older discard
  discard_push_ = new PlayButton(QStringLiteral("DiscardPush"), tr("Older"), discard_stats_bar_);
  discard_count_ =
      make_label(QStringLiteral("DiscardCount"), position_text(0, 0), discard_stats_bar_);
  //: Shows the next newer discard
  discard_pull_ = new PlayButton(QStringLiteral("DiscardPull"), tr("Newer"), discard_stats_bar_);
  active_count_ =
      new PlayButton(QStringLiteral("ActiveCount"), QStringLiteral("0"), discard_stats_bar_);
  active_count_->setToolTip(tr("Active cards in play"));
  unused_active_ = new FaintIcon(QStringLiteral("UnusedActive"), discard_stats_bar_);
  unused_active_->setAccessibleName(tr("No active cards in play"));
  unused_active_->setAccessibleDescription(
      tr("Once an active card is drawn, its count shows here: tap it to say how many stay in "
         "play."));
  unused_active_->setToolTip(
      tr("No active cards in play. Once an active card is drawn, its "
         "count shows here: tap it to say how many stay in play."));
  // The two share one place; no deck shown means no active card in play.
  active_count_->hide();
  connect(discard_push_, &QPushButton::clicked, this, &PlayWindow::discard_push_pressed);
  connect(discard_pull_, &QPushButton::clicked, this, &PlayWindow::discard_pull_pressed);
  connect(active_count_, &QPushButton::clicked, this, &PlayWindow::active_count_pressed);
}

void PlayWindow::build_drag_card() {
  drag_card_ = make_area(QStringLiteral("DragCard"), this);
  drag_card_->setAttribute(Qt::WA_TransparentForMouseEvents);
  drag_face_ = make_card<CardFace>(QStringLiteral("DragFace"), drag_card_);
  drag_back_ = make_card<CardBack>(QStringLiteral("DragBack"), drag_card_);
  drag_card_->hide();
  drag_card_->raise();
}

// Built the first time no deck is chosen, so a start with decks pays nothing for it.
void PlayWindow::show_invitation(bool shown) {
  if (!shown && !invitation_) return;
  if (!invitation_) {
    invitation_ = new FirstRunInvitation(this);
    connect(invitation_, &FirstRunInvitation::choose_decks, this, &PlayWindow::choose_decks);
    invitation_->installEventFilter(this);
    for (QWidget* child : invitation_->findChildren<QWidget*>()) child->installEventFilter(this);
    lay_out_invitation(PlayLayout(size(), swapped_));
  }
  invitation_->setVisible(shown);
}

void PlayWindow::lay_out_invitation(const PlayLayout& layout) {
  if (!invitation_) return;
  invitation_->setGeometry(layout.invitation());
  invitation_->set_font_pixels(layout.counter_font(), layout.label_font());
}

// The gesture handling sees each pointer event before the control under the pointer does.
void PlayWindow::watch_pointer_events() {
  installEventFilter(this);
  for (QWidget* child : findChildren<QWidget*>()) child->installEventFilter(this);
}

// The size the screen was made at is told again when it is first shown; it is laid out at that
// size already, and everything that changes the layout at one size lays it out itself.
void PlayWindow::resizeEvent(QResizeEvent* event) {
  if (event->size() != laid_out_at_) apply_layout();
}

// Every element gets its rectangle here and keeps it while hidden: the gestures test points
// against the rectangles of hidden cards too.
void PlayWindow::apply_layout() {
  // The strip takes a band along the bottom and the piles stand above it.
  const QRect odds_band = PlayLayout::odds_band(size());
  const PlayLayout layout(odds_shown_ ? QSize(width(), odds_band.top()) : size(), swapped_);
  laid_out_at_ = size();
  // Parts drawn over the screen, such as the focus ring, follow its scale.
  ScreenScale(size()).mark(this);
  menu_bar_->setGeometry(layout.menu_bar());
  icon_grid_->setGeometry(layout.icon_grid());
  icon_grid_->set_name_pixels(layout.label_font());
  menu_button_->setGeometry(layout.menu_button());
  help_button_->setGeometry(layout.help_button());
  take_back_button_->setGeometry(layout.take_back_button());
  lay_out_invitation(layout);
  save_notice_->setGeometry(layout.save_notice());

  deck_pile_->setGeometry(layout.deck_pile());
  top_deck_->setGeometry(layout.top_deck());
  deck_empty_->setGeometry(layout.top_deck());
  need_shuffle_->setGeometry(layout.need_shuffle());
  deck_stats_bar_->setGeometry(layout.deck_stats_bar());
  deck_curses_->setGeometry(layout.deck_curses());
  deck_remaining_->setGeometry(layout.deck_remaining());
  remaining_caption_->setGeometry(layout.remaining_caption());
  active_name_->setGeometry(layout.active_name());
  sign_->setGeometry(layout.table_sign());
  deck_blesses_->setGeometry(layout.deck_blesses());

  discard_pile_->setGeometry(layout.discard_pile());
  top_discard_->setGeometry(layout.top_discard());
  side_discard_->setGeometry(layout.side_discard());
  discard_hint_->setGeometry(layout.side_discard().adjusted(12, 12, -12, -12));
  discard_stats_bar_->setGeometry(layout.discard_stats_bar());
  discard_push_->setGeometry(layout.discard_push());
  discard_count_->setGeometry(layout.discard_count());
  discard_pull_->setGeometry(layout.discard_pull());
  active_count_->setGeometry(layout.active_count());
  unused_active_->setGeometry(layout.active_count());

  drag_card_->resize(layout.card());
  drag_face_->setGeometry(QRect(QPoint(0, 0), layout.card()));
  drag_back_->setGeometry(QRect(QPoint(0, 0), layout.card()));
  const QSize counter_icon(layout.counter_icon(), layout.counter_icon());
  for (QPushButton* counter : {deck_curses_, deck_blesses_, active_count_}) {
    counter->setIconSize(counter_icon);
  }
  unused_active_->set_icon_side(layout.counter_icon());
  show_counter_icons();
  decode_ahead_of_deck();
  apply_fonts(layout.counter_font(), layout.label_font());
  place_odds(layout.odds_button().translated(layout.menu_bar().topLeft()), odds_band,
             layout.label_font());
  place_two_attacks(layout.next_draw_button(), layout.invitation());
  fit_label_captions();
  fit_active_name();
  fit_wrapped_text(discard_hint_, layout.label_font());
}

void PlayWindow::fit_label_captions() {
  if (font_pixels_.height() <= 0) return;  // laid out later, and fitted then
  for (QPushButton* button : {menu_button_, odds_button_, next_draw_button_})
    fit_label_caption(button);
  // The two stand side by side under the discards, as one pair.
  fit_captions({{discard_push_, discard_push_->text()}, {discard_pull_, discard_pull_->text()}},
               font_pixels_.height());
}

void PlayWindow::fit_label_caption(QPushButton* button) {
  if (font_pixels_.height() <= 0) return;
  fit_captions({{button, button->text()}}, font_pixels_.height());
}

void PlayWindow::fit_active_name() {
  if (font_pixels_.width() <= 0) return;
  fit_captions({{active_name_, active_name_->text()}}, font_pixels_.width());
}

// Fonts follow the window's size. The help button and the empty-pile mark read as large as the
// counters. Only the shuffle warning, shown when needed, is bold: every text on the screen from
// the start shares one weight, so the first frame loads one font face (a bold face cost about 2 %
// of start-up's instructions).
void PlayWindow::apply_fonts(int counter_pixels, int label_pixels) {
  if (counter_pixels == font_pixels_.width() && label_pixels == font_pixels_.height()) return;
  font_pixels_ = QSize(counter_pixels, label_pixels);
  const QFont counter_font = font_of(this, counter_pixels, false);
  for (QWidget* counter : std::initializer_list<QWidget*>{
           deck_remaining_, discard_count_, deck_empty_, deck_curses_, deck_blesses_, active_count_,
           help_button_, take_back_button_})
    counter->setFont(counter_font);
  const QFont label_font = font_of(this, label_pixels, false);
  for (QWidget* label :
       std::initializer_list<QWidget*>{menu_button_, discard_push_, discard_pull_, odds_button_,
                                       next_draw_button_, discard_hint_, save_notice_})
    label->setFont(label_font);
  need_shuffle_->setFont(font_of(this, label_pixels, true));
  remaining_caption_->setFont(label_font);
  active_name_->setFont(counter_font);
  sign_->set_text_pixels(label_pixels);
}

// An empty card place shows an outline, so an empty pile still shows where its cards go. It is
// stroked straight onto the screen, and only where a frame repaints it: a card-sized picture of
// it cost the first frame more than the outline itself. The region, not its bounding rectangle:
// it leaves out what opaque panels cover, such as the two attacks over the piles.
void PlayWindow::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  for (const QWidget* card : std::initializer_list<const QWidget*>{top_deck_, top_discard_}) {
    const QRect place = element_rect(card);
    if (card->isHidden() && event->region().intersects(place)) paint_empty_place(painter, place);
  }
}

void PlayWindow::paint_empty_place(QPainter& painter, const QRect& place) {
  const double radius = place.width() * play::CARD_RADIUS;
  paint_dashed_outline(painter, QRectF(place).adjusted(1, 1, -1, -1), radius,
                       QPen(QColor(theme::colours().empty_place), 2.0, Qt::DashLine));
}

QRect PlayWindow::element_rect(const QWidget* element) const {
  return QRect(element->mapTo(this, QPoint(0, 0)), element->size());
}

void PlayWindow::set_deck(Deck& deck_in) {
  deck_ = &deck_in;
  show_counter_icons();
}

// The icons are decoded at the counters' size, so they follow the layout.
void PlayWindow::show_counter_icons() {
  const DeckData* data = deck_ ? deck_->get_data() : nullptr;
  if (!data) return;
  set_icon(deck_curses_, data->get_side_texture(DeckData::NULL_CURSE));
  set_icon(deck_blesses_, data->get_side_texture(DeckData::DOUBLE_BLESS));
  set_icon(active_count_, data->get_side_texture(DeckData::ACTIVE));
  unused_active_->set_texture(data->get_side_texture(DeckData::ACTIVE));
}

void PlayWindow::set_deck_list(const QStringList& deck_list, const CharData& char_data) {
  char_data_ = &char_data;
  deck_list_ = deck_list;
  QStringList names;
  for (int i = 0; i < DECK_BUTTONS; ++i) {
    DeckButton* button = buttons_[static_cast<std::size_t>(i)];
    if (i < deck_list.size()) {
      const QString& name = deck_list[i];
      button->set_deck(name, char_data.get_texture(name.toStdString()));
      button->setToolTip(display_name_of(name));
      names.append(display_name_of(name));
      button->show();
    } else {
      button->hide();
    }
  }
  const int decks = static_cast<int>(deck_list.size());
  icon_grid_->set_names(names, decks < 2 ? 1 : (decks > 4 ? 5 : decks));
  show_invitation(deck_list.isEmpty());
  mark_active_button();
}

void PlayWindow::mark_active_button() {
  for (DeckButton* button : buttons_) {
    button->set_active(!button->isHidden() && active_deck_ == button->get_deck());
  }
}

void PlayWindow::deck_bar_pressed(const QString& in_name) {
  const platform::Texture image =
      char_data_ ? char_data_->get_texture(in_name.toStdString()) : platform::Texture();
  set_active_deck(in_name, image);
  emit change_active_deck(in_name);
}

void PlayWindow::set_active_deck(const std::optional<QString>& deck_name,
                                 const platform::Texture& icon_texture) {
  if (deck_name == active_deck_ || !deck_) return;
  // A gesture begun on the previous deck must not end on this one.
  drop_gesture();
  class_icon_ = icon_texture;
  active_deck_ = deck_name;
  mark_active_button();
  if (!deck_name) {
    deck_->load_empty_deck();
    clear_display();
    return;
  }
  show_counters(true);
  active_name_->setText(display_name_of(*deck_name));
  fit_active_name();
  top_deck_->set_deck_icon(icon_texture);
  top_deck_->show();
  deck_->load_config(deck_name->toStdString());
  set_decks(0);
}

void PlayWindow::clear_display() {
  for (QWidget* element : std::initializer_list<QWidget*>{
           top_deck_, need_shuffle_, top_discard_, side_discard_, discard_pull_, discard_push_}) {
    element->hide();
  }
  show_draw_pile_empty(false);
  deck_curses_->setText(QStringLiteral("0"));
  deck_remaining_->setText(QStringLiteral("0"));
  deck_blesses_->setText(QStringLiteral("0"));
  discard_count_->setText(position_text(0, 0));
  show_counters(false);
  active_name_->clear();
  refresh_odds();
  name_deck_pile();
  name_discard_pile();
  name_counters();
}

// Counters of no deck would read as a deck of nothing: they wait for a deck to count.
void PlayWindow::show_counters(bool shown) {
  deck_stats_bar_->setVisible(shown);
  discard_stats_bar_->setVisible(shown);
}

bool PlayWindow::wants_frames() const {
  return is_animating() || sign_->is_showing();
}

void PlayWindow::show_sign(const QString& line) {
  sign_->show_line(line);
  emit animation_started();
}

void PlayWindow::set_decks(int index) {
  if (!deck_) return;
  const int size = deck_->get_discard_count();
  discard_index_ = (index > 0 && index < size) ? index : size;
  check_deck();
  check_discards();
  check_need_shuffle();
  check_active();
  refresh_odds();
  decode_ahead_of_deck();
}

// A deck's cards are decoded at the size the play screen shows them while nothing moves, so a
// flip of a card never shown before only paints.
void PlayWindow::decode_ahead_of_deck() {
  if (!deck_ || !active_deck_) return;
  std::vector<ImageRequest> images = deck_images(*deck_, *top_discard_, *top_deck_, class_icon_);
  if (two_attacks_next_) {
    two_attack_panel_->set_card_size(top_discard_->size());
    if (deck_->get_data() != nullptr && deck_->get_card_data_count() > 0)
      two_attack_panel_->warm_up({*deck_->get_card(0)}, *deck_->get_data());
    const std::vector<ImageRequest> attacks =
        two_attack_panel_->images_for(*deck_, *top_deck_, class_icon_);
    images.insert(images.end(), attacks.begin(), attacks.end());
  }
  decode_ahead_->ask(std::move(images));
}

void PlayWindow::adjust_discards(int inc) {
  discard_index_ += inc;
  check_discards();
}

int PlayWindow::draw_count_of(int card_id) const {
  const std::vector<int>& counts = deck_->get_draw_counts();
  return card_id < static_cast<int>(counts.size()) ? counts[static_cast<std::size_t>(card_id)] : 0;
}

void PlayWindow::check_deck() {
  if (!deck_) return;
  deck_curses_->setText(decimal(draw_count_of(DeckData::NULL_CURSE)));
  deck_blesses_->setText(decimal(draw_count_of(DeckData::DOUBLE_BLESS)));
  deck_remaining_->setText(decimal(deck_->get_draw_count()));
  name_deck_pile();
  name_counters();
  show_draw_pile_empty(active_deck_ && deck_->get_draw_count() == 0);
}

// The back stays, as the deck is still there to shuffle, but dimmed and marked.
void PlayWindow::show_draw_pile_empty(bool empty) {
  top_deck_->set_dimmed(empty);
  deck_empty_->setVisible(empty);
}

void PlayWindow::show_discard(CardFace* face, int discard_position) {
  const CardRecord* card = deck_->get_discard_card(discard_position);
  const DeckData* data = deck_->get_data();
  if (card && data) face->set_card(*card, *data);
  face->set_class_icon(class_icon_);
}

void PlayWindow::check_discards() {
  discard_hint_->setHidden(tap_to_draw_);
  if (!deck_) return;
  const int size = deck_->get_discard_count();
  if (size == 0) {
    discard_count_->setText(position_text(0, 0));
    for (QWidget* element : std::initializer_list<QWidget*>{top_discard_, side_discard_,
                                                            discard_pull_, discard_push_}) {
      element->hide();
    }
    name_discard_pile();
    return;
  }
  if (discard_index_ < 1 || discard_index_ > size) discard_index_ = size;
  discard_count_->setText(position_text(discard_index_, size));
  show_discard(top_discard_, discard_index_);
  top_discard_->show();
  if (discard_index_ == size) {
    side_discard_->hide();
  } else {
    show_discard(side_discard_, discard_index_ + 1);
    side_discard_->show();
  }
  discard_push_->setVisible(tap_to_draw_ && discard_index_ > 1);
  discard_pull_->setVisible(tap_to_draw_ && discard_index_ < size);
  name_discard_pile();
}

void PlayWindow::check_need_shuffle() {
  if (!deck_) return;
  const std::vector<int>& discards = deck_->get_discards();
  const bool needed = std::any_of(discards.begin(), discards.end(), [](int card_id) {
    return card_id == DeckData::NULL_CARD || card_id == DeckData::DOUBLE;
  });
  need_shuffle_->setVisible(needed);
}

void PlayWindow::check_active() {
  if (!deck_) return;
  active_count_->setText(decimal(deck_->get_active_count()));
  const bool any_active = deck_->get_max_active() > 0;
  active_count_->setVisible(any_active);
  unused_active_->setVisible(!any_active);
  name_counters();
}

void PlayWindow::active_count_pressed() {
  if (!deck_) return;
  emit show_active(deck_->get_active_count(), deck_->get_max_active());
}

bool PlayWindow::set_active_count(int count) {
  if (!deck_) return false;
  const bool changed = deck_->change_active_count(count);
  check_active();
  return changed;
}

void PlayWindow::swap_decks(bool do_swap) {
  if (do_swap == swapped_) return;
  // A card under way would land where its pile no longer stands.
  drop_gesture();
  swapped_ = do_swap;
  apply_layout();
}

void PlayWindow::set_tap_to_draw(bool do_tap) {
  tap_to_draw_ = do_tap;
  check_discards();
}

void PlayWindow::redraw_icons() {
  check_discards();
  decode_ahead_of_deck();
}

void PlayWindow::set_save_notice(bool shown) {
  save_notice_->setVisible(shown);
}
