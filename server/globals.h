// The server's own globals beside the world's (foundation/globals.cpp): the
// loop's select sets and tick, the listening socket, the stop signal and the
// reserve descriptor of the accept. Defined in one place and reset in one.
#pragma once

#include <sys/select.h>

#include <csignal>

// The descriptors given to select for reading, and after select those ready.
extern fd_set socks;
// The slot sockets with output waiting for the socket to take it.
extern fd_set write_socks;
// The highest descriptor given to select; raised, never lowered.
extern int highsock;
// The monotonic second of the last tick; below every second before the first.
extern long long last_tick_second;

// The listening socket: opened by the loop, accepted from here; -1 none.
extern int server_socket;
// Set when the run has failed for good (a fatal accept or select error).
extern bool server_failed;
// Set by SIGTERM and SIGINT; the loop takes it before its next wait.
extern volatile std::sig_atomic_t stop_signal;
// Set when a stop signal has ended the loop: the game is saved, but no
// successor is started.
extern bool stopped_by_signal;

// A descriptor kept in reserve for the accept when the process runs out of
// descriptors; -1 none.
extern int spare_fd;
// When a failed accept was last logged (monotonic milliseconds).
extern long long last_accept_error_ms;

// The whole game back to its start, as before the server started: the world
// and the slots (ResetWorld), then every global above; a listening socket
// or a reserve descriptor still open is closed. Every test starts from it.
void ResetServer();
