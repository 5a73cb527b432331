#pragma once

#include <QLabel>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <string>

#include "model/deck.h"
#include "model/deck_data.h"
#include "model/tables/effects.h"
#include "platform/assets.h"
#include "tests/support/scripted_random.h"
#include "tests/support/temp_data_dir.h"
#include "ui/console_log.h"

// A catalogue whose every card image and side icon exists (as an empty file in the test's data
// folder), so that each element shows a named texture, and a saved "lantern" deck: the common
// deck and seven character kinds at count 0, card ids 9 to 15.
class EditorTest : public DataDirTest {
 protected:
  static constexpr int LANTERN_KINDS = 16;
  static constexpr int FIRST_CHARACTER_KIND = 9;

  EditorTest() : previous_assets_(platform::Assets::root()) {
    for (const std::string_view effect : EFFECTS) {
      touch(std::string(effect) + "_card.png");
      touch(std::string(effect) + ".png");
    }
    platform::Assets::set_root(data_dir_.path());
    data_.fill_in_decks();
    data_.fill_in_textures();
    lantern_.set_data(&data_);
    lantern_.load_config("lantern");
  }
  ~EditorTest() override { platform::Assets::set_root(previous_assets_); }

  static void press(QWidget* scope, const char* button_name, int times = 1) {
    auto* button = scope->findChild<QPushButton*>(QString::fromLatin1(button_name));
    ASSERT_NE(button, nullptr) << button_name;
    for (int i = 0; i < times; ++i) QTest::mouseClick(button, Qt::LeftButton);
  }

  DeckData data_;
  Deck lantern_;
  const platform::Texture icon_ = std::string("wh_lantern.png");

 private:
  void touch(const std::string& file) { std::ofstream(data_dir_.file(file)); }

  std::filesystem::path previous_assets_;
};

// Collects the console lines of the exercise driver while it lives.
class ConsoleLines {
 public:
  ConsoleLines() {
    ConsoleLog::set_sink([this](const QString& line) { lines << line; });
  }
  ~ConsoleLines() { ConsoleLog::set_sink({}); }
  ConsoleLines(const ConsoleLines&) = delete;
  ConsoleLines& operator=(const ConsoleLines&) = delete;

  QStringList lines;
};
