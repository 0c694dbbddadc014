// End-to-end tests: a TCP client speaking to the server like a player's terminal.
#pragma once

#include <string>

namespace e2e {

class Client {
 public:
  explicit Client(int port, int timeout_ms = 3000);  // connects to 127.0.0.1:port
  ~Client();
  Client(const Client&) = delete;
  Client& operator=(const Client&) = delete;

  bool Connected() const { return fd >= 0; }
  void Send(const std::string& bytes);  // raw bytes
  void SendLine(const std::string& line) { Send(line + "\r\n"); }

  // Reads until `needle` has arrived; returns everything up to and including
  // it and keeps the rest for the next read. On timeout it records a test
  // failure and returns (and consumes) what it has.
  std::string ReadUntil(const std::string& needle, int timeout_ms = -1);
  // Like ReadUntil, but a timeout is no failure: returns "" and keeps the buffer.
  std::string TryReadUntil(const std::string& needle, int timeout_ms);
  // Everything that arrives within ms (plus what was buffered).
  std::string ReadFor(int ms);
  // True when the server closes the connection within timeout_ms; what
  // arrived before the close is appended to `pending`.
  bool WaitClosed(int timeout_ms = -1);
  void Close();

  int fd = -1;
  int timeout_ms;
  std::string pending;   // received and not yet returned
  std::string received;  // everything received so far

 private:
  bool Fill(int wait_ms);  // one read; false on close or timeout
  bool closed_ = false;
};

}  // namespace e2e
