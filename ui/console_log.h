#pragma once

#include <QString>
#include <functional>

// The console log of the random exercise driver, the only code that writes to the console.
// Tests capture the lines instead of printing them.
class ConsoleLog {
 public:
  using Sink = std::function<void(const QString& line)>;

  static void write_line(const QString& line);
  // Replaces where lines go; an empty sink restores standard output.
  static void set_sink(Sink sink);
  // Booleans are written as these words.
  static QString word(bool value) {
    return value ? QStringLiteral("true") : QStringLiteral("false");
  }
};
