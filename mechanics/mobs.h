// Mob instances: creation from an area's prototypes, with their gear, and
// the repopulation of the mobs an area has lost.
#pragma once

#include "foundation/world.h"

// A new instance of the first prototype of the area with that number, its
// carried and worn objects made in the area; its uid, or 0 when the number
// is 0 or no prototype has it. The caller places it in a room.
int CreateMob(int area_number, int number);

// Re-creates in every room of the area the repopulation entries whose last
// mob no longer stands in the area, then announces the area's
// message_update (slot: the immortal who asked, -1 for the timer).
void Repop(int area_number, int slot);
// The same, the last mobs found through `found` (the hour's).
void Repop(int area_number, int slot, MobsFound& found);
