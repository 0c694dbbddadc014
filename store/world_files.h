// Every world file read in the start-up order: the calendar names, the saved
// calendar, the liquids, the mob races, the player races, then the areas.
#pragma once

// With `announce`, each step is first named in the log and on the console,
// as the server's start-up shows it.
void LoadWorldFiles(bool announce = false);
