// Shared set-up of the server-core unit tests: the one reset, a temporary
// working directory (so the log can be read), and socket pairs standing in
// for client connections.
#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>

#include "foundation/player.h"
#include "foundation/send.h"
#include "server/connection.h"
#include "support/fresh_test.h"
#include "support/read_file.h"
#include "support/work_dir.h"

class ServerFixture : public test_support::FreshTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(work_.Enter("velmora-unit", {"data/logs"}));
    for (int slot = 0; slot < MAX_PLAYERS; ++slot) client_[slot] = -1;
  }

  // The sockets are the test's: the reset after it only forgets them.
  void TearDown() override {
    for (int slot = 0; slot < MAX_PLAYERS; ++slot) {
      if (players[slot].socket != 0) close(players[slot].socket);
      if (client_[slot] >= 0) close(client_[slot]);
    }
    work_.Leave();
  }

  // Puts a connection into `slot`: the server end becomes the slot's socket,
  // the client end is kept for the test.
  int Connect(int slot, int status = STATUS_CODEPAGE) {
    int pair[2];
    EXPECT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, pair), 0);
    fcntl(pair[0], F_SETFL, O_NONBLOCK);
    fcntl(pair[1], F_SETFL, O_NONBLOCK);
    players[slot].socket = pair[0];
    players[slot].status = status;
    client_[slot] = pair[1];
    return pair[1];
  }

  // A playing character in `slot`.
  void Play(int slot, const std::string& name, int area = 1, int room = 1) {
    Connect(slot, STATUS_PLAYING);
    players[slot].name_1 = name;
    players[slot].area = area;
    players[slot].room = room;
  }

  // What the client of `slot` has received so far (after the queue is flushed).
  std::string Received(int slot) {
    FlushOutput(slot);
    std::string out;
    char buf[65536];
    ssize_t n;
    while ((n = recv(client_[slot], buf, sizeof buf, MSG_DONTWAIT)) > 0) out.append(buf, n);
    return out;
  }

  void ClientSend(int slot, const std::string& bytes) {
    ASSERT_EQ(send(client_[slot], bytes.data(), bytes.size(), MSG_NOSIGNAL),
              static_cast<ssize_t>(bytes.size()));
  }

  // True when the server closed the connection of the client end of `slot`.
  bool ClientSeesClose(int slot) {
    char buf[65536];
    ssize_t n;
    while ((n = recv(client_[slot], buf, sizeof buf, MSG_DONTWAIT)) > 0) {
    }
    return n == 0;
  }

  static std::string Log() { return test_support::ReadFile("data/logs/game.log"); }

  int client_[MAX_PLAYERS];
  test_support::WorkDir work_;
};
