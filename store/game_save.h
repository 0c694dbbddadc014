// The save of the whole game, made when the game stops (the end of the reboot
// countdown, the immortals' "reboot now", a stop signal, a failed run).
#pragma once

// Saves every registered character in the game, in slot order, then the
// world calendar. A failed allocation goes to the caller: the loop then ends
// the run as failed and saves again with SaveGameOneByOne.
void SaveGameForShutdown();

// The save of a failed run: each character, and then the calendar, is saved
// on its own, so one that runs out of memory costs only itself. Such a
// character is named in the log and keeps his old files. When
// `short_of_memory`, a password still in the clear stays so for a later save
// to hash (SavePlayerUnhashed).
void SaveGameOneByOne(bool short_of_memory);
