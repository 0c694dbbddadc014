// The calendar display: the time and date of the viewer's area by its clock,
// with the unit names of the calendar name file.
#pragma once

#include <string>

#include "foundation/lists.h"

// The name of a unit with value v from a list of n names: entry (v - 1) mod n,
// the remainder taking the sign of v - 1. An empty list, or a negative
// remainder (no entry), gives "".
std::string CalendarName(const List<std::string>& names, int count, int value);

// Fixed words: the month 1..12 and the weekday of day_week (1 Monday, a
// week of 7); anything else gives "".
std::string MonthWord(int mon);
std::string WeekdayWord(int day_week);

// Sends the five calendar lines of the viewer's area.
void SendTimePlayer(int viewer);
