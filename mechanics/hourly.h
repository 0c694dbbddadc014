// The hourly and per-second rules of the characters and mobs that the tick
// drives.
#pragma once

// The hourly vitals of every slot in the game.
void PlayersParam();
// The hourly recovery of the mobs of the processed areas.
void MobsParam();
// The hourly wandering of the mobs of the processed areas.
void MobsGo();
// One combat round of the slot's character when his wait is over.
void CalculateBoy(int slot, bool prompt);
