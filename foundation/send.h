// Output to a connection. Everything a slot is sent is collected in its
// output queue and leaves in one send when the loop flushes (after every
// accept, read, handled line and tick), so that an answer and its prompt
// arrive together and a client that stops reading never blocks the game.
#pragma once

#include <cstddef>
#include <string>

// A queue beyond this size marks its slot broken.
constexpr std::size_t kMaxQueuedOutput = 1 << 20;

// Adds "\r\n" when `line_end` is set, converts the text to the slot's code
// page, renders or strips its colour codes, doubles every 0xFF byte (the
// telnet escape, whatever the code page) and queues it. A free slot, and one
// marked to be closed, is sent nothing. The queue lives in the slot's
// CONNECTION record (foundation/connection_slot.h).
void SendString(int slot, std::string text, bool line_end);
// A whole line: SendString(slot, text, true).
void SendMe(int slot, std::string text);
void SendPlayer(int slot, std::string text);

// Sends as much of the slot's queue as its socket takes now.
void FlushOutput(int slot);
void FlushAllOutput();
bool OutputPending(int slot);

// True when the slot's queue overflowed or a send failed for good; the loop
// then ends the connection like one that the client closed.
bool OutputBroken(int slot);
