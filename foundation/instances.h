#pragma once

#include "foundation/obj.h"
#include "foundation/player.h"
#include "foundation/records.h"
#include "foundation/world.h"

// Making and moving things in the world: instances, corpses, copies, uid list
// edits, money and the perception tests. Slots, uids and indexes are ints;
// nothing here sends a message.

// --- Perception and permission tests ---------------------------------------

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

// --- Money -------------------------------------------------------------------

// gold * 100 + serebro, in 64 bits.
long long MoneyInSilver(long long gold, long long serebro);

// Pays price silver from the slot's purse, breaking gold coins into silver as
// needed; the result is depth plus the coins broken, or -1 (and no price
// taken, every coin broken into silver) when the purse is short.
long long MoneyMinus(int slot, long long price, int depth = 0);

// --- Copies (every field but the instance's own uid) --------------------------

void CopyPluses(PLUSES& dest, const PLUSES& source);
// The liquid always; with full also capacity, amount, lid and key.
void CopySosud(SOSUD& dest, const SOSUD& source, bool full);
void CopyPortal(PORTAL& dest, const PORTAL& source);
void CopyContainer(CONTAINER& dest, const CONTAINER& source);
void CopyObj(OBJ& dest, const OBJ& source);
// Every field but uid and moved.
void CopyMob(MOB& dest, const MOB& source);

// --- Creation -------------------------------------------------------------------

// Files a copy of the record under the next object uid, recorded in the
// creation index; its uid. Object creation gives it the prototype, the
// corpses a fresh record (Start values).
int NewObjInstance(const OBJ& record);

// A new instance of the first object prototype of the area with that header
// number, a container with its contents; its uid, or 0 when the number is 0 or
// no prototype has it. The caller places it.
int CreateObj(int area_number, int number);

// Turns the numbers in a container instance's contents into new instances made
// in the area (called by CreateObj). A content whose prototype is already being
// made further up, or nesting deeper than MAX_CONTAINER_DEPTH, is stored as 0.
void CreateContainer(int uid, int area_number);
constexpr int MAX_CONTAINER_DEPTH = 32;

// The corpse of a character / of a mob (with its carried and worn objects);
// its uid. It lies at the dead one's place but is put into no room list.
// 0 when the slot or the mob does not exist.
int CreateTrupPlayer(int slot);
int CreateTrupMob(int mob_uid);

// --- List edits -------------------------------------------------------------------

// Appends the object to the container's contents and adds its weight and size.
// Nothing when either uid is 0 or names no instance.
void ObjToContainer(int container_uid, int obj_uid);

// Removes the contents entry at index and takes off the weight and size of the
// object that stands there. Nothing for an index outside the contents.
void DeleteObjFromContainer(int index, int container_uid, int obj_uid);

// Removes the inventory entry at index and its weight and size.
void DeleteObjFromInvPlayer(int slot, int index);

// The inventory's weight and volume counted again from the objects listed
// (an entry that names no object counts nothing).
void RecountInventar(INVENTAR& inv);

// Removes the entry at index from the list of the room named by the mob's /
// object's own area and room, then clears its area and room.
void DeleteMobWithRoom(int index, int mob_uid);
void DeleteObjWithRoom(int index, int obj_uid);
