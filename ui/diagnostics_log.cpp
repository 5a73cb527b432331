/*
 * Forwards platform diagnostics to the Qt logging category as info messages.
 */
#include "ui/diagnostics_log.h"

#include <QString>

#include "platform/diagnostics.h"

Q_LOGGING_CATEGORY(brevask_log, "brevask", QtWarningMsg)

void route_diagnostics_to_log() {
  platform::Diagnostics::set_listener([](std::string_view message) {
    // A string_view may lack a terminating null, so its size goes along.
    qCInfo(brevask_log).noquote() << QString::fromUtf8(message.data(),
                                                       static_cast<qsizetype>(message.size()));
  });
}
