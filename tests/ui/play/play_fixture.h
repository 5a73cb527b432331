#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QTest>
#include <deque>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>

#include "model/char_data.h"
#include "model/deck.h"
#include "model/deck_data.h"
#include "model/tables/effects.h"
#include "platform/assets.h"
#include "tests/support/scripted_random.h"
#include "tests/support/temp_data_dir.h"
#include "ui/play/play_window.h"

// A folder with an empty file for every card image, side icon and roster icon of both
// editions, so every texture lookup names a file; the files decode to nothing. Made once per
// test program and used in place of the generated artwork.
class FakeAssets {
 public:
  static void use() {
    static FakeAssets assets;
    platform::Assets::set_root(assets.root_);
  }

  ~FakeAssets() {
    std::error_code error;
    std::filesystem::remove_all(root_, error);
  }

 private:
  FakeAssets()
      : root_(std::filesystem::temp_directory_path() /
              ("brevask_fake_assets_" + std::to_string(std::random_device{}()))) {
    std::filesystem::create_directories(root_);
    for (std::string_view effect : EFFECTS) {
      const std::string name(effect);
      for (const std::string& file :
           {name + "_card.png", name + ".png", "qv_" + name + "_card.png", "qv_" + name + ".png"}) {
        std::ofstream(root_ / file).put('\0');
      }
    }
    for (std::string_view icon : CharData::ICONS) {
      std::ofstream(root_ / ("wh_" + std::string(icon) + ".png")).put('\0');
    }
  }

  std::filesystem::path root_;
};

// Presses, moves and releases as the window system delivers them: the press goes to the
// widget under the point, which then receives the moves and the release until the release.
class Pointer {
 public:
  explicit Pointer(QWidget* screen) : screen_(screen) {}

  void press(QPoint point) {
    QWidget* under = screen_->childAt(point);
    grabber_ = under ? under : screen_;
    QTest::mousePress(grabber_, Qt::LeftButton, {}, local(point));
  }
  void move(QPoint point) {
    QMouseEvent event(QEvent::MouseMove, local(point), grabber_->mapToGlobal(local(point)),
                      Qt::NoButton, Qt::LeftButton, {});
    QApplication::sendEvent(grabber_, &event);
  }
  void release(QPoint point) {
    QTest::mouseRelease(grabber_, Qt::LeftButton, {}, local(point));
    grabber_ = nullptr;
  }
  void tap(QPoint point) {
    press(point);
    release(point);
  }

 private:
  QPoint local(QPoint point) const { return grabber_->mapFrom(screen_, point); }

  QWidget* screen_;
  QPointer<QWidget> grabber_;
};

// A play screen showing a real deck in a fresh data folder. Draws take the lowest card id
// with copies left (the scripted generator's default), so the lantern deck draws its null
// card, then its double card, then -2, then the five -1s.
class PlayFixture : public DataDirTest {
 protected:
  PlayFixture() {
    FakeAssets::use();
    char_data_.fill_in_textures();
    deck_data_.fill_in_decks();
    deck_data_.fill_in_textures();
    deck_.set_data(&deck_data_);
    script_draws({});
    window_.set_deck(deck_);
    // In the controller's place: the draw is made and saved before the flip starts.
    QObject::connect(&window_, &PlayWindow::draw_card, [this] {
      deck_.draw_card();
      deck_.save_config();
      window_.flip_drawn_card();
    });
    window_.show();
  }

  void script_draws(std::deque<int> values) {
    deck_.set_random(std::make_unique<ScriptedRandom>(std::move(values)));
  }

  void show_deck(const QString& name) {
    window_.set_deck_list({name}, char_data_);
    window_.set_active_deck(name, char_data_.get_texture(name.toStdString()));
  }

  // Draws through the deck itself, as if by earlier sessions, and refreshes the screen.
  void draw_cards(int count) {
    for (int i = 0; i < count; ++i) deck_.draw_card();
    deck_.save_config();
    window_.set_decks(0);
  }

  template <typename Element = QWidget>
  Element* element(const char* name) {
    return window_.findChild<Element*>(QString::fromLatin1(name));
  }

  // An element's rectangle in the screen's coordinates, also while it is hidden.
  QRect rect_of(const char* name) {
    const QWidget* found = element(name);
    return QRect(found->mapTo(&window_, QPoint(0, 0)), found->size());
  }

  bool shown(const char* name) { return !element(name)->isHidden(); }

  QString text_of(const char* name) {
    if (auto* label = element<QLabel>(name)) return label->text();
    if (auto* button = element<QAbstractButton>(name)) return button->text();
    return {};
  }

  // Runs frames until nothing moves; a bound keeps a fault from hanging the test.
  void finish_animation() {
    for (int frame = 0; frame < 600 && window_.is_animating(); ++frame) {
      window_.update_frame(1.0 / 60.0);
    }
  }

  CharData char_data_;
  DeckData deck_data_;
  Deck deck_;
  PlayWindow window_;
  Pointer pointer_{&window_};
};
