#include "store/game_save.h"

#include "foundation/player.h"
#include "store/calendar_file.h"
#include "store/player_file.h"

void SaveGameForShutdown() {
  for (int slot = 0; slot < MAX_PLAYERS; ++slot)
    if (TestInGame(slot) && players[slot].reg == 1) SavePlayer(slot);
  SaveWorldTimeNull();
}
