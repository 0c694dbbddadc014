// Perception and permission tests.
#include "foundation/access.h"

#include "foundation/obj.h"
#include "foundation/player.h"
#include "foundation/world.h"

bool TestDostupObj(int, int) { return true; }
bool TestDostupMob(int, int) { return true; }

bool TestDostupPlayer(int, int target) {
  const Player* p = FindPlayer(target);
  // The viewer is not used; the target must exist, have a nonzero socket, have reg 1 and be
  // playing.
  return p && p->socket != 0 && p->reg == 1 && p->status == STATUS_PLAYING;
}

bool TestObjFromInvPlayer(int, int) { return true; }
bool TestObjFromSnarPlayer(int, int, bool) { return true; }
bool TestObjFromSnarMob(int, int, bool) { return true; }

bool TestDostupExits(int slot, int direction) {
  const Player* p = FindPlayer(slot);
  if (!p) return false;
  ::area = p->area;
  ::room = p->room;
  // The registers already hold the slot's place here, so a false answer for a bad direction still
  // changes them; only a missing slot leaves them untouched.
  if (!ValidDirection(direction)) return false;
  const EXITS& exits = RoomOrEmpty(::area, ::room).exits;
  return ExitLeads(exits, direction) && exits.door[direction] != DOOR_CLOSED &&
         exits.door[direction] != DOOR_LOCKED;
}
