// The world of the command tests: the fixture world with its first race
// written in small letters, the form in which the creation dialogue compares
// a typed race.
#pragma once

#include <string>

#include "e2e/support/fixture_world.h"
#include "e2e/support/server.h"

namespace e2e {

inline Files CommandsWorld() {
    Files files = FixtureWorld();
    std::string& races = files["database/races.bd"];
    size_t at = races.find("#RACE Человек");
    if (at != std::string::npos) races.replace(at, 13, "#RACE человек");
    return files;
}

}  // namespace e2e
