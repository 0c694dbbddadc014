// Round trip of an unknown command ("Чего?" and the prompt) of a player in
// the game, with 1 and with 60 connected clients, against a minimal
// select-loop server that answers the same bytes and writes the same log line
// per line as the server's log must (open, append, close, and the console
// copy). The two servers run side by side with the same clients and their
// round trips alternate, and the bench, both servers and the clients share
// one CPU (a round trip runs one of them at a time), so that the load of a
// shared machine falls on both alike and neither is left on a busier CPU.
//
//   build/roundtrip_bench [--benchmark_...]     (velmora is taken from the
//   same folder, or from $VELMORA_BINARY)
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sched.h>
#include <signal.h>
#include <sys/select.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bench_figures.h"
#include "support/loopback.h"
#include "support/work_dir.h"

namespace {

using bench_figures::ClientName;
using bench_figures::NowNs;
using bench_figures::Percentile;

const char* const kCommand = "абырвалг\r\n";
const char* const kAnswer = "Чего?\r\n\r\n<50/50hp 30/30mana 80/80mv>\r\n";
const char* const kPromptEnd = "mv>\r\n";
const int kRoundTrips = 5000;  // for each of the two servers

void Die(const std::string& what) {
  std::fprintf(stderr, "roundtrip_bench: %s\n", what.c_str());
  std::exit(1);
}

// ---- a TCP client -------------------------------------------------------

struct Conn {
  int fd = -1;
  std::string pending;
  ~Conn() {
    if (fd >= 0) close(fd);
  }
  bool Open(int port) {
    for (int tries = 0; tries < 500; tries++) {
      fd = test_support::DialLoopback(port);
      if (fd >= 0) {
        int one = 1;
        setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
        return true;
      }
      usleep(20000);
    }
    return false;
  }
  void Send(const std::string& s) {
    size_t off = 0;
    while (off < s.size()) {
      ssize_t n = send(fd, s.data() + off, s.size() - off, MSG_NOSIGNAL);
      if (n <= 0) Die("send failed");
      off += static_cast<size_t>(n);
    }
  }
  // Reads until `needle`; drops everything up to it.
  void Until(const std::string& needle, int timeout_ms = 5000) {
    long long deadline = NowNs() + timeout_ms * 1000000LL;
    for (;;) {
      size_t at = pending.find(needle);
      if (at != std::string::npos) {
        pending.erase(0, at + needle.size());
        return;
      }
      long long left = (deadline - NowNs()) / 1000000;
      if (left <= 0) Die("timed out waiting for an answer; got: " + pending);
      pollfd p{fd, POLLIN, 0};
      if (poll(&p, 1, static_cast<int>(left)) <= 0) continue;
      char buf[65536];
      ssize_t n = recv(fd, buf, sizeof buf, 0);
      if (n <= 0) Die("connection closed; got: " + pending);
      pending.append(buf, static_cast<size_t>(n));
    }
  }
  void Drain() {
    char buf[65536];
    while (recv(fd, buf, sizeof buf, MSG_DONTWAIT) > 0) {
    }
    pending.clear();
  }
};

// ---- the reference: a minimal select-loop server ------------------------

// The log line of a command, as the server's log writes every line.
void LogLine(int fd, const std::string& name, const std::string& line) {
  const std::string text =
      "Socket: " + std::to_string(fd) + "; Name: " + name + "; Command: " + line + "\n";
  // The least a line appended at once needs: open, one write, close.
  int log = open("data/logs/game.log", O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0666);
  if (log >= 0) {
    ssize_t written = write(log, text.data(), text.size());
    (void)written;
    close(log);
  }
  std::fwrite(text.data(), 1, text.size(), stdout);
  std::fflush(stdout);
}

// Runs in `dir` (with data/logs), its console on /dev/null as velmora's is.
[[noreturn]] void RunEchoServer(int port, const std::string& dir) {
  if (chdir(dir.c_str()) != 0) _exit(127);
  int null = open("/dev/null", O_RDWR);
  dup2(null, 1);
  int ls = socket(AF_INET, SOCK_STREAM, 0);
  int one = 1;
  setsockopt(ls, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
  sockaddr_in a = test_support::LoopbackAddress(port);
  if (bind(ls, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || listen(ls, 60) != 0) _exit(1);
  std::map<int, std::string> clients;
  std::map<int, std::string> names;
  for (;;) {
    fd_set rd;
    FD_ZERO(&rd);
    FD_SET(ls, &rd);
    int top = ls;
    for (auto& [fd, in] : clients) {
      FD_SET(fd, &rd);
      top = std::max(top, fd);
    }
    timeval tv{1, 0};
    if (select(top + 1, &rd, nullptr, nullptr, &tv) < 0) continue;
    if (FD_ISSET(ls, &rd)) {
      int fd = accept(ls, nullptr, nullptr);
      if (fd >= 0) {
        setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
        names[fd] = ClientName(static_cast<int>(names.size()));
        clients[fd];
      }
    }
    for (auto it = clients.begin(); it != clients.end();) {
      if (!FD_ISSET(it->first, &rd)) {
        ++it;
        continue;
      }
      char buf[499];
      ssize_t n = recv(it->first, buf, sizeof buf, 0);
      if (n <= 0) {
        close(it->first);
        it = clients.erase(it);
        continue;
      }
      it->second.append(buf, static_cast<size_t>(n));
      size_t at;
      while ((at = it->second.find("\r\n")) != std::string::npos) {
        LogLine(it->first, names[it->first], it->second.substr(0, at));
        it->second.erase(0, at + 2);
        send(it->first, kAnswer, std::strlen(kAnswer), MSG_NOSIGNAL);
      }
      ++it;
    }
  }
}

// ---- velmora in a temporary folder with a one-room world -----------------

void WriteFile(const std::string& path, const std::string& text) {
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) Die("cannot write " + path);
  std::fwrite(text.data(), 1, text.size(), f);
  std::fclose(f);
}

std::string MakeWorld(int port) {
  const std::string dir = test_support::MakeTempDir(
      "velmora-bench", {"data/logs", "database/areas", "database/players", "database/objs"});
  if (dir.empty()) Die("no scratch folder");
  WriteFile(dir + "/server.ini", "reboot=no\narea_in_process=player_only\nsec_in_hour=60\nport=" +
                                     std::to_string(port) + "\n");
  WriteFile(dir + "/areas.lst", "town.are\n~\n");
  WriteFile(dir + "/database/areas/town.are",
            "#AREA 1\nname Город\nbreak;\n\n#ROOM 101\nname Площадь\ntype city\ndesk\n"
            "Просторная площадь.\n~\nbreak;\n");
  WriteFile(dir + "/database/races.bd",
            "#RACE человек\nhp 50\nhpmax 50\nmana 30\nmanamax 30\nmv 80\nmvmax 80\n"
            "area 1\nroom 101\nsost normal\neatmax 100\ndrinkmax 100\nhelp\nЛюди.\n~\nbreak;\n");
  return dir;
}

std::string VelmoraBinary() {
  if (const char* env = std::getenv("VELMORA_BINARY")) return env;
  char self[4096];
  ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
  if (n <= 0) return "./velmora";
  std::string path(self, static_cast<size_t>(n));
  return path.substr(0, path.rfind('/') + 1) + "velmora";
}

pid_t StartVelmora(const std::string& dir) {
  std::string binary = VelmoraBinary();
  if (access(binary.c_str(), X_OK) != 0)
    Die("no velmora binary at " + binary + " (set VELMORA_BINARY)");
  pid_t pid = fork();
  if (pid == 0) {
    if (chdir(dir.c_str()) != 0) _exit(127);
    int null = open("/dev/null", O_RDWR);
    dup2(null, 0);
    dup2(null, 1);
    dup2(null, 2);
    execl(binary.c_str(), binary.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  return pid;
}

void EnterGame(Conn& c, int i) {
  const std::string name = ClientName(i);
  c.Until("Choose the codeing, please: ");
  auto answer = [&](const std::string& line, const std::string& until) {
    c.Send(line + "\r\n");
    c.Until(until);
  };
  answer("1", "персонажа: ");
  answer("создать", "...\r\n");
  answer("", "[да/нет]?");
  answer("нет", "падеж): ");
  for (int k = 0; k < 6; k++) answer(name, ": ");
  answer("пароль", "Выберите расу: ");
  answer("человек", "]]: ");
  answer("W", "оружие: ");
  answer("меч", "]");
  answer("добрый", "[м/ж]: ");
  answer("м", kPromptEnd);
}

// ---- the measured setups ------------------------------------------------

struct Setup {
  pid_t pid = -1;
  std::string dir;
  std::vector<std::unique_ptr<Conn>> clients;  // the last one is measured
};

std::map<std::string, Setup> setups;
std::map<std::string, std::vector<double>> samples_us;

// What the kernel counts of a server process: nanoseconds on a CPU and
// nanoseconds runnable but waiting for one.
struct SchedTimes {
  long long run_ns = 0;
  long long wait_ns = 0;
};
std::map<std::string, SchedTimes> sched_totals;

SchedTimes ReadSchedTimes(pid_t pid) {
  SchedTimes t;
  if (std::FILE* f = std::fopen(("/proc/" + std::to_string(pid) + "/schedstat").c_str(), "r")) {
    if (std::fscanf(f, "%lld %lld", &t.run_ns, &t.wait_ns) != 2) t = SchedTimes{};
    std::fclose(f);
  }
  return t;
}

void AddSchedTimes(const std::string& key, pid_t pid, const SchedTimes& before) {
  SchedTimes after = ReadSchedTimes(pid);
  sched_totals[key].run_ns += after.run_ns - before.run_ns;
  sched_totals[key].wait_ns += after.wait_ns - before.wait_ns;
}

void StopSetup(Setup& s) {
  s.clients.clear();
  if (s.pid > 0) {
    kill(s.pid, SIGTERM);
    int status;
    waitpid(s.pid, &status, 0);
  }
  if (!s.dir.empty()) std::system(("rm -rf '" + s.dir + "'").c_str());
}

std::string Key(bool velmora, int clients) {
  return std::string(velmora ? "velmora" : "echo") + "/" + std::to_string(clients);
}

Setup& Prepare(bool velmora, int clients) {
  // Servers of another client count are no longer measured: they go.
  for (auto& [key, other] : setups)
    if (other.pid > 0 && key != Key(true, clients) && key != Key(false, clients)) {
      StopSetup(other);
      other = Setup{};
    }
  Setup& s = setups[Key(velmora, clients)];
  if (s.pid > 0) return s;
  int port = test_support::FreePort();
  if (velmora) {
    s.dir = MakeWorld(port);
    s.pid = StartVelmora(s.dir);
  } else {
    s.dir = MakeWorld(port);
    s.pid = fork();
    if (s.pid == 0) RunEchoServer(port, s.dir);
  }
  for (int i = 0; i < clients; i++) {
    auto c = std::make_unique<Conn>();
    if (!c->Open(port)) Die("cannot connect to port " + std::to_string(port));
    if (velmora) EnterGame(*c, i);
    s.clients.push_back(std::move(c));
  }
  for (auto& c : s.clients) c->Drain();
  return s;
}

// One round trip of the setup's measured client, in nanoseconds.
long long TimedTrip(Setup& s) {
  Conn& c = *s.clients.back();
  long long t0 = NowNs();
  c.Send(kCommand);
  c.Until(kPromptEnd);
  return NowNs() - t0;
}

// Each iteration one round trip to each server, the one that goes first
// changing every time; the iteration's time is velmora's.
void RoundTrips(benchmark::State& state, int clients) {
  Setup& echo = Prepare(false, clients);
  Setup& velmora = Prepare(true, clients);
  std::vector<double>& echo_us = samples_us[Key(false, clients)];
  std::vector<double>& velmora_us = samples_us[Key(true, clients)];
  bool echo_first = true;
  const SchedTimes echo_before = ReadSchedTimes(echo.pid);
  const SchedTimes velmora_before = ReadSchedTimes(velmora.pid);
  for (auto _ : state) {
    long long e = 0, v = 0;
    if (echo_first) {
      e = TimedTrip(echo);
      v = TimedTrip(velmora);
    } else {
      v = TimedTrip(velmora);
      e = TimedTrip(echo);
    }
    echo_first = !echo_first;
    state.SetIterationTime(v / 1e9);
    echo_us.push_back(e / 1e3);
    velmora_us.push_back(v / 1e3);
  }
  AddSchedTimes(Key(false, clients), echo.pid, echo_before);
  AddSchedTimes(Key(true, clients), velmora.pid, velmora_before);
}

}  // namespace

int main(int argc, char** argv) {
  signal(SIGPIPE, SIG_IGN);
  // The CPU it starts on; the servers inherit it.
  cpu_set_t one_cpu;
  CPU_ZERO(&one_cpu);
  CPU_SET(sched_getcpu(), &one_cpu);
  sched_setaffinity(0, sizeof one_cpu, &one_cpu);
  const int client_counts[] = {1, 60};
  for (int n : client_counts) {
    benchmark::RegisterBenchmark(("roundtrip/" + std::to_string(n)).c_str(),
                                 [n](benchmark::State& st) { RoundTrips(st, n); })
        ->UseManualTime()
        ->Iterations(kRoundTrips)
        ->Unit(benchmark::kMicrosecond);
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  for (auto& [name, s] : setups) StopSetup(s);

  std::printf(
      "\nround trip of an unknown command, microseconds (cpu/trip and wait/trip: the\n"
      "server process on a CPU, and runnable waiting for one, per round trip)\n");
  std::printf("%-12s %10s %10s %10s %10s\n", "", "median", "p99", "cpu/trip", "wait/trip");
  std::map<std::string, std::pair<double, double>> figures;
  for (int n : client_counts)
    for (bool v : {false, true}) {
      auto it = samples_us.find(Key(v, n));
      if (it == samples_us.end()) continue;
      double med = Percentile(it->second, 0.5), p99 = Percentile(it->second, 0.99);
      figures[it->first] = {med, p99};
      // The server's own time on a CPU per round trip, and its time waiting
      // for one: what it adds, and what the machine's load took.
      const SchedTimes& t = sched_totals[it->first];
      const double trips = static_cast<double>(it->second.size());
      std::printf("%-12s %10.1f %10.1f %10.1f %10.1f\n", it->first.c_str(), med, p99,
                  t.run_ns / 1e3 / trips, t.wait_ns / 1e3 / trips);
    }
  for (int n : client_counts) {
    auto e = figures.find("echo/" + std::to_string(n));
    auto v = figures.find("velmora/" + std::to_string(n));
    if (e == figures.end() || v == figures.end() || e->second.first <= 0 || e->second.second <= 0)
      continue;
    double rm = v->second.first / e->second.first, rp = v->second.second / e->second.second;
    std::printf("%2d client(s): median %.2fx (goal 1.3x) %s, p99 %.2fx (goal 1.5x) %s\n", n, rm,
                rm <= 1.3 ? "met" : "missed", rp, rp <= 1.5 ? "met" : "missed");
  }
  return 0;
}
