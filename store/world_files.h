// Every world file read in the start-up order: the calendar names, the saved
// calendar, the liquids, the mob races, the player races, then the areas.
#pragma once

void LoadWorldFiles();
