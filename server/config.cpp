/*
 * Sets the server's World fields from server.ini. ServerIni opens the file in binary mode and
 * hands the stream to ReadServerIni, which tests each line against the known key prefixes in turn
 * and stores the text after the key.
 */
#include "server/config.h"

#include <fstream>
#include <string>
#include <string_view>

#include "foundation/player.h"
#include "foundation/text.h"

namespace {

// A line this long (or longer) ends the reading: it and every later line
// are left without effect.
const std::size_t kLineLimit = 10000;

// The value is everything after the key, untrimmed, and binary reading keeps a CR before the
// newline in it.
bool TakeValue(const std::string& line, std::string_view key, std::string& value) {
  if (!StartsWith(line, key)) return false;
  value = line.substr(key.size());
  return true;
}

}  // namespace

void ReadServerIni(std::istream& in, World& w) {
  std::string line, value;
  while (std::getline(in, line)) {
    if (line.size() >= kLineLimit) break;
    if (TakeValue(line, "reboot=", value)) {
      w.reboot = value == "no" ? -1 : ParseInt(value);
    } else if (TakeValue(line, "area_in_process=", value)) {
      // Any other value leaves the field as it was, and the same holds for auto_start_server.
      if (value == "all")
        w.area_in_process = 1;
      else if (value == "player_only")
        w.area_in_process = 0;
    } else if (TakeValue(line, "time_area_process=", value)) {
      w.time_area_process = ParseInt(value);
    } else if (TakeValue(line, "auto_start_server=", value)) {
      if (value == "yes")
        w.auto_start_server = true;
      else if (value == "no")
        w.auto_start_server = false;
    } else if (TakeValue(line, "file_server_name=", value)) {
      w.file_server_name = value;
    } else if (TakeValue(line, "sec_in_hour=", value)) {
      w.sec_in_hour = ParseInt(value);
    } else if (TakeValue(line, "port=", value)) {
      w.port = ParseInt(value);
    }
  }
}

bool ServerIni() {
  std::ifstream in("server.ini", std::ios::binary);
  if (!in) return false;
  ReadServerIni(in, world);
  return true;
}
