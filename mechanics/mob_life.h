// The hourly life of mobs: regeneration (and death below 1 hp) and wandering
// through their area, in the areas that the setting area_in_process chooses.
#pragma once

#include <vector>

#include "foundation/world.h"

// The areas the hourly mob work covers, in its order: with area_in_process 1
// every area in load order; with 0 the areas where slots in the game stand,
// each once, in the order of the lowest slot standing there; else none.
std::vector<int> MobAreasInProcess();

// The hour's regeneration of every mob of the chosen areas, room by room:
// by position, and a mob still below 1 hp afterwards dies.
void MobsParam();

// The hour's wandering in the chosen areas: marks cleared, every room's mobs
// walked (each mob that holds no "ne_hodit" and has not moved this hour may
// leave through a usable exit, or stay), then one prompt for the occupants of
// each room a mob came or went.
void MobsGo();

// MobsParam, then MobsGo, each mob found once for both (and for whatever
// else of the hour shares `found`).
void MobsHour(MobsFound& found);

// The directions, in DIRECTION order, through which one may leave the room
// within its area: an exit to a room of the same area whose door is none or
// open. Their number; the first that many entries of `directions` name them.
int UsableExits(const EXITS& exits, int directions[NUM_DIRECTIONS]);
