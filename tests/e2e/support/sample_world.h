// The readable sample world in world/ (UTF-8), converted to KOI8-R as the
// run script lays it out: relative path -> file contents, ready for
// e2e::Server.
#pragma once

#include <map>
#include <string>

namespace e2e {

std::map<std::string, std::string> SampleWorld();

}  // namespace e2e
