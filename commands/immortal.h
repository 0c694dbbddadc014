// Immortal commands.
#pragma once

#include "commands/interpreter.h"

// "reboot " A: "now" (or 0, or no number) saves every registered character
// and the world calendar and stops the server; "no" cancels a scheduled
// shutdown; a number schedules it that many game hours ahead.
void CommandReboot(CommandLine& cmd);

// --- Moving, lists and creation (immortal_world.cpp) -----------------------

// "ария " N: to room 1 of area N, shown at once.
void CommandAreaTeleport(CommandLine& cmd);
// "локация " N: to room N of the present area, shown at once.
void CommandRoomTeleport(CommandLine& cmd);
// "ария": the loaded areas with their room counts.
void CommandAreaList(CommandLine& cmd);
// "инфо": the uid counters of mobs and objects and the count of areas.
void CommandWorldCount(CommandLine& cmd);
// "создать " [N.]name: the N-th template whose name_1 begins with the name,
// the own area's objects and mobs first, then each other area's, made into
// the immortal's room.
void CommandCreate(CommandLine& cmd);

// --- Power over the world and the self (immortal_power.cpp) ----------------

// The most level-ups one "ур " runs; a larger count runs this many.
constexpr int kMaxLevelsOfCommand = 1000;

// "repop": the missing mobs of the immortal's area made again.
void CommandRepop(CommandLine& cmd);
// "сброс": level 0 and the race's values, home and inventory anew.
void CommandResetSelf(CommandLine& cmd);
// "ур " N: N level-ups of the base values, then the current values anew.
void CommandLevelUp(CommandLine& cmd);
// "уничтожить " [N.]name: a mob or a player of the room dies on the spot.
void CommandDestroy(CommandLine& cmd);
