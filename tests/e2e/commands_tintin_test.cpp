// A real MUD client: tintin++ connects, chooses KOI8-R, logs in, looks,
// walks and quits; the test reads what the client logged.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/codepage.h"
#include "support/client.h"
#include "support/clock_ms.h"
#include "support/fixture_world.h"
#include "support/login_steps.h"
#include "support/server.h"

extern char** environ;

namespace {

bool Executable(const std::string& path) { return access(path.c_str(), X_OK) == 0; }

// tt++ on PATH, or where Debian puts it; "" when it is not installed.
std::string FindTintin() {
  const char* path = std::getenv("PATH");
  std::stringstream dirs(path != nullptr ? path : "");
  std::string dir;
  while (std::getline(dirs, dir, ':'))
    if (!dir.empty() && Executable(dir + "/tt++")) return dir + "/tt++";
  return Executable("/usr/games/tt++") ? "/usr/games/tt++" : "";
}

// Runs tt++ on the script without a terminal; its screen goes to `screen`.
// Returns its exit status, or -1 when it had to be killed.
int RunTintin(const std::string& tintin, const std::string& script, const std::string& screen) {
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&files, 1, screen.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_adddup2(&files, 1, 2);
  const char* argv[] = {tintin.c_str(), "-G", "-H", script.c_str(), nullptr};
  pid_t pid = -1;
  int rc = posix_spawn(&pid, tintin.c_str(), &files, nullptr, const_cast<char**>(argv), environ);
  posix_spawn_file_actions_destroy(&files);
  if (rc != 0) return -1;
  const long long deadline = e2e::NowMs() + 20000;
  int status = 0;
  while (waitpid(pid, &status, WNOHANG) == 0) {
    if (e2e::NowMs() > deadline) {
      kill(pid, SIGKILL);
      waitpid(pid, &status, 0);
      return -1;
    }
    usleep(20 * 1000);
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

using e2e::Has;

// tt++ connects to the server, sends `steps` one by one and ends when the
// server closes the connection; returns what the client logged.
std::string PlayTintin(const std::string& tintin, const e2e::Server& server,
                       const std::vector<std::string>& steps) {
  // The client sends its lines at a steady pace; the server answers each
  // within milliseconds, so the pauses only keep the lines in order.
  const std::string log = server.Path("tintin.log");
  const std::string script = server.Path("play.tin");
  std::string text = "#config {log} {plain}\n";
  // Set before the session exists: the client ends when the server has
  // closed the connection, or at the latest a while after the last line.
  text += "#event {SESSION DISCONNECTED} {#end}\n";
  text += "#delay {8} {#end}\n";
  text += "#session {velmora} {127.0.0.1} {" + std::to_string(server.port) + "}\n";
  text += "#log {overwrite} {" + log + "}\n";
  double at = 0.5;
  for (const std::string& step : steps) {
    text += "#delay {" + std::to_string(at) + "} {#send {" + step + "}}\n";
    at += 0.4;
  }
  server.WriteFile("play.tin", text);

  EXPECT_EQ(RunTintin(tintin, script, server.Path("tintin.screen")), 0);
  const std::string got = server.ReadFile("tintin.log");
  EXPECT_FALSE(got.empty()) << server.ReadFile("tintin.screen");
  return got;
}

class CommandsTintin : public ::testing::Test {
 protected:
  void SetUp() override {
    tintin = FindTintin();
    if (tintin.empty()) GTEST_SKIP() << "tt++ is not installed";
  }

  // A server where the character `name` (password "klient1") is saved and
  // Борис is in the game, watching.
  void StartWith(const std::string& name) {
    server = std::make_unique<e2e::Server>(e2e::FixtureWorld());
    ASSERT_TRUE(server->Running());
    {
      e2e::Client maker(server->port);
      e2e::CreateCharacter(maker, name, "klient1");
      maker.SendLine("конец");
      ASSERT_TRUE(maker.WaitClosed());
    }
    watcher = std::make_unique<e2e::Client>(server->port);
    e2e::CreateCharacter(*watcher, "Борис", "secret2");
  }

  std::string tintin;
  std::unique_ptr<e2e::Server> server;
  std::unique_ptr<e2e::Client> watcher;
};

TEST_F(CommandsTintin, ConnectLogInLookWalkAndQuit) {
  ASSERT_NO_FATAL_FAILURE(StartWith("Тинтин"));
  const std::string got =
      PlayTintin(tintin, *server, {"1", "Тинтин", "klient1", "см", "с", "ю", "конец"});
  ASSERT_FALSE(got.empty());

  EXPECT_TRUE(Has(got, "Choose the codeing, please: ")) << got;
  EXPECT_TRUE(Has(got, "Введите пароль: ")) << got;
  size_t look = got.find("Просторная площадь в сердце города.");
  ASSERT_NE(look, std::string::npos) << got;
  size_t north = got.find("Лавка", look);
  ASSERT_NE(north, std::string::npos) << got;
  EXPECT_NE(got.find("Площадь", north), std::string::npos) << got;
  EXPECT_TRUE(Has(got, "<50/50hp 30/30mana 80/80mv>")) << got;
  EXPECT_FALSE(Has(got, "Чего?")) << got;

  // The other player saw the client come, walk and quit.
  std::string seen = watcher->ReadFor(300);
  EXPECT_TRUE(Has(seen, "Тинтин уходит на север.")) << seen;
  EXPECT_TRUE(Has(seen, "Тинтин приходит")) << seen;
  EXPECT_TRUE(Has(seen, "Тинтин покидает этот мир.")) << seen;
}

// 0xFF is "я" in Windows-1251 and the telnet command byte to tt++: the
// server doubles it, and the client shows every "я" it reads and sends.
// tt++ negotiates nothing, so a "я" before ю or ъ (0xFF 0xFE, 0xFF 0xFA) is
// a letter too, and the line after it is answered on its own.
TEST_F(CommandsTintin, WindowsPlayerSaysAndReadsYa) {
  ASSERT_NO_FATAL_FAILURE(StartWith("Яна"));
  // tt++ sends "я" as the single byte 0xFF; the name starts with it.
  const std::string got =
      PlayTintin(tintin, *server,
                 {"3", KOITOWIN("яна"), "klient1", KOITOWIN("сказ теснятся"),
                  KOITOWIN("сказ гуляю, сияющий"), KOITOWIN("сказ яъ"), KOITOWIN("конец")});
  ASSERT_FALSE(got.empty());
  EXPECT_TRUE(Has(got, KOITOWIN("Введите имя или \"создать\" для создания персонажа: "))) << got;
  EXPECT_TRUE(Has(got, KOITOWIN("Просторная площадь в сердце города."))) << got;
  EXPECT_TRUE(Has(got, KOITOWIN("Ты произносишь 'теснятся'"))) << got;
  EXPECT_TRUE(Has(got, KOITOWIN("Ты произносишь 'гуляю, сияющий'"))) << got;
  EXPECT_TRUE(Has(got, KOITOWIN("Ты произносишь 'яъ'"))) << got;
  EXPECT_FALSE(Has(got, KOITOWIN("теснс"))) << got;
  EXPECT_FALSE(Has(got, KOITOWIN("Чего?"))) << got;

  std::string seen = watcher->ReadFor(300);
  EXPECT_TRUE(Has(seen, "Яна произносит 'теснятся'.")) << seen;
  EXPECT_TRUE(Has(seen, "Яна произносит 'гуляю, сияющий'.")) << seen;
  EXPECT_TRUE(Has(seen, "Яна произносит 'яъ'.")) << seen;
  EXPECT_TRUE(Has(seen, "Яна покидает этот мир.")) << seen;
}

}  // namespace
