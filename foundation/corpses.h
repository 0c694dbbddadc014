// Corpses of dead characters and mobs.
#pragma once

// The corpse of a character / of a mob (with its carried and worn objects);
// its uid. It lies at the dead one's place but is put into no room list.
// 0 when the slot or the mob does not exist.
int CreateTrupPlayer(int slot);
int CreateTrupMob(int mob_uid);
