#include "foundation/send.h"

#include <sys/socket.h>
#include <sys/types.h>

#include <cerrno>

#include "foundation/codepage.h"
#include "foundation/player.h"

namespace {

struct SlotOutput {
  std::string queue;
  bool broken = false;
};

SlotOutput outputs[MAX_PLAYERS];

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
  SlotOutput& out = outputs[slot];
  if (out.broken) return;
  if (line_end) text += "\r\n";
  if (p.codepage == CODEPAGE_ALT)
    text = KOITOALT(text);
  else if (p.codepage == CODEPAGE_WIN)
    text = KOITOWIN(text);
  text = DoubleTelnetIac(p.color == 1 ? DoColor(text) : DoParam(text));
  if (out.queue.size() + text.size() > kMaxQueuedOutput) {
    // The client has stopped reading: keep nothing more for it.
    out.broken = true;
    out.queue.clear();
    return;
  }
  out.queue += text;
}

void SendMe(int slot, std::string text) { SendString(slot, std::move(text), true); }

void SendPlayer(int slot, std::string text) { SendString(slot, std::move(text), true); }

void FlushOutput(int slot) {
  if (!ValidSlot(slot)) return;
  SlotOutput& out = outputs[slot];
  int fd = players[slot].socket;
  if (fd == 0 || out.broken) return;
  std::size_t sent = 0;
  while (sent < out.queue.size()) {
    ssize_t n = send(fd, out.queue.data() + sent, out.queue.size() - sent, MSG_NOSIGNAL);
    if (n > 0) {
      sent += static_cast<std::size_t>(n);
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) break;
    out.broken = true;  // the peer is gone
    out.queue.clear();
    return;
  }
  out.queue.erase(0, sent);
}

void FlushAllOutput() {
  for (int slot = 0; slot < MAX_PLAYERS; ++slot)
    if (!outputs[slot].queue.empty()) FlushOutput(slot);
}

bool OutputPending(int slot) { return ValidSlot(slot) && !outputs[slot].queue.empty(); }

bool OutputBroken(int slot) { return ValidSlot(slot) && outputs[slot].broken; }

void ForgetOutput(int slot) {
  if (!ValidSlot(slot)) return;
  outputs[slot].queue.clear();
  outputs[slot].queue.shrink_to_fit();
  outputs[slot].broken = false;
}
