/*
 * Plays both ends of a local socket in one thread: a server listens at a path, a client connects,
 * and accept_next hands the server its end of the connection. Lines then travel both ways, either
 * read whole within a time limit or gathered piece by piece. The remaining tests cover closed
 * ends, leftover socket files, access rights and unusable paths.
 */
#include "platform/local_socket.h"

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "tests/support/temp_data_dir.h"

namespace {

using platform::LocalSocket;

class LocalSocketTest : public DataDirTest {
 protected:
  std::filesystem::path path_ = data_dir_.file("socket");
};

TEST_F(LocalSocketTest, CarriesALineEachWayAndNeverWaitsForACaller) {
  const LocalSocket server = LocalSocket::listen_at(path_);
  ASSERT_TRUE(server.valid());
  // With no caller waiting, this returns an invalid socket at once; if it blocked, the single
  // thread would never get to connect.
  EXPECT_FALSE(server.accept_next().valid());
  // The system queues the connection until it is accepted, so connecting first and accepting later
  // works without a second thread.
  const LocalSocket client = LocalSocket::connect_to(path_);
  ASSERT_TRUE(client.valid());
  ASSERT_TRUE(client.send_all("raise\n", 1000));
  const LocalSocket caller = server.accept_next();
  ASSERT_TRUE(caller.valid());
  EXPECT_EQ(caller.read_line(1000), "raise\n");
  // The line is split over two sends, and the second carries the start of another. read_line has
  // to join "rai" and "sed" and stop after the newline, leaving "more" out.
  ASSERT_TRUE(caller.send_all("rai", 1000));
  ASSERT_TRUE(caller.send_all("sed\nmore", 1000));
  EXPECT_EQ(client.read_line(1000), "raised\n");
  EXPECT_FALSE(server.accept_next().valid());
}

TEST_F(LocalSocketTest, GathersWhatArrivedUntilTheOtherEndCloses) {
  const LocalSocket server = LocalSocket::listen_at(path_);
  // Held in an optional so that the test can close this end midway by destroying it.
  std::optional<LocalSocket> client = LocalSocket::connect_to(path_);
  const LocalSocket caller = server.accept_next();
  ASSERT_TRUE(caller.valid());
  std::string heard;
  // True means that the other end is still open, even when nothing has arrived.
  EXPECT_TRUE(caller.read_arrived(heard));
  EXPECT_EQ(heard, "");
  ASSERT_TRUE(client->send_all("rai", 1000));
  EXPECT_TRUE(caller.read_arrived(heard));
  EXPECT_EQ(heard, "rai");
  ASSERT_TRUE(client->send_all("se", 1000));
  client.reset();
  // The last bytes and the close are seen in one call: "se" is added to the "rai" already in
  // heard, and false reports the end.
  EXPECT_FALSE(caller.read_arrived(heard));
  EXPECT_EQ(heard, "raise");
  // A line cut short by the close is no line; a send to a closed end fails (and raises no
  // SIGPIPE, which would end the test program).
  EXPECT_EQ(caller.read_line(1000), std::nullopt);
  EXPECT_FALSE(caller.send_all(std::string(1 << 20, 'x'), 1000));
}

TEST_F(LocalSocketTest, ALineThatDoesNotComeInTimeIsNone) {
  const LocalSocket server = LocalSocket::listen_at(path_);
  const LocalSocket client = LocalSocket::connect_to(path_);
  const LocalSocket caller = server.accept_next();
  ASSERT_TRUE(client.send_all("no end", 1000));
  // A limit of 0 allows no waiting, and text without a newline does not count as a line.
  EXPECT_EQ(caller.read_line(0), std::nullopt);
}

TEST_F(LocalSocketTest, ReplacesALeftSocketAndLetsOnlyThisUserIn) {
  { const LocalSocket gone = LocalSocket::listen_at(path_); }
  // Closing the server leaves its file behind. Nobody answers there, and binding to an existing
  // path fails on Unix, so listen_at has to clear the file first.
  ASSERT_TRUE(std::filesystem::exists(path_));
  EXPECT_FALSE(LocalSocket::connect_to(path_).valid());
  const LocalSocket server = LocalSocket::listen_at(path_);
  ASSERT_TRUE(server.valid());
  EXPECT_TRUE(LocalSocket::connect_to(path_).valid());
  struct stat status {};
  ASSERT_EQ(::stat(path_.c_str(), &status), 0);
  // The mask strips the file type and leaves the permission bits: read and write for the owner,
  // nothing for others.
  EXPECT_EQ(status.st_mode & 0777, 0600u);
}

TEST_F(LocalSocketTest, RefusesPlacesItCannotUse) {
  // The name alone has 120 characters, more than the roughly 100 bytes that a Unix socket address
  // can hold.
  const std::filesystem::path too_long = data_dir_.file(std::string(120, 'x'));
  // The parent becomes a regular file below, so no path under it can exist.
  const std::filesystem::path not_a_folder = data_dir_.file("file") / "socket";
  std::ofstream(data_dir_.file("file")) << "x";
  for (const std::filesystem::path& place : {too_long, not_a_folder, std::filesystem::path()}) {
    SCOPED_TRACE(place.string());
    EXPECT_FALSE(LocalSocket::listen_at(place).valid());
    EXPECT_FALSE(LocalSocket::connect_to(place).valid());
  }
  EXPECT_FALSE(LocalSocket::connect_to(path_).valid());
}

}  // namespace
