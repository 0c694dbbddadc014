// The copies that turn prototypes into instances.
#include "foundation/copies.h"

#include "foundation/obj.h"
#include "foundation/optional_part.h"
#include "foundation/records.h"
#include "foundation/world.h"

void CopyPluses(PLUSES& dest, const PLUSES& source) { dest = source; }

void CopySosud(SOSUD& dest, const SOSUD& source, bool full) {
  dest.uid_nap = source.uid_nap;
  static_cast<NAMES&>(dest) = source;
  dest.name_nap = source.name_nap;
  dest.drink = source.drink;
  dest.pyanka = source.pyanka;
  dest.effects_player = source.effects_player;
  dest.plus.hp = source.plus.hp;
  dest.plus.mana = source.plus.mana;
  dest.plus.mv = source.plus.mv;
  if (full) {
    dest.vmest = source.vmest;
    dest.kol_nap = source.kol_nap;
    dest.door = source.door;
    dest.key = source.key;
    dest.key_area = source.key_area;
  }
}

// The lists come whole: what stands past a count stays hidden by it.
void CopyPortal(PORTAL& dest, const PORTAL& source) { dest = source; }

void CopyContainer(CONTAINER& dest, const CONTAINER& source) { dest = source; }

void CopyObj(OBJ& dest, const OBJ& source) {
  const int uid = dest.uid;
  // A vessel copy leaves 21 of the destination's bonuses as they are.
  const OptionalPart<SOSUD> sosud = dest.sosud;
  dest = source;
  dest.uid = uid;
  dest.sosud = sosud;
  // Two default parts copy into a default one: nothing to store.
  if (dest.sosud.stored() || source.sosud.stored())
    CopySosud(dest.sosud.Write(), source.sosud, true);
}

void CopyMob(MOB& dest, const MOB& source) {
  const int uid = dest.uid;
  const int moved = dest.moved;
  dest = source;
  dest.uid = uid;
  dest.moved = moved;
}
