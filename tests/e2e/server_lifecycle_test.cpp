// Start-up, the reboot countdown, signals and shutdown of the real server.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "foundation/text.h"
#include "support/client.h"
#include "support/clock_ms.h"
#include "support/fixture_world.h"
#include "support/login_steps.h"
#include "support/server.h"

namespace {

using e2e::Client;
using e2e::Server;

// Tests delete this file before a stop, so finding it afterwards shows that the server wrote it on
// the way out.
const char* const kCalendarFile = "database/time_now_world_null.bd";

// Runs the server in its directory without waiting for its port; returns its
// exit status, or -1 when it is still running after timeout_ms.
int RunToExit(const Server& srv, int timeout_ms = 10000) {
  // The child runs the binary directly in the server's directory, with stdout and stderr appended
  // to console.out there; status 127 stands for a failed chdir or exec.
  pid_t pid = fork();
  if (pid == 0) {
    if (chdir(srv.dir.c_str()) != 0) _exit(127);
    int out = open("console.out", O_WRONLY | O_CREAT | O_APPEND, 0644);
    dup2(out, 1);
    dup2(out, 2);
    execl(VELMORA_BINARY, VELMORA_BINARY, static_cast<char*>(nullptr));
    _exit(127);
  }
  long long deadline = e2e::NowMs() + timeout_ms;
  int status = 0;
  // Polls every 10 ms without blocking, so a server that never exits is killed at the deadline and
  // reported as -1.
  while (waitpid(pid, &status, WNOHANG) == 0) {
    if (e2e::NowMs() > deadline) {
      kill(pid, SIGKILL);
      waitpid(pid, &status, 0);
      return -1;
    }
    usleep(10000);
  }
  // Follows the shell convention: a normal exit gives its own code, and a death by signal gives
  // 128 plus the signal number, so SIGKILL (9) gives 137.
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

using e2e::FixtureWorld;

e2e::Files WorldWith(const std::string& key, const std::string& value) {
  e2e::Files files = FixtureWorld();
  files["server.ini"] = e2e::SetIniKey(files["server.ini"], key, value);
  return files;
}

std::string PlayerFile(const std::string& name) { return PlayerFilePath(HashNamePlayer(name)); }

TEST(ServerLifecycle, MissingServerIniFailsWithStatusOne) {
  e2e::Files files = FixtureWorld();
  files.erase("server.ini");
  Server srv(files, false);
  EXPECT_EQ(RunToExit(srv), 1);
  EXPECT_EQ(srv.Log(), "Error initialization!");
}

TEST(ServerLifecycle, PortInUseFailsWithStatusOne) {
  Server first(FixtureWorld());
  e2e::Files files = FixtureWorld();
  Server second(files, false);
  // The second server is given the first server's port, so its bind fails while the first still
  // listens.
  second.WriteFile("server.ini",
                   e2e::SetIniKey(files["server.ini"], "port", std::to_string(first.port)));
  EXPECT_EQ(RunToExit(second), 1);
  EXPECT_NE(second.Log().find("Open port\nbind"), std::string::npos);
}

TEST(ServerLifecycle, RebootZeroRunsTheRestartCommandWithThePortClosed) {
  e2e::Files files = WorldWith("reboot", "0");
  files["server.ini"] = e2e::SetIniKey(files["server.ini"], "auto_start_server", "yes");
  Server srv(files, false);
  // This probe becomes the restart command. It tries to connect to the server's own port and
  // records open or closed, so "closed" proves the listening socket was shut before the command
  // ran.
  const std::string probe =
      "bash -c '(exec 3<>/dev/tcp/127.0.0.1/" + std::to_string(srv.port) +
      ") 2>/dev/null && echo open > restart.out || echo closed > restart.out'";
  srv.WriteFile("server.ini",
                e2e::SetIniKey(srv.ReadFile("server.ini"), "file_server_name", probe));
  EXPECT_EQ(RunToExit(srv), 0);
  EXPECT_EQ(srv.ReadFile("restart.out"), "closed\n");
  EXPECT_NE(srv.Log().find("Server loaded"), std::string::npos);
}

TEST(ServerLifecycle, StartUpLinesInTheirOrderOnLogAndConsole) {
  Server srv(WorldWith("reboot", "0"), false);
  EXPECT_EQ(RunToExit(srv), 0);
  const std::string lines =
      "Loading list times world\nInitialization world time\nLoading naps\n"
      "Loading races mobs\nLoading races players\nLoading areas\nOpen sockets\n"
      "Open port\nCreate list\nServer loaded";
  EXPECT_EQ(srv.Log(), lines);
  EXPECT_EQ(srv.Console(), lines);  // reboot=0: not one tick, so no dot
}

TEST(ServerLifecycle, CountdownWithAnHourPerSecond) {
  e2e::Files files = WorldWith("sec_in_hour", "1");
  // At one second per hour, a reboot of 6 brings the two, one and zero-hour messages inside the 10
  // s read, and they are checked in that order.
  files["server.ini"] = e2e::SetIniKey(files["server.ini"], "reboot", "6");
  Server srv(files);
  Client c(srv.port);
  e2e::CreateCharacter(c, "Счетчик", "secret1");
  std::string got = c.ReadUntil("мир гаснет...", 10000);
  std::size_t two = got.find(" * страшный холод пронизывает тело\r\n");
  std::size_t one = got.find(" * полностью гаснет свет и кажется, что небо начало падать\r\n");
  std::size_t zero = got.find(" * океан затапливает мир и небо падает на землю... мир гаснет...");
  EXPECT_TRUE(two != std::string::npos && two < one && one < zero) << got;
  EXPECT_TRUE(c.WaitClosed(5000));
  EXPECT_EQ(srv.WaitExit(5000), 0);
  EXPECT_TRUE(srv.Exists(PlayerFile("Счетчик")));
}

TEST(ServerLifecycle, ThreeHourCountdownEndsTheServerAndSavesTheCalendar) {
  e2e::Files files = WorldWith("sec_in_hour", "1");
  files["server.ini"] = e2e::SetIniKey(files["server.ini"], "reboot", "3");
  Server srv(files);
  // Removing the calendar right after start means the file read after the exit was written by this
  // run's save.
  std::remove(srv.Path(kCalendarFile).c_str());
  EXPECT_EQ(srv.WaitExit(8000), 0);
  // Three hours on from hour 8: the last hour's calendar step ran before the save.
  EXPECT_EQ(srv.ReadFile(kCalendarFile),
            "hour 11\nday 1\nweek 1\nday_week 1\nmon 1\nyear 1\nyear100 1\nyear1000 1\n");
}

TEST(ServerLifecycle, SigtermSavesTheGameAndEndsWithStatusZero) {
  Server srv(FixtureWorld());
  Client c(srv.port);
  e2e::CreateCharacter(c, "Сигнал", "secret1");
  const std::string file = PlayerFile("Сигнал");
  ASSERT_TRUE(srv.Exists(file));
  // Both files are removed after creation, so their presence after SIGTERM shows the stop itself
  // wrote them.
  std::remove(srv.Path(file).c_str());
  std::remove(srv.Path(kCalendarFile).c_str());
  EXPECT_EQ(srv.Stop(SIGTERM, 5000), 0);
  EXPECT_TRUE(srv.Exists(file));
  EXPECT_TRUE(srv.Exists(kCalendarFile));
  EXPECT_TRUE(c.WaitClosed(2000));
}

TEST(ServerLifecycle, StopSignalStartsNoSuccessorEvenWithAutoStart) {
  for (int sig : {SIGTERM, SIGINT}) {
    e2e::Files files = WorldWith("auto_start_server", "yes");
    // A successor would create a file named restarted in the server directory. Its absence after
    // either signal shows that none was launched.
    files["server.ini"] =
        e2e::SetIniKey(files["server.ini"], "file_server_name", "touch restarted");
    Server srv(files);
    std::remove(srv.Path(kCalendarFile).c_str());
    EXPECT_EQ(srv.Stop(sig, 5000), 0) << sig;
    EXPECT_TRUE(srv.Exists(kCalendarFile)) << sig;
    EXPECT_FALSE(srv.Exists("restarted")) << sig;
  }
}

}  // namespace
