#pragma once

#include <QString>

class QWidget;

// A screen in words as a screen reader would say it on opening: its name and description, then
// the texts it shows (labels, cards in words), in the order of the tree, each once; controls
// are left out, since the focus says the one it lands on.
QString screen_reading(QWidget* screen);
