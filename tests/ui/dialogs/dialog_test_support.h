#pragma once

#include <QMetaMethod>
#include <QSignalSpy>
#include <QStringList>
#include <memory>
#include <utility>
#include <vector>

#include "platform/random.h"
#include "ui/console_log.h"

// Collects the exercise driver's console lines for one test instead of printing them.
class ConsoleCapture {
 public:
  ConsoleCapture() {
    ConsoleLog::set_sink([this](const QString& line) { lines.append(line); });
  }
  ~ConsoleCapture() { ConsoleLog::set_sink({}); }
  ConsoleCapture(const ConsoleCapture&) = delete;
  ConsoleCapture& operator=(const ConsoleCapture&) = delete;

  QStringList lines;
};

// Watches every event a screen declares itself, so a test can tell that one press raised
// exactly one event and nothing else.
class EventRecorder {
 public:
  explicit EventRecorder(const QObject* screen) {
    const QMetaObject* meta = screen->metaObject();
    for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
      const QMetaMethod method = meta->method(i);
      if (method.methodType() != QMetaMethod::Signal) continue;
      spies_.emplace_back(QString::fromLatin1(method.name()),
                          std::make_unique<QSignalSpy>(screen, method));
    }
  }

  // The names of the events raised so far, each as often as it was raised.
  QStringList raised() const {
    QStringList names;
    for (const auto& [name, spy] : spies_) {
      for (qsizetype i = 0; i < spy->count(); ++i) names.append(name);
    }
    return names;
  }

  // The arguments of the only time the named event was raised.
  QList<QVariant> arguments_of(const QString& name) const {
    for (const auto& [spy_name, spy] : spies_) {
      if (spy_name == name && spy->count() == 1) return spy->at(0);
    }
    return {};
  }

 private:
  std::vector<std::pair<QString, std::unique_ptr<QSignalSpy>>> spies_;
};

// Answers one scripted value and remembers the range it was asked for, so a test sees both
// the choice a screen made and the range it drew from.
class RangeRandom : public platform::Random {
 public:
  explicit RangeRandom(int value) : value_(value) {}

  int uniform(int low, int high) override {
    ++calls;
    asked_low = low;
    asked_high = high;
    return value_;
  }

  int calls = 0;
  int asked_low = 0;
  int asked_high = 0;

 private:
  int value_;
};
