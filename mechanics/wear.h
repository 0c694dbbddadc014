// Where an object is worn: the one slot choice that the player's and the
// mob's wear rules share.
#pragma once

#include "foundation/obj.h"
#include "foundation/records.h"

// The WEAR_SLOT an object goes to: its what_to_snar when set (a word that is
// no slot key gives ruki), else its type word, else ruki.
int ChooseWearSlot(const OBJ& obj);

// The field of the wearer's equipment that the object would occupy.
int& WearSlotFor(SNARYAJENIE& wearer, const OBJ& obj);
