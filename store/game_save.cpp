/*
 * Saves each registered character in the game and then the world calendar. The shutdown pass lets
 * a bad_alloc reach its caller; the one-by-one pass wraps each save in its own try block, so a
 * failure only logs what was not saved.
 */
#include "store/game_save.h"

#include <new>
#include <string>
#include <string_view>
#include <utility>

#include "foundation/log.h"
#include "foundation/player.h"
#include "store/calendar_file.h"
#include "store/player_file.h"

namespace {

// Only slots in the game whose reg is 1 are saved.
bool ToBeSaved(int slot) { return TestInGame(slot) && players[slot].reg == 1; }

// The line itself may find no memory either; the saves go on without it.
void LogNotSaved(std::string_view what) {
  try {
    std::string line = "Out of memory: ";
    line += what;
    line += " not saved\n";
    TypeString(std::move(line), true);
  } catch (const std::bad_alloc&) {
  }
}

}  // namespace

void SaveGameForShutdown() {
  for (int slot = 0; slot < MAX_PLAYERS; ++slot)
    if (ToBeSaved(slot)) SavePlayer(slot);
  SaveWorldTimeNull();
}

void SaveGameOneByOne(bool short_of_memory) {
  for (int slot = 0; slot < MAX_PLAYERS; ++slot) {
    if (!ToBeSaved(slot)) continue;
    try {
      if (short_of_memory)
        SavePlayerUnhashed(slot);
      else
        SavePlayer(slot);
    } catch (const std::bad_alloc&) {
      // The character is named by name_1 in the log line.
      LogNotSaved(players[slot].name_1);
    }
  }
  try {
    SaveWorldTimeNull();
  } catch (const std::bad_alloc&) {
    LogNotSaved("the calendar");
  }
}
