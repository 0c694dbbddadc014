#include "foundation/log.h"

#include <cstdio>

namespace {
const char* const kLogPath = "data/logs/game.log";
}

void TypeString(std::string text, bool echo) {
  // Opened per call so that every line is on disk at once; "e": no
  // descriptor survives into the restart command.
  if (std::FILE* f = std::fopen(kLogPath, "ae")) {
    std::fwrite(text.data(), 1, text.size(), f);
    std::fclose(f);
  }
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
