// Calendar arithmetic and the area clocks: the world calendar and each area's
// clock, which is the world calendar shifted by the area's hour_plus.
#pragma once

#include <string>

#include "foundation/records.h"

// Days in a month; months outside 1..12 count 30. February has 29 days in a
// year divisible by 4.
int DaysInMonth(int mon, int year);

// True when day is at most the length of month mon in year (no lower bound).
bool TestTrueDay(int day, int mon, int year);

// Moves t by hours (back when negative), exactly as that many one-hour steps
// would, and returns the roll-over text of the last day change: "" when no day
// changed, else "day" followed by ", mon", ", year", ", year100", ", year1000"
// for each larger unit that changed with it. Whole days are moved as days,
// four years at a time from a valid date, so that INT_MAX hours take no time.
std::string CalculationTime(TIME_AREA& t, int hours);

// The area's clock becomes a copy of the world calendar.
void SetTimeAreaNull(int area_number);

// Once at start-up, after the areas are loaded: every area's repopulation
// countdown and clock, then the world's second counter.
void InitWorld();

// Once per game hour: every area clock and then the world calendar move one
// hour on; where an area's clock begins a new day, its registered players in
// the game are told so and shown the time, each with his prompt.
void TimeWorld();
