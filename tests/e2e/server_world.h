// The world of the server end-to-end tests.
#pragma once

#include <string>

#include "e2e/support/fixture_world.h"
#include "e2e/support/server.h"

namespace server_e2e {

// The fixture world with its first race named as the creation dialogue
// compares it (lower-cased), so that characters can be created.
inline e2e::Files World() {
  e2e::Files files = e2e::FixtureWorld();
  std::string& races = files["database/races.bd"];
  std::size_t at = races.find("#RACE Человек\n");
  if (at != std::string::npos) races.replace(at, 14, "#RACE человек\n");
  return files;
}

}  // namespace server_e2e
