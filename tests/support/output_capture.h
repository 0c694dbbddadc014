// Test helper for the views: a slot whose socket is one end of a socket pair,
// so that what the server queues for it can be flushed and read back.
#pragma once

#include <sys/socket.h>
#include <unistd.h>

#include <string>

#include "foundation/codepage.h"
#include "foundation/connection_slot.h"
#include "foundation/player.h"
#include "foundation/send.h"
#include "server/connection.h"

namespace test_views {

// A playing, registered KOI8-R slot with colours on; the queue is read as
// the client would receive it.
class CapturedSlot {
 public:
  explicit CapturedSlot(int slot) : slot_(slot) {
    socketpair(AF_UNIX, SOCK_STREAM, 0, fds_);
    Player& p = players[slot_];
    p = Player();
    p.socket = fds_[0];
    p.status = STATUS_PLAYING;
    p.reg = 1;
    p.codepage = 1;
    p.color = 1;
  }
  ~CapturedSlot() {
    ResetConnection(slot_);
    players[slot_] = Player();
    close(fds_[0]);
    close(fds_[1]);
  }
  CapturedSlot(const CapturedSlot&) = delete;
  CapturedSlot& operator=(const CapturedSlot&) = delete;

  // Everything sent to the slot since the last call.
  std::string Take() {
    FlushOutput(slot_);
    std::string got;
    char buf[4096];
    for (;;) {
      ssize_t n = recv(fds_[1], buf, sizeof buf, MSG_DONTWAIT);
      if (n <= 0) break;
      got.append(buf, static_cast<std::size_t>(n));
    }
    return got;
  }

  Player& player() { return players[slot_]; }

 private:
  int slot_;
  int fds_[2] = {-1, -1};
};

// The bytes a colour client receives for lines written with colour codes.
inline std::string Colored(const std::string& text) { return DoColor(text); }

}  // namespace test_views
