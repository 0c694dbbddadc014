// The readable sample world that ships in world/ (UTF-8), converted to the
// KOI8-R data tree the server reads, as the run script does: relative path ->
// file contents, ready for e2e::Server.
#pragma once

#include <map>
#include <string>

namespace e2e {

std::map<std::string, std::string> SampleWorld();

}  // namespace e2e
