// Start-up, the select loop with its one-second tick, and shutdown. The loop
// keeps the sockets and the time; what a tick does is the heartbeat's
// (mechanics/heartbeat.h).
#pragma once

#include <sys/select.h>

#include <cstddef>
#include <string>

#include "server/globals.h"

// Start-up: settings, world files, listening socket, world clocks. False
// when the server cannot start.
bool StartServer();
// Waits, as select does, until a descriptor of the sets is ready or
// `wait_millis` have passed; returns select's count. Tests pass a fake one.
using WaitForSockets = int (*)(fd_set* readable, fd_set* writable, long long wait_millis);
// The real wait: select over the sockets, the only place where the stop
// signals are taken.
int SelectSockets(fd_set* readable, fd_set* writable, long long wait_millis);
// How a run of the loop ended.
enum LoopEnd {
  kEndReboot = 0,      // the reboot counter reached 0: the countdown, "reboot now"
  kEndStopSignal = 1,  // SIGTERM or SIGINT: the game saved, no restart
  kEndFailed = 2,      // a fatal accept or select error, or a failed allocation
};
// Held through the loop and freed when an allocation fails, so that the final
// save, which allocates too, finds memory. One character's save needs up to
// three times the bytes of his object file while its text grows: 3 MB for
// 3000 things of the world's usual size. This covers some 6000 of them.
inline constexpr std::size_t kMemoryReserve = std::size_t{8} << 20;
// Runs passes while the reboot counter is not 0. A failed run saves every
// character in the game and the calendar before it ends, each on its own; so
// does a failed allocation in a step, which is logged first and gets the
// memory reserve for this save.
LoopEnd MainLoop(WaitForSockets wait_for_sockets = SelectSockets);
// One pass of the loop: the stop signal, the wait for the sockets, then
// ServePass. False when the loop is to end.
bool LoopPass(WaitForSockets wait_for_sockets);
// After the loop: every socket closed, then the restart command when the
// settings ask for it and the run ended with the reboot counter.
void ShutdownServer(bool run_restart_command);

// Rebuilds the select sets from the slots.
void build_select_list();
// How long select may wait at the monotonic time `now_millis`: until the
// next whole second after the last tick's, at most a second, 0 when that
// second has already begun.
long long MillisToNextTick(long long now_millis);
// One pass after select: `readable` the descriptors ready for reading, `now`
// the monotonic second read after select returned. A tick with one
// waiting line per slot when `now` is later than the last tick's second,
// otherwise one accept and one read per ready socket.
void ServePass(const fd_set& readable, long long now);
// Accepts a waiting connection and reads every ready slot (sets in `socks`).
void read_socks();
// The end of every step of the loop: queued output leaves, then the slots
// marked to be closed are closed and connections whose output broke or
// stalled are ended.
void FinishLoopStep();

// Debugging aid: the text, "=>", then each byte (ASCII letters and digits
// as they are, others as "(%02X)").
void Show(std::string text);
