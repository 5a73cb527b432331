#include "app/single_instance.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QSignalSpy>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/local_socket.h"
#include "tests/support/temp_data_dir.h"

namespace {

using platform::LocalSocket;

constexpr int DEADLINE_MILLISECONDS = 10000;

class SingleInstanceTest : public DataDirTest {
 protected:
  void SetUp() override { ASSERT_EQ(instance_.claim(false), SingleInstance::Claim::OURS); }

  // Says `pieces` to the window as a caller would, one at a time with the window's event loop
  // between them, and closes its end after them when `then_close`; what the window answered
  // before it closed the connection.
  std::string call(const std::vector<std::string>& pieces, bool then_close = false) {
    std::optional<LocalSocket> caller = LocalSocket::connect_to(
        QFile::encodeName(SingleInstance::server_name(data_dir_.path())).toStdString());
    EXPECT_TRUE(caller->valid());
    for (const std::string& piece : pieces) {
      EXPECT_TRUE(caller->send_all(piece, DEADLINE_MILLISECONDS));
      QCoreApplication::processEvents();
    }
    if (then_close) {
      caller.reset();
      return {};
    }
    std::string answer;
    const QDeadlineTimer deadline(DEADLINE_MILLISECONDS);
    while (!deadline.hasExpired() && caller->read_arrived(answer))
      QCoreApplication::processEvents();
    EXPECT_FALSE(deadline.hasExpired()) << "the window kept the connection open";
    return answer;
  }

  SingleInstance instance_{data_dir_.path()};
  QSignalSpy raised_{&instance_, &SingleInstance::raise_requested};
};

TEST_F(SingleInstanceTest, ComesForwardOnlyForAWholeRequest) {
  struct Case {
    const char* what;
    std::vector<std::string> pieces;
    const char* answer;
    int raises;
  };
  const std::vector<Case> cases = {
      {"the request", {"raise\n"}, "raised\n", 1},
      {"the request in pieces", {"ra", "ise", "\n"}, "raised\n", 1},
      {"other words", {"hello\n"}, "", 0},
      {"the request and more on its line", {"raise please\n"}, "", 0},
      {"a line that never ends", {std::string(200, 'x')}, "", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    raised_.clear();
    EXPECT_EQ(call(c.pieces), c.answer);
    EXPECT_EQ(raised_.count(), c.raises);
  }
}

// The hang-up is there before the next caller connects, so the window hears it first.
TEST_F(SingleInstanceTest, ACallerThatHangsUpMidRequestRaisesNothingAndTheNextIsHeard) {
  call({"rais"}, true);
  EXPECT_EQ(call({"raise\n"}), "raised\n");
  EXPECT_EQ(raised_.count(), 1);
}

}  // namespace
