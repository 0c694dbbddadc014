// Levels: the raise of a mob prototype while its area file is read (and,
// later, the player's level rules).
#pragma once

#include "foundation/world.h"

// One level of a mob: the maxima grow from sila and mudrost, hp, mana and mv
// are filled to them, and mudrost / 6 random points go to nine stats. Every
// sum is taken in 64 bits and saturates at the int limits. level is untouched.
void CalculateOneLevelMob(MOB& mob);

// n raises in a row (none when n is 0 or less).
void CalculateLevelMob(MOB& mob, int n);
