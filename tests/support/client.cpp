/*
 * Connects to a loopback port and buffers everything the server sends, both in `pending` (not yet
 * handed out) and in `received` (the whole session). Fill is the one poll-and-recv step that every
 * reading loop repeats until its deadline. TryReadUntil, ReadUntil and ReadFor cut their results
 * from the front of `pending`. Once recv reports a close or an error, `closed_` stays set and ends
 * every later wait at once.
 */
#include "support/client.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <sys/socket.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>

#include "support/clock_ms.h"
#include "support/loopback.h"

namespace e2e {

// A failed connect is recorded but the object still exists with a negative fd, so Send and Fill
// then do nothing.
Client::Client(int port, int timeout) : timeout_ms(timeout) {
  fd = test_support::DialLoopback(port);
  if (fd < 0) ADD_FAILURE() << "connect to port " << port << " failed: " << errno;
}

Client::~Client() { Close(); }

void Client::Close() {
  if (fd >= 0) close(fd);
  fd = -1;
}

void Client::Send(const std::string& bytes) {
  size_t off = 0;
  while (fd >= 0 && off < bytes.size()) {
    // MSG_NOSIGNAL makes a send to a closed peer fail with an error instead of raising SIGPIPE in
    // the test process; the loop also resends what a partial send left over.
    ssize_t n = send(fd, bytes.data() + off, bytes.size() - off, MSG_NOSIGNAL);
    if (n < 0) {
      if (errno == EINTR) continue;
      ADD_FAILURE() << "send failed: " << errno;
      return;
    }
    off += static_cast<size_t>(n);
  }
}

bool Client::Fill(int wait_ms) {
  if (fd < 0 || closed_) return false;
  pollfd p{fd, POLLIN, 0};
  // A negative wait becomes 0, so poll only checks and returns at once. A poll timeout returns
  // false but leaves `closed_` unset.
  int r = poll(&p, 1, wait_ms < 0 ? 0 : wait_ms);
  if (r <= 0) return false;
  char buf[65536];
  ssize_t n = recv(fd, buf, sizeof buf, 0);
  // Zero bytes means an orderly close by the server and below zero an error; both end the
  // connection for good.
  if (n <= 0) {
    closed_ = true;
    return false;
  }
  pending.append(buf, static_cast<size_t>(n));
  received.append(buf, static_cast<size_t>(n));
  return true;
}

std::string Client::TryReadUntil(const std::string& needle, int timeout) {
  // Example: with timeout -1 and the default `timeout_ms` of 3000, the search gives up 3000 ms
  // from now.
  if (timeout < 0) timeout = timeout_ms;
  long long deadline = NowMs() + timeout;
  for (;;) {
    size_t at = pending.find(needle);
    if (at != std::string::npos) {
      std::string out = pending.substr(0, at + needle.size());
      pending.erase(0, at + needle.size());
      return out;
    }
    long long left = deadline - NowMs();
    if (left <= 0 || closed_) return "";
    Fill(static_cast<int>(left));
  }
}

std::string Client::ReadUntil(const std::string& needle, int timeout) {
  std::string out = TryReadUntil(needle, timeout);
  // An empty needle is found at 0 at once, so its empty result is no timeout.
  if (!out.empty() || needle.empty()) return out;
  ADD_FAILURE() << "timed out waiting for [" << needle << "]; received so far: [" << pending << "]";
  // On a timeout the whole buffer is handed over, so the next read starts empty.
  out.swap(pending);
  return out;
}

// Always waits the full `ms` unless the server closes first.
std::string Client::ReadFor(int ms) {
  long long deadline = NowMs() + ms;
  for (;;) {
    long long left = deadline - NowMs();
    if (left <= 0 || closed_) break;
    Fill(static_cast<int>(left));
  }
  std::string out;
  out.swap(pending);
  return out;
}

bool Client::WaitClosed(int timeout) {
  if (timeout < 0) timeout = timeout_ms;
  long long deadline = NowMs() + timeout;
  while (!closed_) {
    long long left = deadline - NowMs();
    if (left <= 0) return false;
    Fill(static_cast<int>(left));
  }
  return true;
}

}  // namespace e2e
