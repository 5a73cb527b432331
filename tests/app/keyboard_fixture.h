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
 public:
  // The table a screen is reached from: lantern with or without its null card drawn, or wave,
  // whose perk 7 takes away two cards the deck does not hold, so the perk failure dialog opens.
  enum class Table { WITH_NULL, WITHOUT_NULL, WAVE };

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

  static constexpr int WAVE_SWAP_PUSH = 7;

  void launch_for(Table table) {
    if (table == Table::WAVE) {
      launch_with({"wave"});
      activate();
    } else {
      launch_at_table(table == Table::WITH_NULL);
    }
  }

  // Reaches the screen the way a pointer does.
  void open_screen(const std::string& name) {
    const auto from_menu = [this](const char* command) {
      press("PlayWindow", "MenuButton");
      press("TopMenu", command);
    };
    const auto from_editor = [this](const char* command) {
      open_editor();
      press("EditWindow", command);
    };
    if (name == "TopMenu") press("PlayWindow", "MenuButton");
    if (name == "ChooseWindow") from_menu("ChooseDecks");
    if (name == "PrefsWindow") from_menu("Preferences");
    if (name == "EndRoundWindow" || name == "NoneEndWindow") from_menu("EndButton");
    if (name == "EditWindow") open_editor();
    if (name == "AddCardWindow") from_editor("AddNewCard");
    if (name == "ResetWindow") from_editor("Reset");
    if (name == "PerksWindow") from_editor("PerksList");
    if (name == "PerksFailWindow") {
      open_perk_list();
      tick(WAVE_SWAP_PUSH, 1);
      press("PerksWindow", "Done");
    }
    if (name == "ShuffleMenu") drop_shown_discard_on_deck();
    if (name == "CurseWindow") press("PlayWindow", "DeckCurses");
    if (name == "BlessWindow") press("PlayWindow", "DeckBlesses");
    if (name == "ActiveWindow") press("PlayWindow", "ActiveCount");
    if (name == "HistoryWindow" || name == "DrawLogWindow") {
      window_->draw_cards(3);
      from_menu("HistoryButton");
    }
    if (name == "DrawLogWindow") press("HistoryWindow", "DrawLogButton");
    if (name == "OddsTableWindow") {
      press("PlayWindow", "OddsButton");
      QWidget* chart = screen("PlayWindow")->findChild<QWidget*>("OddsChart");
      QTest::mouseClick(chart, Qt::LeftButton, {}, chart->rect().center());
    }
    ASSERT_EQ(shown(), name);
  }

  void activate() {
    window_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
  }

  void type(QKeyCombination key) {
    QTest::keyClick(window_->windowHandle(), key.key(), key.keyboardModifiers());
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
    for (const auto& entry : std::filesystem::directory_iterator(data_dir_.path()))
      std::filesystem::remove_all(entry.path());
  }
};

// A screen and the table it is reached from.
struct ScreenCase {
  const char* screen;
  KeyboardFixture::Table table = KeyboardFixture::Table::WITH_NULL;
};

// Every screen a player reaches from the table by pointer; the help and the odds table aside.
inline const ScreenCase EVERY_SCREEN[] = {
    {"PlayWindow"},
    {"TopMenu"},
    {"ChooseWindow"},
    {"PrefsWindow"},
    {"EndRoundWindow"},
    {"NoneEndWindow", KeyboardFixture::Table::WITHOUT_NULL},
    {"EditWindow"},
    {"AddCardWindow"},
    {"ResetWindow"},
    {"PerksWindow"},
    {"PerksFailWindow", KeyboardFixture::Table::WAVE},
    {"ShuffleMenu"},
    {"CurseWindow"},
    {"BlessWindow"},
    {"ActiveWindow"},
};
