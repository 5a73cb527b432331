#pragma once

class QAbstractButton;
class QWidget;

// On a keyboard, Escape presses the screen's No or Cancel button and Enter its Yes or Done
// button, while that screen is the one shown. Either button may be null when the screen has
// none.
void bind_dialog_keys(QWidget* screen, QAbstractButton* cancel_button,
                      QAbstractButton* confirm_button);
