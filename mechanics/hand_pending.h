// Temporary stand-ins, replaced by the carrying and wearing rules: the
// declarations that combat and death call, so that the tree builds until
// those rules land.
#pragma once

#include <string>

// Takes a worn object off into the inventory (the stand-in leaves it worn).
void SnyatObjWithPlayer(int slot, int obj, bool announce, bool prompt_room);

// May the object come into the slot's inventory from `source` (the stand-in
// always allows and sends nothing).
bool TestObjToInvPlayer(int slot, int obj, const std::string& source);
