#include "foundation/send.h"

#include <sys/socket.h>
#include <sys/types.h>

#include <cerrno>

#include "foundation/codepage.h"
#include "foundation/connection_slot.h"
#include "foundation/player.h"

namespace {

// 0xFF is a letter in every code page (я, Ъ) and the telnet command byte to
// every telnet client: on the wire it goes doubled, which such a client reads
// as the one data byte.
std::string DoubleTelnetIac(std::string text) {
  if (text.find('\xFF') == std::string::npos) return text;
  std::string out;
  out.reserve(text.size() + 8);
  for (char ch : text) {
    out += ch;
    if (ch == '\xFF') out += ch;
  }
  return out;
}

}  // namespace

void SendString(int slot, std::string text, bool line_end) {
  if (!ValidSlot(slot)) return;
  Player& p = players[slot];
  if (p.socket == 0) return;
  CONNECTION& c = connections[slot];
  // After its end nothing more reaches a slot, though its socket is open
  // until the loop closes it.
  if (c.output_broken || c.closing) return;
  if (line_end) text += "\r\n";
  if (p.codepage == CODEPAGE_ALT)
    text = KOITOALT(text);
  else if (p.codepage == CODEPAGE_WIN)
    text = KOITOWIN(text);
  text = DoubleTelnetIac(p.color == 1 ? DoColor(text) : DoParam(text));
  if (c.output.size() + text.size() > kMaxQueuedOutput) {
    // The client has stopped reading: keep nothing more for it.
    c.output_broken = true;
    c.output.clear();
    return;
  }
  c.output += text;
}

void SendMe(int slot, std::string text) { SendString(slot, std::move(text), true); }

void SendPlayer(int slot, std::string text) { SendString(slot, std::move(text), true); }

void FlushOutput(int slot) {
  if (!ValidSlot(slot)) return;
  std::string& queue = connections[slot].output;
  int fd = players[slot].socket;
  if (fd == 0 || connections[slot].output_broken) return;
  std::size_t sent = 0;
  while (sent < queue.size()) {
    ssize_t n = send(fd, queue.data() + sent, queue.size() - sent, MSG_NOSIGNAL);
    if (n > 0) {
      sent += static_cast<std::size_t>(n);
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) break;
    connections[slot].output_broken = true;  // the peer is gone
    queue.clear();
    return;
  }
  queue.erase(0, sent);
}

void FlushAllOutput() {
  for (int slot = 0; slot < MAX_PLAYERS; ++slot)
    if (!connections[slot].output.empty()) FlushOutput(slot);
}

bool OutputPending(int slot) { return ValidSlot(slot) && !connections[slot].output.empty(); }

bool OutputBroken(int slot) { return ValidSlot(slot) && connections[slot].output_broken; }
