// Carrying: objects moved between a player's inventory, the floor of the
// current room and containers, with the carried weight and volume and the
// containers' contents kept right; and the one walk over an item list that
// the take, put, drop and wear rules share.
#pragma once

#include <functional>
#include <string>

#include "foundation/lists.h"
#include "foundation/obj.h"
#include "foundation/records.h"
#include "mechanics/targets.h"

// --- The take test ------------------------------------------------------------

// Why an object may not go into an inventory, in the order the tests run.
enum CarryCheck {
  kCarryOk = 0,
  kCarryOccupied,  // furniture somebody sits or sleeps on
  kCarryFixed,     // "ne_vzyat, " and the source is "room"
  kCarryHeavy,     // weight above sila * 5000
  kCarryBulky,     // volume above 1000
};

// The first test that refuses the object for an inventory whose bearer has
// that strength (computed in 64 bits), or kCarryOk.
int CarryRefusal(const INVENTAR& inv, int sila, const OBJ& obj, const std::string& source);

// May the object go into the slot's inventory (strength sila_n)? On false
// the player has been told why. The source is "room" for taking, "snar" for
// taking off; only "room" tests the flag.
bool TestObjToInvPlayer(int slot, int obj, const std::string& source);

// --- The single-object actions (the item-list index protocol) ---------------------
//
// Each is given the position of its object in the list its caller walks and
// returns position - 1 when the object left that list, the position
// otherwise. An action whose list does not hold the object at that position
// logs it and does nothing.

// Takes the object into the inventory: from the floor (container 0; the
// object leaves the room its own area and room name) or out of the
// container. carried: the container is in the actor's inventory.
int VzyatObjPlayer(int slot, int obj, int index, bool roomPrompt, bool blankLine, int container,
                   bool carried);

// Drops the inventory object onto the floor of the current room (container
// 0) or puts it into the container, when it fits.
int DropObjPlayer(int slot, int obj, int index, bool roomPrompt, bool blankLine, int container,
                  bool carried);

// --- The container walkers ---------------------------------------------------------

// Out of / into the container: the [N.]name object (the word as typed, split
// here) or every one with "Все". Nothing when the object is no container.
void VzyatObjFromContainerPlayer(int slot, int container, const std::string& name, bool carried);
void DropObjToContainerFromInvPlayer(int slot, int container, const std::string& name,
                                     bool carried);

// --- Places --------------------------------------------------------------------------

// Lays the object at the end of the room's object list and names the room
// in it. A room without a record (a place no area file made) gets one, as a
// write into the world's tables would; it is no loaded area.
void ObjToRoom(int obj, int area_number, int room_number);

// --- The walk over an item list -------------------------------------------------------

// What a walk did: what it found, and moved: at least one object left the
// list.
struct ItemWalk {
  WalkFound found = WalkFound::kNothing;
  bool moved = false;
};

// An action on the entry at index (bulk: a "Все" walk); it returns the index
// to go on from, as the item-list index protocol says.
using ItemAction = std::function<int(int uid, int index, bool bulk)>;

// Walks the list from 0, re-reading the count at every step, over the
// entries the actor perceives (0 entries and `skip` are passed over and not
// counted): with "Все" the action runs on each, otherwise on the N-th that
// the name matches.
ItemWalk WalkItemList(int slot, const List<int>& list, const int& count, const NumberName& target,
                      int skip, const ItemAction& action);

// A walk of WalkItemList with the name as typed, then the room's prompts
// when something moved, and when nothing was found the line for it:
// `nothing_there` for "Все", "Здесь этого не видно." for a name.
void WalkItemsAndReport(int slot, const List<int>& list, const int& count, const std::string& name,
                        int skip, const ItemAction& action, const std::string& nothing_there);

// The close of a bulk walk that moved something: every other awake occupant
// of the current room (the globals area and room) gets his prompt once.
void RepromptRoom(int slot);

// Logs an action handed a position at which its list does not hold the
// object; the action then does nothing.
void LogMisplacedObj(const char* action, int slot, int obj, int index);
