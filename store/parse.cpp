/*
 * Reads the data files line by line, either from a stream (NextLine) or from text held in memory
 * (NextLineIn, fed by ReadAll or ReadFileInto). Both count lines in a DataLines and cut any line
 * over its limit with a logged note. LogDataProblem formats those notes as "file:line: what".
 */
#include "store/parse.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "foundation/log.h"

namespace {

// True (and logged) when a line of `size` characters is over the limit.
inline bool TooLong(const DataLines& lines, std::size_t size) {
  // A line of exactly `limit` characters is kept whole; only a longer one is logged and cut.
  if (size <= lines.limit) [[likely]]
    return false;
  LogDataProblem(lines, "line too long, cut to " + std::to_string(lines.limit) + " characters");
  return true;
}

}  // namespace

bool NextLine(DataLines& lines, std::string& line) {
  if (!lines.in || !std::getline(*lines.in, line)) return false;
  ++lines.number;
  // getline has already consumed the whole line, so the cut drops the rest of it.
  if (TooLong(lines, line.size())) line.resize(lines.limit);
  return true;
}

bool NextLineIn(DataLines& lines, std::string_view text, std::size_t& next,
                std::string_view& line) {
  if (next >= text.size()) return false;
  const char* begin = text.data() + next;
  const std::size_t left = text.size() - next;
  const void* feed = std::memchr(begin, '\n', left);
  const std::size_t length = feed ? static_cast<const char*>(feed) - begin : left;
  // After a line feed, `next` moves past it; without one, `next` lands on text.size(). So "a\nb"
  // gives "a" with next 2, then "b" with next 3, then false, and a final line feed makes no empty
  // extra line.
  next += feed ? length + 1 : length;
  ++lines.number;
  line = std::string_view(begin, TooLong(lines, length) ? lines.limit : length);
  return true;
}

std::string ReadAll(std::istream& in) {
  std::string text;
  char chunk[16384];
  // The last short read sets fail, but gcount still holds its bytes, so they are appended too.
  while (in.read(chunk, sizeof chunk) || in.gcount() > 0)
    text.append(chunk, static_cast<std::size_t>(in.gcount()));
  return text;
}

bool ReadFileInto(const std::string& path, std::string& buffer, std::string_view& text) {
  text = {};
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat st {};
  const std::size_t expected =
      fstat(fd, &st) == 0 && st.st_size > 0 ? static_cast<std::size_t>(st.st_size) : 0;
  // One byte over the size, so that the read which finds the end is the next one.
  if (buffer.size() < expected + 1) buffer.resize(expected + 1);
  std::size_t got = 0;
  while (true) {
    // With 100 bytes at fstat the buffer holds 101, and the read after those 100 returns 0 and
    // ends the loop; a file that grew since fstat doubles the buffer instead.
    if (got == buffer.size()) buffer.resize(buffer.size() * 2);
    const ssize_t n = read(fd, buffer.data() + got, buffer.size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    got += static_cast<std::size_t>(n);
  }
  close(fd);
  text = std::string_view(buffer.data(), got);
  return true;
}

void LogDataProblem(std::string_view file, int line, std::string_view what) {
  std::string text(file);
  // A line number of 0 is left out, giving "file: what".
  if (line > 0) text += ":" + std::to_string(line);
  text += ": ";
  text += what;
  text += "\n";
  TypeString(text, false);
}

void LogDataProblem(const DataLines& lines, std::string_view what) {
  LogDataProblem(lines.file, lines.number, what);
}
