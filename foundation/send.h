// Output to a connection. Everything a slot is sent is collected in its
// output queue and leaves in one send when the loop flushes it (after every
// accept, read, handled line and tick; the flush is the server's, beside the
// read), so that an answer and its prompt arrive together and a client that
// stops reading never blocks the game.
#pragma once

#include <cstddef>
#include <string>

// A text that would take a queue past this size is dropped whole (nothing is
// ever cut inside a doubled 0xFF or a colour sequence), and so is every later
// one, the prompt aside, until the client's taking brings the queue below the
// limit again: one overflow.
constexpr std::size_t kMaxQueuedOutput = 1 << 20;
// A connection whose queue is full and whose client takes no byte for this
// long (on the loop's clock) has stopped reading: the loop ends it.
constexpr long long kOutputStallMillis = 60 * 1000;
// Queued past the limit, with its line end, at the first drop of an
// overflow, and once until the queue falls below the limit again.
extern const char* const kOutputCutLine;

// Adds "\r\n" when `line_end` is set, converts the text to the slot's code
// page, renders or strips its colour codes, doubles every 0xFF byte (the
// telnet escape, whatever the code page) and queues it. A free slot, and one
// marked to be closed, is sent nothing. The queue lives in the slot's
// Connection record (foundation/connection_slot.h).
void SendString(int slot, std::string text, bool line_end);
// A whole line: SendString(slot, text, true).
void SendMe(int slot, std::string text);
void SendPlayer(int slot, std::string text);
// The prompt that ends a reply: queued as SendString(slot, text, true), but
// let through past the limit, so that a cut reply still ends with it. Once
// the queue ends with a prompt let through so, a further one is dropped.
void SendPrompt(int slot, std::string text);

bool OutputPending(int slot);
// The socket has taken the first `count` bytes of the slot's queue.
void OutputTaken(int slot, std::size_t count);

// True when the slot's queue has dropped a text and its client has taken no
// byte for kOutputStallMillis since; the loop then ends the connection like
// one that the client closed.
bool OutputStalled(int slot);
