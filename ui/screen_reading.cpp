#include "ui/screen_reading.h"

#include <QAccessible>
#include <QStringList>
#include <QWidget>

namespace {

bool is_control(QAccessible::Role role) {
  switch (role) {
    case QAccessible::Button:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ComboBox:
    case QAccessible::SpinBox:
    case QAccessible::Slider:
    case QAccessible::EditableText:
    case QAccessible::PageTab:
    case QAccessible::Link:
    case QAccessible::ButtonMenu:
    case QAccessible::ButtonDropDown:
    case QAccessible::ScrollBar:
    case QAccessible::Notification:
      return true;
    default:
      return false;
  }
}

// Each text a sentence of its own, so a caption without a full stop does not run into the
// next one.
void add_once(QStringList& said, const QString& text) {
  QString sentence = text.simplified();
  if (sentence.isEmpty()) return;
  if (!QStringLiteral(".?!:").contains(sentence.back())) sentence += QLatin1Char('.');
  if (!said.contains(sentence)) said.append(sentence);
}

// An element with a name of its own stands for what it holds (a card for its images).
void read_texts(QAccessibleInterface* element, QStringList& said) {
  for (int i = 0; i < element->childCount(); ++i) {
    QAccessibleInterface* child = element->child(i);
    if (child == nullptr || child->state().invisible || is_control(child->role())) continue;
    const QString name = child->text(QAccessible::Name);
    const bool speaks = child->role() == QAccessible::StaticText ||
                        (child->childCount() == 0 && !name.isEmpty()) ||
                        child->role() == QAccessible::Graphic;
    if (speaks) {
      add_once(said, name);
    } else {
      read_texts(child, said);
    }
  }
}

}  // namespace

QString screen_reading(QWidget* screen) {
  QAccessibleInterface* root = QAccessible::queryAccessibleInterface(screen);
  if (root == nullptr) return QString();
  QStringList said;
  add_once(said, root->text(QAccessible::Name));
  add_once(said, root->text(QAccessible::Description));
  read_texts(root, said);
  return said.join(QLatin1Char(' '));
}
