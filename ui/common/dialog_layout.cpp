#include "ui/common/dialog_layout.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/announcer.h"
#include "ui/theme.h"

namespace dialog_layout {

QVBoxLayout* make_screen(QWidget* screen, const char* object_name) {
  screen->setObjectName(QString::fromLatin1(object_name));
  theme::paint_as_screen(screen);
  auto* column = new QVBoxLayout(screen);
  column->setContentsMargins(theme::SPACING, theme::SPACING, theme::SPACING, theme::SPACING);
  column->setSpacing(theme::SPACING);
  return column;
}

QVBoxLayout* make_question_screen(QWidget* screen, const char* object_name, const QString& title,
                                  const QString& prompt) {
  QVBoxLayout* column = make_screen(screen, object_name);
  column->addStretch();
  column->addWidget(make_title(title, screen));
  column->addWidget(make_prompt(prompt, screen));
  screen->setAccessibleName(title);
  screen->setAccessibleDescription(prompt);
  // A screen reader hears the question as the dialog comes up, without looking for it.
  Announcer::say_when_shown(screen, title + QLatin1Char(' ') + prompt);
  return column;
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
  explanation->setObjectName(QStringLiteral("Explanation"));
  explanation->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  explanation->setWordWrap(true);
  return explanation;
}

QGridLayout* make_cell_grid() {
  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(theme::SPACING);
  grid->setVerticalSpacing(ICON_SPACING);
  return grid;
}

void add_cell(QGridLayout* grid, int index, QWidget* control, const QString& explanation) {
  const int row = (index / 2) * 2;
  const int column = index % 2;
  grid->addWidget(control, row, column);
  grid->addWidget(make_explanation(explanation, control->parentWidget()), row + 1, column);
}

QPushButton* make_button(const char* object_name, const QString& caption, QWidget* parent) {
  return theme::make_touch_button(QString::fromLatin1(object_name), caption, parent);
}

}  // namespace dialog_layout
