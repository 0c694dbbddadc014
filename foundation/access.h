// The perception and permission tests. Slots and uids are ints; nothing
// here sends a message.
#pragma once

bool TestDostupObj(int viewer, int obj_uid);  // always true
bool TestDostupMob(int viewer, int mob_uid);  // always true
// The target is a registered character in the game (socket, reg 1, status 3).
bool TestDostupPlayer(int viewer, int target);
bool TestObjFromInvPlayer(int slot, int obj_uid);                  // always true
bool TestObjFromSnarPlayer(int slot, int obj_uid, bool announce);  // always true
bool TestObjFromSnarMob(int mob_uid, int obj_uid, bool announce);  // always true
// Sets the registers area and room to the slot's place; then true when the
// exit in that direction leads somewhere through no closed or locked door.
bool TestDostupExits(int slot, int direction);
