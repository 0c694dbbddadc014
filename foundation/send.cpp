#include "foundation/send.h"

#include <algorithm>

#include "foundation/clock.h"
#include "foundation/codepage.h"
#include "foundation/connection_slot.h"
#include "foundation/player.h"

const char* const kOutputCutLine = "*** Слишком много текста: часть вывода пропущена. ***";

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

// A KOI8-R text as the slot's client receives it.
std::string OnWire(const Player& p, std::string text) {
  if (p.codepage == CODEPAGE_ALT)
    text = KOITOALT(text);
  else if (p.codepage == CODEPAGE_WIN)
    text = KOITOWIN(text);
  return DoubleTelnetIac(p.color == 1 ? DoColor(text) : DoParam(text));
}

void Queue(int slot, std::string text, bool prompt) {
  if (!ValidSlot(slot)) return;
  const Player& p = players[slot];
  if (p.socket == 0) return;
  Connection& c = connections[slot];
  // After its end nothing more reaches a slot, though its socket is open
  // until the loop closes it.
  if (c.output_broken || c.closing) return;
  text = OnWire(p, std::move(text));
  // Once cut, nothing but the prompt follows the cut line until the client
  // has caught up, even a text that would still fit.
  if (!c.output_cut && c.output.size() + text.size() <= kMaxQueuedOutput) {
    c.output += text;
    c.output_prompt_passed = false;
    return;
  }
  if (prompt) {
    if (c.output_prompt_passed) return;
    c.output += text;
    c.output_prompt_passed = true;
    return;
  }
  if (c.output_cut) return;
  // The player is told that part of the reply is missing; the client is
  // given time to catch up before it counts as gone.
  c.output_cut = true;
  c.output_full_since = MonotonicMillis();
  c.output += OnWire(p, std::string(kOutputCutLine) + "\r\n");
  c.output_prompt_passed = false;
}

}  // namespace

void SendString(int slot, std::string text, bool line_end) {
  if (line_end) text += "\r\n";
  Queue(slot, std::move(text), false);
}

void SendMe(int slot, std::string text) { SendString(slot, std::move(text), true); }

void SendPlayer(int slot, std::string text) { SendString(slot, std::move(text), true); }

void SendPrompt(int slot, std::string text) { Queue(slot, std::move(text) + "\r\n", true); }

bool OutputPending(int slot) { return ValidSlot(slot) && !connections[slot].output.empty(); }

void OutputTaken(int slot, std::size_t count) {
  if (!ValidSlot(slot) || count == 0) return;
  Connection& c = connections[slot];
  c.output.erase(0, std::min(count, c.output.size()));
  if (c.output.size() < kMaxQueuedOutput) {
    // The overflow is over: the next drop is told again.
    c.output_cut = false;
    c.output_prompt_passed = false;
  } else {
    c.output_full_since = MonotonicMillis();
  }
}

bool OutputStalled(int slot) {
  if (!ValidSlot(slot)) return false;
  const Connection& c = connections[slot];
  return c.output_cut && MonotonicMillis() - c.output_full_since >= kOutputStallMillis;
}
