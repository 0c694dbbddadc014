#include "server/loop.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <new>

#include "foundation/clock.h"
#include "foundation/connection_slot.h"
#include "foundation/log.h"
#include "foundation/player.h"
#include "foundation/random.h"
#include "mechanics/calendar.h"
#include "mechanics/heartbeat.h"
#include "server/config.h"
#include "server/connection.h"
#include "store/area_file.h"
#include "store/calendar_file.h"
#include "store/game_save.h"
#include "store/tables.h"
#include "store/world_files.h"

namespace {

const int kListenBacklog = 60;
const long long kMillisPerSecond = 1000;

// The signal mask of the process before the stop signals were blocked:
// select runs with it, and so does the restart command.
sigset_t open_mask;

char* memory_reserve = nullptr;

extern "C" void OnStopSignal(int) { stop_signal = 1; }

// A socket can then never be descriptor 0, the mark of a free slot.
void OpenStandardDescriptors() {
  for (int fd = 0; fd <= 2; ++fd)
    if (fcntl(fd, F_GETFD) == -1 && errno == EBADF) open("/dev/null", O_RDWR);
}

// SIGTERM and SIGINT save the game and stop it; they are only taken while
// select waits, so that no handler ever runs inside a game step.
void InstallSignals() {
  std::signal(SIGPIPE, SIG_IGN);
  // Past a file-size limit a write must fail (and the save with it) rather
  // than end the whole game.
  std::signal(SIGXFSZ, SIG_IGN);
  struct sigaction action {};
  action.sa_handler = OnStopSignal;
  sigemptyset(&action.sa_mask);
  sigaction(SIGTERM, &action, nullptr);
  sigaction(SIGINT, &action, nullptr);
  sigset_t stops;
  sigemptyset(&stops);
  sigaddset(&stops, SIGTERM);
  sigaddset(&stops, SIGINT);
  sigprocmask(SIG_BLOCK, &stops, &open_mask);
}

void Fail(const char* call) {
  std::perror(call);
  TypeString(call, false);
}

bool OpenListeningSocket() {
  TypeString("Open sockets\n", true);
  server_socket = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (server_socket < 0) {
    Fail("socket");
    return false;
  }
  int one = 1;
  setsockopt(server_socket, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
  TypeString("Open port\n", true);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_ANY);
  address.sin_port = htons(static_cast<std::uint16_t>(world.port));
  if (bind(server_socket, reinterpret_cast<sockaddr*>(&address), sizeof address) < 0) {
    Fail("bind");
    close(server_socket);
    server_socket = -1;
    return false;
  }
  TypeString("Create list\n", true);
  listen(server_socket, kListenBacklog);
  highsock = server_socket;
  return true;
}

bool HasCompleteLine(int slot) {
  return players[slot].socket != 0 && players[slot].input.find("\r\n") != std::string::npos;
}

void TickPass(long long now) {
  last_tick_second = now;
  std::fputs(".", stdout);
  DoStuff();
  std::fflush(stdout);
  FinishLoopStep();
  for (int slot = 0; slot < MAX_PLAYERS; ++slot) {
    // Once the countdown has ended the game is saved: a line handled now
    // would change what no save keeps any more.
    if (world.reboot == 0) break;
    if (!HasCompleteLine(slot)) continue;
    handle_line(slot);
    FinishLoopStep();
  }
}

void FreeMemoryReserve() {
  delete[] memory_reserve;
  memory_reserve = nullptr;
}

// The end of a failed run: what the players did is kept all the same. After a
// failed allocation nothing is sure to succeed, so the log line cannot stop
// the save, and a character whose save fails costs only himself.
void SaveFailedRun(bool out_of_memory) {
  try {
    if (out_of_memory) TypeString("Out of memory: saving the game\n", true);
  } catch (const std::bad_alloc&) {
  }
  SaveGameOneByOne(out_of_memory);
}

}  // namespace

int SelectSockets(fd_set* readable, fd_set* writable, long long wait_millis) {
  timespec timeout{static_cast<time_t>(wait_millis / kMillisPerSecond),
                   static_cast<long>(wait_millis % kMillisPerSecond) * 1000000};
  return pselect(highsock + 1, readable, writable, nullptr, &timeout, &open_mask);
}

bool StartServer() {
  OpenStandardDescriptors();
  InstallSignals();
  SeedRandom(static_cast<unsigned>(NowSeconds()));
  if (!ServerIni()) {
    TypeString("Error initialization!", true);
    return false;
  }
  LoadWorldFiles(true);
  if (!OpenListeningSocket()) return false;
  OpenSpareDescriptor();
  InitWorld();
  TypeString("Server loaded", true);
  return true;
}

