// Steps shared by the end-to-end tests of playing, talking and information
// commands.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "foundation/text.h"
#include "support/client.h"
#include "support/fixture_world.h"
#include "support/login_steps.h"
#include "support/server.h"

namespace info_e2e {

// The prompt of a new character, colours off.
inline const char* const kPrompt = "<50/50hp 30/30mana 80/80mv>\r\n";

using e2e::Do;
using e2e::Has;

// Makes a character immortal by his player file's admin line; call it
// between his quit and his next login.
inline void MakeImmortal(const e2e::Server& server, const std::string& name) {
  const std::string file = "database/players/" + HashNamePlayer(name);
  std::string text = server.ReadFile(file);
  const std::size_t at = text.find("\nadmin 0\n");
  ASSERT_NE(at, std::string::npos) << text;
  server.WriteFile(file, text.replace(at, 9, "\nadmin 5\n"));
}

// Антон and Борис, both standing on the square (area 1, room 101).
class TwoPlayers : public ::testing::Test {
 protected:
  void SetUp() override {
    server = std::make_unique<e2e::Server>(e2e::FixtureWorld());
    ASSERT_TRUE(server->Running());
    anton = std::make_unique<e2e::Client>(server->port);
    e2e::CreateCharacter(*anton, "Антон", "secret1");
    boris = std::make_unique<e2e::Client>(server->port);
    e2e::CreateCharacter(*boris, "Борис", "secret2");
    anton->ReadFor(150);  // Борис's arrival in the game
  }

  std::unique_ptr<e2e::Server> server;
  std::unique_ptr<e2e::Client> anton;
  std::unique_ptr<e2e::Client> boris;
};

}  // namespace info_e2e
