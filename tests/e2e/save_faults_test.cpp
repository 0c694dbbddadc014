// Saves on a failing disk: a file-size limit (a full disk without
// privileges) and a missing folder, at the quit and at the shutdown save. The
// old files stay whole, the log names the file and the step, no temporary is
// left, and the server goes on.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <filesystem>
#include <string>

#include "foundation/text.h"
#include "support/client.h"
#include "support/fixture_world.h"
#include "support/login_steps.h"
#include "support/server.h"

namespace {

using e2e::Client;
using e2e::Server;

const char* const kName = "Борис";
const char* const kPassword = "secret1";

std::string PlayerFile() { return PlayerFilePath(HashNamePlayer(kName)); }
std::string ObjFile() { return ObjFilePath(HashNamePlayer(kName)); }

// The fixture world with a character saved by a first run of the server.
e2e::Files WorldWithCharacter() {
  e2e::Files files = e2e::FixtureWorld();
  Server first(files);
  Client c(first.port);
  e2e::CreateCharacter(c, kName, kPassword);
  EXPECT_EQ(first.Stop(SIGTERM, 5000), 0);
  files[PlayerFile()] = first.ReadFile(PlayerFile());
  files[ObjFile()] = first.ReadFile(ObjFile());
  return files;
}

// Starts the server with a file-size limit of `limit` bytes (the test
// process gets its own limit back at once).
void StartLimited(Server& srv, rlim_t limit) {
  rlimit old{};
  getrlimit(RLIMIT_FSIZE, &old);
  rlimit low = old;
  low.rlim_cur = limit;
  setrlimit(RLIMIT_FSIZE, &low);
  const bool started = srv.Start();
  setrlimit(RLIMIT_FSIZE, &old);
  ASSERT_TRUE(started);
}

enum Fault { kFileTooLarge, kNoObjFolder };
enum SaveAt { kQuit, kShutdown };

TEST(SaveFaults, OldFilesStayAndTheServerGoesOn) {
  const e2e::Files files = WorldWithCharacter();
  const std::string old_player = files.at(PlayerFile());
  const std::string old_objs = files.at(ObjFile());
  const struct {
    Fault fault;
    SaveAt at;
    std::string logged;
  } cases[] = {
      {kFileTooLarge, kQuit, "Cannot save " + PlayerFile() + ": write failed"},
      {kFileTooLarge, kShutdown, "Cannot save " + PlayerFile() + ": write failed"},
      {kNoObjFolder, kQuit, "Cannot save " + ObjFile() + ": create temporary failed"},
      {kNoObjFolder, kShutdown, "Cannot save " + ObjFile() + ": create temporary failed"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.logged + (c.at == kQuit ? " at the quit" : " at the shutdown"));
    Server srv(files, false);
    if (c.fault == kFileTooLarge) {
      // Below the player file, above what the log and console write meanwhile.
      StartLimited(srv, old_player.size() - 1);
    } else {
      ASSERT_TRUE(srv.Start());
      std::filesystem::remove_all(srv.Path("database/objs"));
    }
    {
      Client player(srv.port);
      e2e::Login(player, kName, kPassword);
      if (c.at == kQuit) {
        player.SendLine("конец");
        EXPECT_TRUE(player.WaitClosed(5000));
        // The server goes on: the same character logs in again from the old files.
        Client again(srv.port);
        e2e::Login(again, kName, kPassword);
        EXPECT_TRUE(srv.Running());
        again.SendLine("конец");
        EXPECT_TRUE(again.WaitClosed(5000));
      } else {
        EXPECT_EQ(srv.Stop(SIGTERM, 5000), 0);
      }
    }
    EXPECT_NE(srv.Console().find(c.logged), std::string::npos) << srv.Console();
    EXPECT_EQ(srv.ReadFile(PlayerFile()), old_player);
    if (c.fault == kFileTooLarge) {
      EXPECT_EQ(srv.ReadFile(ObjFile()), old_objs);
    }
    EXPECT_FALSE(srv.Exists(PlayerFile() + ".tmp"));
    EXPECT_FALSE(srv.Exists(ObjFile() + ".tmp"));
  }
}

}  // namespace
