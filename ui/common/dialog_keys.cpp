#include "ui/common/dialog_keys.h"

#include <QAbstractButton>
#include <QKeySequence>
#include <QList>
#include <QShortcut>

namespace {

// A window-wide shortcut owned by the screen fires only while the screen is visible, so the
// hidden screens never answer a key meant for the one shown.
void press_on_keys(QWidget* screen, const QList<QKeySequence>& keys, QAbstractButton* button) {
  if (button == nullptr) return;
  auto* shortcut = new QShortcut(screen);
  shortcut->setKeys(keys);
  shortcut->setContext(Qt::WindowShortcut);
  shortcut->setAutoRepeat(false);
  QObject::connect(shortcut, &QShortcut::activated, button, &QAbstractButton::click);
}

}  // namespace

void bind_dialog_keys(QWidget* screen, QAbstractButton* cancel_button,
                      QAbstractButton* confirm_button) {
  press_on_keys(screen, {QKeySequence(Qt::Key_Escape)}, cancel_button);
  press_on_keys(screen, {QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)},
                confirm_button);
}
