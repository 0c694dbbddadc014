// The save of the whole game, made when the game stops (the end of the reboot
// countdown, the immortals' "reboot now", a stop signal, a failed run).
#pragma once

// Saves every registered character in the game, in slot order, then the
// world calendar.
void SaveGameForShutdown();
