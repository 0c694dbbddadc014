// Wearing and taking off: the slot choice and the bookkeeping that the
// player's and the mob's wear rules share, and the player's rules, which send
// their own lines.
#pragma once

#include <string>

#include "foundation/obj.h"
#include "foundation/records.h"
#include "mechanics/targets.h"

// The WEAR_SLOT an object goes to: its what_to_snar when set (a word that is
// no slot key gives ruki), else its type word, else ruki.
int ChooseWearSlot(const OBJ& obj);

// The field of the wearer's equipment that the object would occupy.
int& WearSlotFor(SNARYAJENIE& wearer, const OBJ& obj);

// The wearer of that strength bears the extra weight: ves_snar + the
// object's ves at most sila * 3000 (in 64 bits; equality passes).
bool WornWeightAllows(const SNARYAJENIE& snar, int sila, const OBJ& obj);

// The worn object back into the inventory: every slot holding it emptied,
// appended at the end of the list, its weight moved from ves_snar to the
// inventory and its size added to the carried volume. No test, no bonus.
void WornToInventory(SNARYAJENIE& snar, INVENTAR& inv, int obj, const OBJ& o);

// --- The player's rules ----------------------------------------------------------

// The worn-weight limit of the slot's base sila; the refusal line when
// verbose is set.
bool TestObjToSnarPlayer(int slot, int obj, bool verbose);

// Puts the inventory object at `position` on the slot its kind names,
// taking the occupant off first when `replace` is set. The position - 1 when
// it was put on, the position when not (the item-list index protocol).
int OdetObjOnPlayer(int slot, int obj, int position, bool replace, bool announce, bool prompt_room);

// Takes the worn object off into the inventory, unless the carry test keeps
// it on (its refusal is sent whatever announce says); uid 0 does nothing.
void SnyatObjWithPlayer(int slot, int obj, bool announce, bool prompt_room);

// One slot's step of taking off by name, obj being that slot's content: "Все"
// takes it off (found kAll, bulk -2); a name takes off the ordinal-th match
// (found kOne). The ordinal falls by one at every match.
void SpecialSnyatFunction(int slot, int obj, const std::string& name, int& bulk, WalkFound& found,
                          int& ordinal, bool announce);
