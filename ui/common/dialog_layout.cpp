/*
 * Builds the shared pieces of menus and dialogs: a screen with its column, titled questions, and
 * grids of controls with explanations. The functions keep no state; each sets up the widgets or
 * layouts it is given or creates, and the caller puts the pieces in order. A question screen
 * starts with make_question_screen, may then be tied to a deck with concern_deck, and ends with
 * add_closing_space.
 */
#include "ui/common/dialog_layout.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "model/char_data.h"
#include "ui/announcer.h"
#include "ui/common/command_explanation.h"
#include "ui/theme.h"

namespace {

void style_explanation(QLabel* explanation) {
  explanation->setObjectName(QStringLiteral("Explanation"));
  explanation->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  explanation->setWordWrap(true);
}

}  // namespace

namespace dialog_layout {

QVBoxLayout* make_screen(QWidget* screen, const char* object_name) {
  screen->setObjectName(QString::fromLatin1(object_name));
  theme::paint_as_screen(screen);
  // Constructing the layout on the screen also installs it there. A widget holds one layout, so
  // this is called once per screen.
  auto* column = new QVBoxLayout(screen);
  column->setContentsMargins(theme::SPACING, theme::SPACING, theme::SPACING, theme::SPACING);
  column->setSpacing(theme::SPACING);
  return column;
}

QVBoxLayout* make_question_screen(QWidget* screen, const char* object_name, const QString& title,
                                  const QString& prompt) {
  QVBoxLayout* column = make_screen(screen, object_name);
  // This stretch and the one from add_closing_space share the spare height equally; without the
  // second, the content would sink to the bottom.
  column->addStretch();
  column->addWidget(make_title(title, screen));
  column->addWidget(make_prompt(prompt, screen));
  screen->setAccessibleName(title);
  screen->setAccessibleDescription(prompt);
  // A screen reader hears the question as the dialog comes up, without looking for it.
  Announcer::say_when_shown(screen);
  return column;
}

// Overwrites the accessible description, which make_question_screen sets to the prompt, so it has
// to be called after that function.
void concern_deck(QWidget* screen, const QString& deck_name) {
  const QString shown = QString::fromStdString(CharData::display_name(deck_name.toStdString()));
  screen->setAccessibleDescription(
      QCoreApplication::translate("DialogLayout", "For the %1 deck.").arg(shown));
}

void add_closing_space(QVBoxLayout* column) {
  column->addStretch();
}

QLabel* make_title(const QString& text, QWidget* parent) {
  auto* title = new QLabel(text, parent);
  title->setObjectName(QStringLiteral("Title"));
  title->setAlignment(Qt::AlignCenter);
  return title;
}

QLabel* make_prompt(const QString& text, QWidget* parent) {
  auto* prompt = new QLabel(text, parent);
  prompt->setObjectName(QStringLiteral("Prompt"));
  prompt->setAlignment(Qt::AlignCenter);
  prompt->setWordWrap(true);
  return prompt;
}

QLabel* make_explanation(const QString& text, QWidget* parent) {
  auto* explanation = new QLabel(text, parent);
  style_explanation(explanation);
  return explanation;
}

QGridLayout* make_cell_grid() {
  // The grid has no parent yet; it gets an owner when the caller adds it to a layout or sets it on
  // a widget.
  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(theme::SPACING);
  grid->setVerticalSpacing(ICON_SPACING);
  return grid;
}

// Each index takes two grid rows, the control above its explanation. Index 3 gives row 2 and
// column 1, with its line in row 3, so indices counted up from 0 fill the grid left to right
// without overlap.
void add_cell(QGridLayout* grid, int index, QWidget* control, const QString& explanation) {
  const int row = (index / 2) * 2;
  const int column = index % 2;
  grid->addWidget(control, row, column);
  // The line gets the same parent as the control, so the control should already have its parent
  // when it is passed in.
  auto* line = new CommandExplanation(explanation, control->parentWidget());
  style_explanation(line);
  grid->addWidget(line, row + 1, column);
  control->setAccessibleDescription(explanation);
}

QPushButton* make_button(const char* object_name, const QString& caption, QWidget* parent) {
  return theme::make_touch_button(QString::fromLatin1(object_name), caption, parent);
}

}  // namespace dialog_layout
