#pragma once

#include <QString>

class QPushButton;
class QWidget;

// A push button a finger can hit, carrying its element name. Buttons take no keyboard focus:
// the screens are driven by touch and mouse only.
QPushButton* make_touch_button(const QString& name, const QString& caption, QWidget* parent);
