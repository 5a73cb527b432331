#pragma once

#include <QAccessible>

// Teaches Qt's accessibility how to present one of the application's own kinds of element:
// `make` builds the interface of each widget whose class is `class_name`. Each such widget calls
// it as it is built, so the kind and its presentation stay together; calling it again changes
// nothing. Plain frames read as groups from the first call on.
void install_accessible_factory(const char* class_name,
                                QAccessibleInterface* (*make)(QObject* object));
