/*
 * Runs the real server binary as a child process in a scratch directory for end-to-end tests. The
 * constructor writes the files and picks a port. Start repeats Launch until the game log says the
 * server loaded and the port accepts a connection. Running reaps the child with waitpid and
 * records exit_status, which Stop and the destructor rely on. Files are addressed relative to dir.
 */
#include "support/server.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/clock_ms.h"
#include "support/loopback.h"
#include "support/read_file.h"
#include "support/work_dir.h"

namespace e2e {

namespace fs = std::filesystem;

// Matches the prefix "key=", so key port matches "port=4000" but not "ports=1". Every later line
// for the same key is dropped, an ini without the key gets it appended, and every output line ends
// in a newline.
std::string SetIniKey(const std::string& ini, const std::string& key, const std::string& value) {
  std::istringstream in(ini);
  std::string out, line;
  bool done = false;
  const std::string prefix = key + "=";
  while (std::getline(in, line)) {
    if (line.compare(0, prefix.size(), prefix) == 0) {
      if (!done) out += prefix + value + "\n";
      done = true;
    } else {
      out += line + "\n";
    }
  }
  if (!done) out += prefix + value + "\n";
  return out;
}

static bool CanConnect(int port) {
  const int fd = test_support::DialLoopback(port);
  if (fd >= 0) close(fd);
  return fd >= 0;
}

Server::Server(const Files& files, bool start) {
  dir = test_support::MakeTempDir(
      "velmora-e2e", {"data/logs", "database/players", "database/objs", "database/areas"});
  if (dir.empty()) {
    ADD_FAILURE() << "no scratch folder";
    return;
  }
  for (const auto& [rel, contents] : files) WriteFile(rel, contents);
  // The port is chosen before server.ini is written, so the server binds the port the tests dial;
  // when files has no server.ini, no port line is written.
  port = test_support::FreePort();
  auto it = files.find("server.ini");
  if (it != files.end())
    WriteFile("server.ini", SetIniKey(it->second, "port", std::to_string(port)));
  if (start) Start();
}

Server::~Server() {
  // SIGTERM gets ten seconds; a server still running after that is killed.
  if (pid > 0) Stop(SIGTERM, 10000);
  if (pid > 0) Stop(SIGKILL, 5000);
  if (!dir.empty() && !std::getenv("VELMORA_KEEP_TMP")) {
    std::error_code ec;
    fs::remove_all(dir, ec);
  }
}

bool Server::Start() {
  // A free port can be taken by a parallel test between FreePort() and the
  // server's bind: then the start is tried again on another port.
  for (int attempt = 0;; ++attempt) {
    if (Launch()) return true;
    // Only a start whose child exited with the bind error after "Open port" in its log counts as a
    // lost port race; any other failure stops at once. At most five attempts (0 to 4).
    const bool port_taken = pid <= 0 && Log().find("Open port\nbind") != std::string::npos;
    if (!port_taken || attempt == 4) break;
    port = test_support::FreePort();
    WriteFile("server.ini", SetIniKey(ReadFile("server.ini"), "port", std::to_string(port)));
    std::error_code ec;
    // The old log and console are removed so that the next Launch's search for "Server loaded" and
    // for bind errors sees only the new run.
    fs::remove(Path("data/logs/game.log"), ec);
    fs::remove(Path("console.out"), ec);
  }
  ADD_FAILURE() << "server did not start, status " << exit_status << "\n" << Console();
  return false;
}

bool Server::Launch() {
  exit_status = -1;
  pid = fork();
  if (pid == 0) {
    // In the child: stdin comes from /dev/null, and stdout and stderr are appended to console.out
    // in the scratch directory; a failed chdir or exec exits with 127, which Running then records.
    if (chdir(dir.c_str()) != 0) _exit(127);
    int out = open("console.out", O_WRONLY | O_CREAT | O_APPEND, 0644);
    int in = open("/dev/null", O_RDONLY);
    dup2(in, 0);
    dup2(out, 1);
    dup2(out, 2);
    execl(VELMORA_BINARY, VELMORA_BINARY, static_cast<char*>(nullptr));
    _exit(127);
  }
  long long deadline = NowMs() + 15000;
  while (NowMs() < deadline) {
    if (!Running()) return false;
    // Our own server's word, not merely an open port: the port may belong
    // to another test's server.
    if (Log().find("Server loaded") != std::string::npos && CanConnect(port)) return true;
    usleep(20000);
  }
  return false;
}

bool Server::Running() {
  if (pid <= 0) return false;
  int status = 0;
  pid_t r = waitpid(pid, &status, WNOHANG);
  if (r == 0) return true;
  if (r == pid) {
    // A death by signal is stored as 128 plus the signal, as shells report it: SIGKILL gives 137.
    exit_status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    pid = -1;
  }
  return false;
}

int Server::Stop(int sig, int timeout_ms) {
  if (pid <= 0) return exit_status;
  if (sig) kill(pid, sig);
  long long deadline = NowMs() + timeout_ms;
  while (Running()) {
    if (NowMs() >= deadline) return -1;
    usleep(10000);
  }
  return exit_status;
}

bool Server::Exists(const std::string& rel) const { return fs::exists(Path(rel)); }

std::string Server::ReadFile(const std::string& rel) const {
  return test_support::ReadFile(Path(rel));
}

void Server::WriteFile(const std::string& rel, const std::string& contents) const {
  fs::path p = fs::path(dir) / rel;
  fs::create_directories(p.parent_path());
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out << contents;
}

}  // namespace e2e
