/*
 * Defines the server loop's globals and ResetServer, which puts each one back to its starting
 * value and closes a listening socket or reserve descriptor left open.
 */
#include "server/globals.h"

#include <unistd.h>

#include <limits>

#include "foundation/player.h"

fd_set socks;
fd_set write_socks;
int highsock = 0;
long long last_tick_second = std::numeric_limits<long long>::min();

int server_socket = -1;
bool server_failed = false;
volatile std::sig_atomic_t stop_signal = 0;
bool stopped_by_signal = false;

int spare_fd = -1;
// Set far in the past, so the first failed accept passes the one-second log check.
long long last_accept_error_ms = -1000000;

void ResetServer() {
  ResetWorld();
  FD_ZERO(&socks);
  FD_ZERO(&write_socks);
  highsock = 0;
  last_tick_second = std::numeric_limits<long long>::min();
  if (server_socket >= 0) close(server_socket);
  server_socket = -1;
  server_failed = false;
  stop_signal = 0;
  stopped_by_signal = false;
  if (spare_fd >= 0) close(spare_fd);
  spare_fd = -1;
  last_accept_error_ms = -1000000;
}
