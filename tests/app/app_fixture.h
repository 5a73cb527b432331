#pragma once

#include <QAbstractButton>
#include <QTest>
#include <QWidget>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/brevask.h"
#include "app/press_guard.h"
#include "tests/support/temp_data_dir.h"

// The real application in a fresh data folder: tests write the files it should find, launch
// it, press its buttons by name and read back what it wrote to disk.
class AppTest : public ::testing::Test {
 protected:
  using Json = nlohmann::ordered_json;

  void launch() {
    window_ = std::make_unique<Brevask>();
    window_->press_guard().set_clock([this] { return guard_clock_ms_ += guard_clock_step_ms_; });
    window_->show();
  }

  // The application settings a launch will read; the keys not given take their defaults.
  void store_settings(const Json& decks) { write_json("brevask.cfg", Json{{"Decks", decks}}); }

  void write_json(const std::string& file, const Json& content) {
    std::ofstream(data_dir_.file(file)) << content.dump(2);
  }

  Json read_json(const std::string& file) const {
    std::ifstream in(data_dir_.file(file));
    std::stringstream text;
    text << in.rdbuf();
    return Json::parse(text.str(), nullptr, false);
  }

  QWidget* screen(const char* name) const {
    return window_->findChild<QWidget*>(QString::fromLatin1(name));
  }

  template <typename Screen>
  Screen* screen_as(const char* name) const {
    return window_->findChild<Screen*>(QString::fromLatin1(name));
  }

  std::string shown() const {
    const QWidget* visible = window_->visible_screen();
    return visible == nullptr ? std::string() : visible->objectName().toStdString();
  }

  // A real click on the named button of the named screen.
  void press(const char* screen_name, const char* button_name) {
    QWidget* owner = screen(screen_name);
    ASSERT_NE(owner, nullptr) << screen_name;
    auto* button = owner->findChild<QAbstractButton*>(QString::fromLatin1(button_name));
    ASSERT_NE(button, nullptr) << screen_name << "/" << button_name;
    QTest::mouseClick(button, Qt::LeftButton);
  }

  void run_frames(double seconds, double frame = 1.0 / 60.0) {
    for (double passed = 0.0; passed < seconds; passed += frame) window_->advance_frame(frame);
  }

  TempDataDir data_dir_;
  std::unique_ptr<Brevask> window_;
  // Keys wait a moment after each screen is shown. Unless a test steps this clock itself (step
  // 0), every reading is a second after the last, as for a player who looks before pressing.
  qint64 guard_clock_ms_ = 0;
  qint64 guard_clock_step_ms_ = 1000;
};
