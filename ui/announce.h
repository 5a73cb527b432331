#pragma once

class QWidget;

// Tells assistive tools that a line the player must hear has just changed, as an alert.
void announce(QWidget* line);