void build_select_list() {
  FD_ZERO(&socks);
  FD_ZERO(&write_socks);
  if (server_socket >= 0) FD_SET(server_socket, &socks);
  // Every pass walks every slot: the records are read directly rather than
  // through the checked per-slot calls.
  for (int slot = 0; slot < MAX_PLAYERS; ++slot) {
    const Player& p = players[slot];
    int fd = p.socket;
    if (fd == 0) continue;
    const Connection& c = connections[slot];
    // A slot with this much unhandled input waits until the ticks drain it;
    // one marked to be closed is read no more.
    if (p.input.size() <= kMaxPendingInput && !c.closing) FD_SET(fd, &socks);
    if (!c.output.empty()) FD_SET(fd, &write_socks);
    if (fd > highsock) highsock = fd;
  }
}

LoopEnd MainLoop(WaitForSockets wait_for_sockets) {
  stopped_by_signal = false;
  memory_reserve = new char[kMemoryReserve];
  bool out_of_memory = false;
  try {
    while (LoopPass(wait_for_sockets)) {
    }
  } catch (const std::bad_alloc&) {
    out_of_memory = true;
  }
  FreeMemoryReserve();
  if (out_of_memory || server_failed) {
    SaveFailedRun(out_of_memory);
    return kEndFailed;
  }
  return stopped_by_signal ? kEndStopSignal : kEndReboot;
}

bool LoopPass(WaitForSockets wait_for_sockets) {
  if (server_failed) return false;
  if (stop_signal) {
    stop_signal = 0;
    stopped_by_signal = true;
    TypeString("Stop signal: saving the game\n", true);
    SaveGameForShutdown();
    world.reboot = 0;
  }
  if (world.reboot == 0) return false;
  build_select_list();
  fd_set readable = socks;
  fd_set writable = write_socks;
  int ready = wait_for_sockets(&readable, &writable, MillisToNextTick(MonotonicMillis()));
  if (ready < 0) {
    if (errno == EINTR) return true;
    Fail("select");
    server_failed = true;
    return false;
  }
  // The clock is read after the wait, so the second is the one the pass runs in.
  ServePass(readable, MonotonicMillis() / kMillisPerSecond);
  return true;
}

long long MillisToNextTick(long long now_millis) {
  if (now_millis / kMillisPerSecond > last_tick_second) return 0;
  return std::min(kMillisPerSecond, (last_tick_second + 1) * kMillisPerSecond - now_millis);
}

void ServePass(const fd_set& readable, long long now) {
  // Traffic never brings a tick forward: one tick per second of the clock,
  // however often select wakes up.
  if (now > last_tick_second) {
    TickPass(now);
    return;
  }
  socks = readable;
  read_socks();
}

void read_socks() {
  if (server_socket >= 0 && FD_ISSET(server_socket, &socks)) {
    handle_new_connection();
    FinishLoopStep();
  }
  for (int slot = 0; slot < MAX_PLAYERS && !server_failed; ++slot) {
    // After "reboot now" the game is saved: a later slot's line would change
    // what no save keeps any more.
    if (world.reboot == 0) break;
    int fd = players[slot].socket;
    if (fd == 0 || !FD_ISSET(fd, &socks)) continue;
    deal_with_data(slot);
    FinishLoopStep();
  }
  // Sockets that became writable take what waited for them.
  FinishLoopStep();
}

void FinishLoopStep() {
  FlushAllOutput();
  CloseEndedConnections();
}

void ShutdownServer(bool run_restart_command) {
  CloseAllConnections();
  if (server_socket >= 0) close(server_socket);
  server_socket = -1;
  CloseSpareDescriptor();
  if (!run_restart_command || !world.auto_start_server) return;
  // The restart command gets the signal state the server was started with.
  std::signal(SIGPIPE, SIG_DFL);
  std::signal(SIGXFSZ, SIG_DFL);
  std::signal(SIGTERM, SIG_DFL);
  std::signal(SIGINT, SIG_DFL);
  sigprocmask(SIG_SETMASK, &open_mask, nullptr);
  std::fflush(stdout);
  std::system(world.file_server_name.c_str());
}

void Show(std::string text) {
  std::fwrite(text.data(), 1, text.size(), stdout);
  std::fputs("=>", stdout);
  for (unsigned char c : text) {
    bool plain = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    if (plain)
      std::fputc(c, stdout);
    else
      std::printf("(%02X)", c);
  }
}
