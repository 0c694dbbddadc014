// End-to-end tests: the real velmora binary in a temporary working directory.
#pragma once

#include <sys/types.h>

#include <map>
#include <string>

namespace e2e {

// Relative path -> file contents. String literals in the tests are KOI8-R
// already (the sources are compiled with the KOI8-R execution charset).
using Files = std::map<std::string, std::string>;

// Returns a copy of `ini` (the contents of a server.ini) with `key=` set to
// `value`: an existing line for the key is replaced, otherwise one is added.
std::string SetIniKey(const std::string& ini, const std::string& key, const std::string& value);

class Server {
 public:
  // Makes a temporary directory, writes `files` into it (with data/logs/,
  // database/players/ and database/objs/ created), sets port= in server.ini
  // to a free port and, when `start` is true, starts the server and waits
  // until it accepts connections.
  explicit Server(const Files& files, bool start = true);
  ~Server();  // SIGTERM, wait, remove the directory (kept when VELMORA_KEEP_TMP is set)
  Server(const Server&) = delete;
  Server& operator=(const Server&) = delete;

  bool Start();    // false when the port never opened
  bool Running();  // the process has not exited yet
  // Sends `sig` (0: none) and waits up to timeout_ms; returns the exit
  // status (WEXITSTATUS), 128+signal when killed, -1 on timeout.
  int Stop(int sig = 15, int timeout_ms = 10000);
  int WaitExit(int timeout_ms) { return Stop(0, timeout_ms); }

  std::string Path(const std::string& rel) const { return dir + "/" + rel; }
  bool Exists(const std::string& rel) const;
  std::string ReadFile(const std::string& rel) const;  // "" when missing
  void WriteFile(const std::string& rel, const std::string& contents) const;
  std::string Log() const { return ReadFile("data/logs/game.log"); }
  std::string Console() const { return ReadFile("console.out"); }  // stdout and stderr

  std::string dir;
  int port = 0;
  pid_t pid = -1;
  int exit_status = -1;

 private:
  bool Launch();  // one start; true once the port accepts connections
};

}  // namespace e2e
