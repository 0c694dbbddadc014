// Writing a whole buffer to a descriptor.
#pragma once

#include <string_view>

// Writes all of `data` to `fd`, going on after an interrupted call. Stops at
// the first other failure (errno tells which) and returns false then.
bool WriteAll(int fd, std::string_view data);
