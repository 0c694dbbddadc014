/*
 * Ends a slot's session: a character in the game is announced to the others, stood up and saved,
 * then the slot's player data goes back to the codepage step and the connection is marked closing.
 */
#include "mechanics/leave.h"

#include "foundation/codepage.h"
#include "foundation/connection_slot.h"
#include "foundation/player.h"
#include "mechanics/positions.h"
#include "output/messages.h"
#include "store/player_file.h"

void EndConnection(int slot) {
  if (!ValidSlot(slot) || players[slot].socket == 0 || connections[slot].closing) return;
  if (TestInGame(slot)) {
    SendToAllGame(slot, "# {W" + players[slot].name_1 + " {wпокидает этот мир.");
    StandPlayer(slot);
    SavePlayer(slot);
  }
  Player& p = players[slot];
  p.ResetPlayer();
  p.status = STATUS_CODEPAGE;
  p.step = 0;
  p.codepage = CODEPAGE_NONE;
  // Last: the leave's own lines (standing up) still go out before the close.
  connections[slot].closing = true;
}
