// The one reset of the server's own globals, beside the world's.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <limits>

#include "foundation/player.h"
#include "server/globals.h"

namespace {

bool Open(int fd) { return fcntl(fd, F_GETFD) != -1 || errno != EBADF; }

// Every global the server keeps, dirtied, comes back to its start value; the
// descriptors it held are closed, and the world is reset with them.
TEST(ServerGlobals, ResetServerGivesEveryStartValueBackAndClosesWhatItHeld) {
  const int listening = dup(0);
  const int spare = dup(0);
  ASSERT_GE(listening, 0);
  ASSERT_GE(spare, 0);
  FD_SET(listening, &socks);
  FD_SET(spare, &write_socks);
  highsock = spare;
  last_tick_second = 100;
  server_socket = listening;
  server_failed = true;
  stop_signal = 1;
  stopped_by_signal = true;
  spare_fd = spare;
  last_accept_error_ms = 5;
  players[3].name_1 = "Олег";
  max_uid_objs = 40;

  ResetServer();

  EXPECT_FALSE(FD_ISSET(listening, &socks));
  EXPECT_FALSE(FD_ISSET(spare, &write_socks));
  EXPECT_EQ(highsock, 0);
  EXPECT_EQ(last_tick_second, std::numeric_limits<long long>::min());
  EXPECT_EQ(server_socket, -1);
  EXPECT_FALSE(server_failed);
  EXPECT_EQ(stop_signal, 0);
  EXPECT_FALSE(stopped_by_signal);
  EXPECT_EQ(spare_fd, -1);
  EXPECT_EQ(last_accept_error_ms, -1000000);
  EXPECT_FALSE(Open(listening));
  EXPECT_FALSE(Open(spare));
  EXPECT_EQ(players[3].name_1, "");
  EXPECT_EQ(max_uid_objs, 1);
}

}  // namespace
