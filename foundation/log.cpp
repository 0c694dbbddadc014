#include "foundation/log.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

#include "foundation/write_all.h"

namespace {
const char* const kLogPath = "data/logs/game.log";

// Appends with plain calls: a stream would add a buffer, a stat and a seek
// to every line.
void AppendToLog(const std::string& text) {
  // Opened per call so that every line is on disk at once; O_CLOEXEC: no
  // descriptor survives into the restart command.
  int fd = open(kLogPath, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0666);
  if (fd < 0) return;
  WriteAll(fd, text);
  close(fd);
}

}  // namespace

void TypeString(std::string text, bool echo) {
  AppendToLog(text);
  if (echo) {
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fflush(stdout);
  }
}

std::string EscapeControlBytes(const std::string& text) {
  static const char hex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size());
  for (unsigned char c : text) {
    if (c < 0x20 || c == 0x7F) {
      out += '\\';
      out += 'x';
      out += hex[c >> 4];
      out += hex[c & 0x0F];
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}
