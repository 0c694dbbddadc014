// The race, mob-race and liquid tables (database/races.bd, races_mob.bd,
// naps.bd) and the rules that copy a race into a character or a mob template.
#pragma once

#include <istream>
#include <string>

// Start-up loaders; a file that cannot be opened leaves its table empty.
void load_naps();
void load_races_mobs();
void load_races();

// The same readers on any stream; `file` names it in the log lines. Records
// are added after those already in the table.
void ReadNaps(std::istream& in, const std::string& file);
void ReadRacesMob(std::istream& in, const std::string& file);
void ReadRaces(std::istream& in, const std::string& file);

// Copies player race `race` (an index below kol_races) into the slot's
// character: stats, alignment by the sign of its align, texts, description,
// home, position and the food and drink limits. Nothing for a bad slot or race.
void LoadRacePlayer(int slot, int race);

// Applies every mob race named like the template being read into the area
// (the one at index kol_mobs), in file order.
void LoadRaceMob(int area_number);
