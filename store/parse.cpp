#include "store/parse.h"

#include <climits>

#include "server/log.h"

long long ParseLong(std::string_view text, bool* saturated) {
  if (saturated) *saturated = false;
  // The magnitude is gathered unsigned: that of LLONG_MIN exceeds LLONG_MAX.
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
    negative = text[i] == '-';
    ++i;
  }
  unsigned long long value = 0;
  const unsigned long long bound =
      negative ? static_cast<unsigned long long>(LLONG_MAX) + 1 : static_cast<unsigned long long>(LLONG_MAX);
  bool clipped = false;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    unsigned digit = static_cast<unsigned>(text[i] - '0');
    if (clipped) continue;
    if (value > (bound - digit) / 10) {
      value = bound;
      clipped = true;
    } else {
      value = value * 10 + digit;
    }
  }
  if (saturated) *saturated = clipped;
  if (!negative) return static_cast<long long>(value);
  if (value == bound) return LLONG_MIN;
  return -static_cast<long long>(value);
}

int ParseInt(std::string_view text, bool* saturated) {
  bool wide = false;
  long long value = ParseLong(text, &wide);
  bool clipped = wide || value > INT_MAX || value < INT_MIN;
  if (saturated) *saturated = clipped;
  if (value > INT_MAX) return INT_MAX;
  if (value < INT_MIN) return INT_MIN;
  return static_cast<int>(value);
}

int ParseIntAt(std::string_view line, std::size_t column, bool* saturated) {
  if (column > line.size()) {
    if (saturated) *saturated = false;
    return 0;
  }
  return ParseInt(line.substr(column), saturated);
}

std::string_view TextAt(std::string_view line, std::size_t column) {
  if (column > line.size()) return {};
  return line.substr(column);
}

bool StartsWith(std::string_view line, std::string_view prefix) {
  return line.size() >= prefix.size() && line.compare(0, prefix.size(), prefix) == 0;
}

bool NextLine(DataLines& lines, std::string& line) {
  if (!lines.in || !std::getline(*lines.in, line)) return false;
  ++lines.number;
  if (line.size() > lines.limit) {
    line.resize(lines.limit);
    LogDataProblem(lines, "line too long, cut to " + std::to_string(lines.limit) + " characters");
  }
  return true;
}

void LogDataProblem(std::string_view file, int line, std::string_view what) {
  std::string text(file);
  if (line > 0) text += ":" + std::to_string(line);
  text += ": ";
  text += what;
  text += "\n";
  TypeString(text, false);
}

void LogDataProblem(const DataLines& lines, std::string_view what) {
  LogDataProblem(lines.file, lines.number, what);
}
