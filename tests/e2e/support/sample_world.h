// The readable sample world that ships in world/ (UTF-8), as the server reads
// it: relative path -> file contents converted to KOI8-R, ready for
// e2e::Server. It is what a player meets; tests/e2e/world_load_test checks it.
#pragma once

#include <map>
#include <string>

namespace e2e {

std::map<std::string, std::string> SampleWorld();

}  // namespace e2e
