// The character sheet: a player's own character drawn as a framed scroll,
// titles and name on top, then stats, money, grades and vital points.
#pragma once

// Sends the sheet of the slot's character to that slot alone.
void CoutScorePlayer(int slot);
