#include "store/parse.h"

#include "foundation/log.h"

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
