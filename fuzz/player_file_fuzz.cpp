// Fuzz target: a saved character. The input is a player file, then
// optionally a line "@@objs" and the character's object file; both are read
// as the login reads them, the saved uids are replaced, and the files are
// written back out.
#include <sstream>

#include "fuzz/fuzz_support.h"
#include "store/area_file.h"
#include "store/obj_file.h"
#include "store/password.h"
#include "store/player_file.h"

// The hash of "fuzz", made once by HashPassword: hashing a clear password on
// every run would cost more than all the reading.
constexpr const char* kFuzzHash =
    "$y$j9T$tih0OMnMVT7ZQFDuDT4.g/$pcjMh3i.zH3PDfZTLsjai11OipRLCmVlmIB54eMT5Y/";

int main(int argc, char** argv) {
  fuzz::Prepare(argc > 1 ? argv[1] : nullptr);
  const std::string input = fuzz::ReadInput();
  const std::size_t split = input.find("\n@@objs\n");
  std::istringstream player_text(input.substr(0, split));
  ReadPlayerFile(player_text, "fuzz.pl", players[0]);
  areas[0].ResetArea();
  areas[0].objs.clear();
  if (split != std::string::npos) {
    std::istringstream obj_text(input.substr(split + 8));
    ReadObjBlocks(obj_text, "fuzz.obj", 0);
  }
  ReplaceSavedUids(0);
  if (!IsPasswordHash(players[0].pass)) players[0].pass = kFuzzHash;
  std::string out;
  PlayerFileText(players[0], out);
  SaveObjPlayer(0);
  return 0;
}
