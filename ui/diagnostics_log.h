#pragma once

#include <QLoggingCategory>

// The one logging category of the application's own diagnostics ("brevask"). Its messages are
// informational and off unless asked for, so the console shows what it always showed:
// QT_LOGGING_RULES="brevask.info=true" turns them on.
Q_DECLARE_LOGGING_CATEGORY(brevask_log)

// Sends the diagnostics of the layers without Qt (platform::Diagnostics) into the category.
void route_diagnostics_to_log();
