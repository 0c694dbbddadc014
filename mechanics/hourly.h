// The hourly and per-second rules of the characters and mobs that the tick
// drives.
#pragma once

// The level gains of the slot's character while his experience allows.
void CalculateOpitPlayer(int slot, bool prompt);
