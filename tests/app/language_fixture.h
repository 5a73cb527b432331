#pragma once

#include <QAbstractButton>
#include <QCoreApplication>
#include <QTranslator>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "app/translation_loader.h"
#include "tests/app/editor_flow_fixture.h"
#include "ui/console_log.h"
#include "ui/editor/add_card_window.h"
#include "ui/editor/effect_picker.h"
#include "ui/editor/effect_tile.h"
#include "ui/screen.h"

// The application as a desktop in another language starts it. Runs only as a test entry of its
// own, whose environment names that language (LANGUAGE) before the application starts.
class LanguageFixture : public EditorFlowFixture {
 protected:
  explicit LanguageFixture(std::string_view language) : language_(language) {}

  void SetUp() override {
    const char* language = std::getenv("LANGUAGE");
    if (language == nullptr || std::string_view(language).substr(0, 2) != language_)
      GTEST_SKIP() << "run with LANGUAGE=" << language_;
    translator_.reset(install_translation(*QCoreApplication::instance()));
    ASSERT_NE(translator_, nullptr) << "no translation was found for " << language_;
    ConsoleLog::set_sink([this](const QString& line) { lines_.append(line); });
  }
  // The translator leaves with the test, so no other test of the program sees the language.
  void TearDown() override {
    ConsoleLog::set_sink({});
    translator_.reset();
  }

  // A hidden screen builds its controls when first wanted, as its first showing would.
  QString caption(const char* screen_name, const char* button_name) const {
    if (auto* hidden = screen_as<Screen>(screen_name)) hidden->ensure_built();
    const auto* button =
        screen(screen_name)->findChild<QAbstractButton*>(QString::fromLatin1(button_name));
    return button == nullptr ? QString() : button->text();
  }

  // Every tile of the builder's overview of effects has room for its name in this language.
  void expect_whole_effect_names() {
    launch_with({"lantern"});
    open_editor();
    press("EditWindow", "AddNewCard");
    auto* builder = screen_as<AddCardWindow>("AddCardWindow");
    for (EffectPicker::Slot slot :
         {EffectPicker::Slot::LEFT, EffectPicker::Slot::MAIN, EffectPicker::Slot::RIGHT}) {
      builder->open_picker(slot);
      for (const EffectTile* tile : builder->findChild<EffectPicker*>()->tiles(slot))
        EXPECT_TRUE(tile->shows_whole_name()) << tile->text().toStdString();
    }
  }

  std::unique_ptr<QTranslator> translator_;
  QStringList lines_;

 private:
  std::string language_;
};
