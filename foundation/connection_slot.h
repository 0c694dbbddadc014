// What the connection layer keeps of each slot beside Player's own
// connection fields (codepage, socket, status, step, input): one plain record
// per slot, reset in one place when a connection takes the slot and when it
// ends. The input road, the output queue and the login read and write it.
#pragma once

#include <cstddef>
#include <string>

#include "foundation/player.h"
#include "foundation/telnet.h"

// A line longer than this keeps this many bytes in the input; the rest of it,
// up to its CR LF, is dropped. Nothing kept from one line is ever longer.
constexpr std::size_t kMaxLineLength = 4096;

// A line being cut: its first kMaxLineLength bytes are in the input, the
// rest is dropped as it arrives until its CR LF.
struct LineCut {
  bool dropping = false;
  bool dropped_cr = false;  // the last dropped byte was a CR
};

// What the login remembers of this connection.
struct LoginState {
  int wrong_passwords = 0;
  std::string key;  // file key of the character loaded at login
};

struct Connection {
  // The input road.
  LineCut cut;
  TelnetState telnet;
  // One mark per byte of Player::input: 1 where the telnet decoder collapsed
  // a doubled 0xFF into that byte. Input put in by other means has none.
  std::string collapsed;
  // The line being handled, as it came (before conversion), with its marks
  // and the code page and status it was taken in; for OldFormOfLine.
  bool line_taken = false;
  std::string line;
  std::string line_collapsed;
  int line_codepage = 0;
  int line_status = 0;

  // The output queue (foundation/send.h) and its marks.
  std::string output;
  bool output_broken = false;  // a send failed for good
  // A text was dropped (and the cut line queued) since the queue was last
  // below the limit.
  bool output_cut = false;
  // The queue ends with a prompt let through past the limit.
  bool output_prompt_passed = false;
  // While cut: the loop's time of the drop, or of the last byte taken since.
  long long output_full_since = 0;

  LoginState login;

  // Set by a handler that ends the connection: from then on nothing is
  // handled or queued for the slot, and the loop closes its socket at the end
  // of the step, once what was queued before is out.
  bool closing = false;
};

extern Connection connections[MAX_PLAYERS];

// The one place where a slot's connection state starts afresh: its record
// and its waiting input (Player::input).
void ResetConnection(int slot);

// True while the slot is marked to be closed.
bool SlotClosing(int slot);
