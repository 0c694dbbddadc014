// Bonus sets (PLUSES) put on and taken off a player or a mob: worn objects
// and drinks. Nothing is clamped; sums saturate at the int limits instead of
// overflowing.
#pragma once

#include "foundation/records.h"

// All 24 items onto the slot's current values and the fields without a copy.
void PlusParamsPlayerAbstraction(int slot, PLUSES p);
void MinusParamsPlayerAbstraction(int slot, PLUSES p);

// The 19 items a mob has (eatmax, drinkmax, golod, jajda and admin are ignored).
void PlusParamsMobAbstraction(int mob, PLUSES p);
void MinusParamsMobAbstraction(int mob, PLUSES p);

// An object's bonus; putting on also adds its weight to ves_snar, taking off
// leaves the weight to the caller.
void PlusParamsPlayerObj(int slot, int obj);
void MinusParamsPlayerObj(int slot, int obj);
void PlusParamsMobObj(int mob, int obj);
void MinusParamsMobObj(int mob, int obj);
