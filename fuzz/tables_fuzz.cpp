// Fuzz target: the table readers. The first byte picks the reader: "r"
// races, "m" mob races, "n" liquids, "c" calendar names, "t" the saved
// calendar (any other byte by its value); the rest is the file.
#include <sstream>

#include "fuzz/fuzz_support.h"
#include "store/calendar_file.h"
#include "store/tables.h"

int main() {
  fuzz::Prepare(nullptr);
  const std::string input = fuzz::ReadInput();
  if (input.empty()) return 0;
  std::istringstream in(input.substr(1));
  const std::string picks = "rmnct";
  const std::size_t pick = picks.find(input[0]);
  switch (pick != std::string::npos ? pick : static_cast<unsigned char>(input[0]) % 5) {
    case 0:
      ReadRaces(in, "races.bd");
      if (kol_races > 0) LoadRacePlayer(0, 0);
      break;
    case 1: ReadRacesMob(in, "races_mob.bd"); break;
    case 2: ReadNaps(in, "naps.bd"); break;
    case 3: {
      STRING_TIMES names;
      ReadListTimeWorld(in, "list_time_world.bd", names);
      break;
    }
    case 4: {
      TIME_AREA t;
      ReadWorldTime(in, "time_now_world_null.bd", t);
      WorldTimeText(t);
      break;
    }
  }
  return 0;
}
