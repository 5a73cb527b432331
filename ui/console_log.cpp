/*
 * Hands each line to the installed sink, or prints it to standard output as UTF-8.
 */
#include "ui/console_log.h"

#include <cstdio>
#include <utility>

namespace {

ConsoleLog::Sink& sink() {
  // Built on first use, so no static initialisation order matters.
  static ConsoleLog::Sink current;
  return current;
}

}  // namespace

void ConsoleLog::write_line(const QString& line) {
  if (sink()) {
    sink()(line);
    return;
  }
  const QByteArray text = line.toUtf8();
  std::fwrite(text.constData(), 1, static_cast<std::size_t>(text.size()), stdout);
  std::fputc('\n', stdout);
  std::fflush(stdout);
}

void ConsoleLog::set_sink(Sink sink_in) {
  sink() = std::move(sink_in);
}
