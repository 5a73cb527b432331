/*
 * Launches the application with the same three decks at each window size, opens a dialog through
 * its buttons and checks that the parts a player needs lie wholly inside. Each test starts with
 * launch_at(), lets Qt finish the layout before measuring, and ends with picture(), which does
 * nothing unless a folder is set.
 */
#include <QImage>
#include <QPainter>
#include <QScrollArea>
#include <cstdlib>

#include "tests/app/app_flow_fixture.h"

namespace {

// The chooser and the shuffle menu as a player meets them, in the smallest window and in the
// size of a 10-inch tablet: every name and the card lie inside the window. With
// BREVASK_PICTURES_DIR set, the pictures are also written there (the README's come from here).
class DialogPicturesTest : public AppFlowTest, public ::testing::WithParamInterface<QSize> {
 protected:
  // The deck file and settings must be on disk before the launch that reads them. The four draws
  // give the shuffle menu test a pile to browse.
  void launch_at(QSize size) {
    prepare_deck("lantern", [](Deck& deck) { draw(deck, {LOWEST, HIGHEST, LOWEST, HIGHEST}); });
    store_settings({{"deck_list", {"lantern", "owl", "web"}}, {"active_deck", "lantern"}});
    launch();
    window_->resize(size);
    QApplication::processEvents();
  }

  // Judges position and size only, not whether the element is visible.
  void expect_inside(const QWidget* element) const {
    const QRect place(element->mapTo(window_.get(), QPoint(0, 0)), element->size());
    EXPECT_TRUE(window_->rect().contains(place)) << element->objectName().toStdString();
  }

  void picture(const char* name) const {
    const char* folder = std::getenv("BREVASK_PICTURES_DIR");
    if (folder == nullptr) return;
    // Twice the pixels each way with a pixel ratio of 2 keeps the window's own coordinates while
    // doubling the detail: a 640x400 window fills a 1280x800 image.
    QImage image(window_->size() * 2, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(2.0);
    QPainter painter(&image);
    window_->render(&painter);
    painter.end();
    // The file is named after the requested size, as in "chooser_640x400.png".
    const QSize size = GetParam();
    image.save(QStringLiteral("%1/%2_%3x%4.png")
                   .arg(QString::fromLocal8Bit(folder), QString::fromLatin1(name))
                   .arg(size.width())
                   .arg(size.height()));
  }
};

TEST_P(DialogPicturesTest, ChooserNamesEveryDeckInsideTheWindow) {
  launch_at(GetParam());
  press("PlayWindow", "MenuButton");
  press("TopMenu", "ChooseDecks");
  // Owl is already chosen, so the press is refused and brings up the notice measured below.
  press_roster("owl");
  QApplication::processEvents();
  // Names are measured against the scroll panel's viewport, not the window, so every deck has to
  // fit without scrolling.
  const QWidget* viewport =
      screen("ChooseWindow")->findChild<QScrollArea*>("DeckPanel")->viewport();
  for (const QWidget* name : screen("ChooseWindow")->findChildren<QWidget*>("DeckName")) {
    const QRect place(name->mapTo(viewport, QPoint(0, 0)), name->size());
    EXPECT_TRUE(viewport->rect().contains(place)) << name->objectName().toStdString();
  }
  expect_inside(screen("ChooseWindow")->findChild<QWidget*>("ChooseNotice"));
  picture("chooser");
}

TEST_P(DialogPicturesTest, ShuffleMenuShowsTheCardInsideTheWindow) {
  launch_at(GetParam());
  // One slide aside, from the fourth discard to the third, so the menu is opened for a card below
  // the top.
  browse_to(3);
  drop_shown_discard_on_deck();
  ASSERT_EQ(shown(), "ShuffleMenu");
  QApplication::processEvents();
  for (const char* name : {"ShuffleCard", "ShufflePosition", "PutOnTop", "CancelShuffle"})
    expect_inside(screen("ShuffleMenu")->findChild<QWidget*>(name));
  picture("shuffle_menu");
}

TEST_P(DialogPicturesTest, ActiveCardDialogNamesItsDeckInsideTheWindow) {
  launch_at(GetParam());
  play()->findChild<QAbstractButton*>("ActiveCount")->click();
  ASSERT_EQ(shown(), "ActiveWindow");
  QApplication::processEvents();
  for (const char* name : {"DeckHeading", "CardFace", "DoneButton", "PlusButton"})
    expect_inside(screen("ActiveWindow")->findChild<QWidget*>(name));
  picture("active_window");
}

TEST_P(DialogPicturesTest, EditorHeaderAndANewKindLieInsideTheWindow) {
  launch_at(GetParam());
  press("PlayWindow", "MenuButton");
  press("TopMenu", "EditDeck");
  press("EditWindow", "AddNewCard");
  // The builder's starting card is a twin of one in the deck and would not be added; this step
  // makes it a new kind.
  press("AddCardWindow", "UpLeft");
  press("AddCardWindow", "AddCard");
  QApplication::processEvents();
  for (const char* name : {"DeckHeading", "EditNotice", "RowHighlight", "Done"})
    expect_inside(screen("EditWindow")->findChild<QWidget*>(name));
  picture("editor");
}

INSTANTIATE_TEST_SUITE_P(Sizes, DialogPicturesTest,
                         ::testing::Values(QSize(640, 400), QSize(1280, 800)),
                         [](const auto& info) {
                           // Test names may hold only letters, digits and underscores, so an "x"
                           // joins the numbers, as in "640x400".
                           return std::to_string(info.param.width()) + "x" +
                                  std::to_string(info.param.height());
                         });

}  // namespace
