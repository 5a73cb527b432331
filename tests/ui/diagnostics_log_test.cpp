#include <QLoggingCategory>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include "platform/diagnostics.h"
#include "ui/diagnostics_log.h"

namespace {

QStringList* captured = nullptr;

void capture(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (captured != nullptr && type == QtInfoMsg) {
    captured->append(QString::fromLatin1(context.category) + ": " + message);
  }
}

// The diagnostics of the layers without Qt reach the application's category, which stays
// silent until asked, so a plain run prints nothing new.
TEST(DiagnosticsLogTest, NotesReachTheCategoryOnlyWhenAskedFor) {
  QStringList lines;
  captured = &lines;
  const QtMessageHandler previous = qInstallMessageHandler(capture);
  route_diagnostics_to_log();

  platform::Diagnostics::note("quiet by default");
  QLoggingCategory::setFilterRules(QStringLiteral("brevask.info=true"));
  platform::Diagnostics::note("images: complete in /somewhere");
  QLoggingCategory::setFilterRules(QString());

  platform::Diagnostics::set_listener({});
  qInstallMessageHandler(previous);
  captured = nullptr;
  EXPECT_EQ(lines, QStringList{QStringLiteral("brevask: images: complete in /somewhere")});
}

}  // namespace
