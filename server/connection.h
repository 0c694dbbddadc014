// Connections: accepting them into the 60 slots, reading their input,
// cutting and handing on complete lines, and ending them.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "foundation/connection_slot.h"
#include "server/globals.h"

// Bytes taken by one read of a slot's socket.
constexpr int kReadChunk = 499;
// While more than this waits in a slot's input, its socket is not read.
constexpr std::size_t kMaxPendingInput = 64 * 1024;

// The refusal a connection gets when all 60 slots are taken.
extern const char* const kNoRoomText;

// Accepts one waiting connection into the lowest free slot and greets it,
// or refuses it when every slot is taken.
void handle_new_connection();
// One read of the slot's socket, then the backspace rule and one line.
void deal_with_data(int slot);
// Sends as much of the slot's queue (foundation/send.h) as its socket takes
// now; a send that fails for good marks the output broken.
void FlushOutput(int slot);
void FlushAllOutput();
// The first backspace of the slot's input removes itself and the byte before.
void Backspace(int slot);
// Takes the first complete line of the slot's input, if any, and hands it to
// the handler of the slot's status.
void handle_line(int slot);
// The answer to the code-page menu.
void HandleInput_status_0(int slot, std::string line);
// Ends the slot's connection at once: EndConnection (the leaving
// announcement and the save for a character in the game, the whole character
// cleared), then the socket closed. For the loop's own ends (a client gone,
// output broken or stalled); handlers call EndConnection and leave the close to the loop.
void ExitPlayer(int slot);

// Appends received bytes to the slot's input, cutting over-long lines. Once
// the code-page menu is answered they pass the telnet decoder first, so the
// line cut, the backspace rule and the search for CR LF see decoded bytes.
void AppendInput(int slot, std::string_view data);

// The end of a loop step: closes every slot marked to be closed (what was
// queued for it is sent first), and ends every connection whose output is
// broken or stalled, as if its client had closed.
void CloseEndedConnections();
// At shutdown: flushes and closes every client socket (no announcement).
void CloseAllConnections();

// A descriptor kept in reserve: when the process runs out of descriptors it
// is given up for a moment so that a waiting connection can be accepted and
// closed instead of waking the loop again and again.
void OpenSpareDescriptor();
void CloseSpareDescriptor();
