/*
 * Movement through an exit: the same-area exit of the direction wins over a cross-area one, and a
 * closed door stops the move. The room being left is told before the player's place changes, and
 * the new room after. The leave phrase is picked by direction from a table in DIRECTION order.
 */
#include "commands/move.h"

#include "foundation/obj.h"
#include "foundation/player.h"
#include "foundation/send.h"
#include "foundation/world.h"
#include "output/messages.h"
#include "output/room_view.h"

namespace {

// The end of the line the room left reads, by DIRECTION.
const char* const kLeavePhrases[NUM_DIRECTIONS] = {
    " на север.", " на запад.", " на юг.", " на восток.", " вверх.", " вниз.",
};

}  // namespace

void GoPlayer(int slot, int direction) {
  if (!ValidDirection(direction)) return;
  const EXITS& exits = RoomOrEmpty(::area, ::room).exits;
  int target_area = ::area;
  // target_room stays 0 only on the path that refuses the move.
  int target_room = 0;
  if (exits.exit[direction] != 0) {
    target_room = exits.exit[direction];
  } else if (exits.exit_area_room[direction] != 0) {
    target_area = exits.exit_area[direction];
    target_room = exits.exit_area_room[direction];
  } else {
    SendString(slot, "Увы, ты не можешь идти туда.", true);
    return;
  }
  if (!DoorPasses(exits.door[direction])) {
    SendString(slot, "Здесь закрыто.", true);
    return;
  }
  const std::string mover = ColoredPlayerToken(slot, kNominative) + " ";
  // Sent before the place changes, so the room being left hears it; the arrival line after
  // CoutLocation goes to the new room.
  SendToAllRoomMeEffects(slot, mover + TextGoEffects(slot, "out") + kLeavePhrases[direction], true,
                         true);
  Player& p = players[slot];
  p.area = target_area;
  p.room = target_room;
  CoutLocation(slot);
  SendToAllRoomMeEffects(slot, mover + TextGoEffects(slot, "to"), true, true);
}
