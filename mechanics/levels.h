// Levels: the raise of a mob prototype while its area file is read, the
// player's level-ups of the immortals' level command, and the experience
// countdown that turns used-up experience into levels.
#pragma once

#include "foundation/world.h"

// One level of a mob: the maxima grow from sila and mudrost, hp, mana and mv
// are filled to them, and mudrost / 6 random points go to nine stats. Every
// sum is taken in 64 bits and saturates at the int limits. level is untouched.
void CalculateOneLevelMob(MOB& mob);

// n raises in a row (none when n is 0 or less).
void CalculateLevelMob(MOB& mob, int n);

// One level of the slot's base values: the maxima grow from sila and
// mudrost, hp, mana and mv are filled to them, mudrost / 6 random points go
// to eleven stats and level grows by one. The current copies are left to
// the caller (ResetStats). Sums saturate at the int limits.
void CalculateOneLevelPlayer(int slot);

// n player levels in a row (none when n is 0 or less).
void CalculateLevelPlayer(int slot, int n);

// While the slot's opit is below 1: one level with its gains and three lines
// to the player, and his prompt after each when `prompt` is set. At most
// kMaxLevelsPerCall levels per call; the rest follow at the next calls.
void CalculateOpitPlayer(int slot, bool prompt);
constexpr int kMaxLevelsPerCall = 100;
