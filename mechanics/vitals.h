// The hourly vitals of the characters in the game: regeneration and sobering
// while fed, starving without food or water, the hunger and thirst lines,
// and death of exhaustion.
#pragma once

// One pass over the slots in the game, in slot order.
void PlayersParam();
