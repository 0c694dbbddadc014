// Shared set-up of the server-core unit tests: a temporary working directory
// (so the log can be read), fresh slots, and socket pairs standing in for
// client connections.
#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "foundation/player.h"
#include "foundation/send.h"
#include "server/connection.h"

class ServerFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    old_dir_ = std::filesystem::current_path();
    char tmpl[] = "/tmp/velmora-unit-XXXXXX";
    dir_ = mkdtemp(tmpl);
    std::filesystem::create_directories(dir_ + "/data/logs");
    std::filesystem::current_path(dir_);
    for (int slot = 0; slot < MAX_PLAYERS; ++slot) {
      players[slot] = Player();
      ResetConnection(slot);
      client_[slot] = -1;
    }
    world = World();
  }

  void TearDown() override {
    for (int slot = 0; slot < MAX_PLAYERS; ++slot) {
      if (players[slot].socket != 0) close(players[slot].socket);
      players[slot] = Player();
      ResetConnection(slot);
      if (client_[slot] >= 0) close(client_[slot]);
    }
    std::filesystem::current_path(old_dir_);
    std::filesystem::remove_all(dir_);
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

  std::string Log() {
    std::ifstream in("data/logs/game.log", std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }

  int client_[MAX_PLAYERS];
  std::string dir_;
  std::filesystem::path old_dir_;
};
