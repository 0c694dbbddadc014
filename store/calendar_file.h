// The calendar files: the unit names (database/list_time_world.bd, read only)
// and the world calendar (database/time_now_world_null.bd, read at start and
// written at a reboot).
#pragma once

#include <istream>
#include <string>

#include "foundation/records.h"

// Start-up loaders; a missing file leaves the names empty / the calendar at
// its start values.
void load_list_time_world();
void load_world_time_now_null();

// Writes time_area_null to its file, safely replacing the old one (a failure
// is logged and the old file stays).
void SaveWorldTimeNull();

// The readers and the writer's text on their own; `file` names the stream in
// the log lines.
void ReadListTimeWorld(std::istream& in, const std::string& file, STRING_TIMES& names);
void ReadWorldTime(std::istream& in, const std::string& file, TIME_AREA& t);
std::string WorldTimeText(const TIME_AREA& t);
