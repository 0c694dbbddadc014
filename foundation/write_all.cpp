#include "foundation/write_all.h"

#include <unistd.h>

#include <cerrno>

bool WriteAll(int fd, std::string_view data) {
  while (!data.empty()) {
    ssize_t n = write(fd, data.data(), data.size());
    if (n > 0)
      data.remove_prefix(static_cast<std::size_t>(n));
    else if (n < 0 && errno == EINTR)
      continue;
    else
      return false;  // a write that takes nothing would never finish
  }
  return true;
}
