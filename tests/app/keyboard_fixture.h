#pragma once

#include <QApplication>
#include <QKeyCombination>
#include <QTest>
#include <QWindow>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "tests/app/editor_flow_fixture.h"

// The application played by keyboard: keys typed into its window as the window system
// delivers them, so they reach the focused control and the screens' own keys alike.
class KeyboardFixture : public EditorFlowFixture {
 protected:
  // Lantern and anchor chosen, lantern active; lantern drew its active card and then, when
  // `with_null`, its null card, so it needs an end-of-round shuffle.
  void launch_at_table(bool with_null = true) {
    prepare_deck("lantern", [with_null](Deck& deck) {
      add_active_kind(deck, 2);
      draw(deck, with_null ? std::deque<int>{HIGHEST, LOWEST} : std::deque<int>{HIGHEST});
    });
    launch_with({"lantern", "anchor"});
    activate();
    script_draws({LOWEST, LOWEST, LOWEST});
  }

  void activate() {
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  }

  void type(QKeyCombination key) {
    QTest::keyClick(window->windowHandle(), key.key(), key.keyboardModifiers());
  }

  void type_times(QKeyCombination key, int times) {
    for (int i = 0; i < times; ++i) type(key);
  }

  QWidget* focused() const { return QApplication::focusWidget(); }

  std::string focused_name() const {
    return focused() == nullptr ? std::string() : focused()->objectName().toStdString();
  }

  // Every file of the data folder with its text.
  std::map<std::string, std::string> files() const {
    std::map<std::string, std::string> texts;
    for (const std::string& name : data_files()) texts[name] = file_text(name);
    return texts;
  }

  void remove_files() {
    for (const auto& entry : std::filesystem::directory_iterator(data_dir.path()))
      std::filesystem::remove(entry.path());
  }
};
