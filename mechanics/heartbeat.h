// The heartbeat: what the game does each second and each game hour, in the
// rules' order, as one list of calls. The loop decides when (once a second);
// this file says what.
#pragma once

// The one-second tick: combat waits, then every sec_in_hour ticks a game
// hour (repopulation timers, the hourly rules, the calendars, the reboot
// countdown), then a combat round and a level-up test for every registered
// character in the game; these are left out in the tick whose countdown
// reached 0, since the game is saved by then.
void DoStuff();

// One step of the reboot countdown, once per game hour: its text to everyone
// in the game for the last ten hours, and at 0 the save of the whole game
// (the loop then ends, since the counter is 0).
void Reboot();
