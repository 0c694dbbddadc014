#include "mechanics/calendar.h"

#include <climits>

#include "foundation/player.h"
#include "foundation/saturate.h"
#include "foundation/send.h"
#include "foundation/text.h"
#include "foundation/world.h"
#include "output/messages.h"
#include "output/time_view.h"

namespace {

// Calendar counters never overflow, whatever a saved calendar holds.
void StepUp(int& v) {
  if (v < INT_MAX) ++v;
}
void StepDown(int& v) {
  if (v > INT_MIN) --v;
}

// The carries of a new year; the result counts the larger units that changed
// with it (1 the century, 2 also the millennium) and indexes kYearText.
int YearForward(TIME_AREA& t) {
  StepUp(t.year);
  if (t.year % 100 != 0) return 0;
  StepUp(t.year100);
  if (t.year100 % 10 != 0) return 1;
  StepUp(t.year1000);
  return 2;
}

// The exact inverse of YearForward.
int YearBackward(TIME_AREA& t) {
  StepDown(t.year);
  if ((static_cast<long long>(t.year) + 1) % 100 != 0) return 0;
  StepDown(t.year100);
  if ((static_cast<long long>(t.year100) + 1) % 10 != 0) return 1;
  StepDown(t.year1000);
  return 2;
}

const char* const kYearText[] = {", year", ", year, year100", ", year, year100, year1000"};

// The carries of one day forward (the hour is left alone).
std::string DayForward(TIME_AREA& t) {
  std::string text = "day";
  StepUp(t.day);
  StepUp(t.day_week);
  if (t.day_week == 8) {
    t.day_week = 1;
    StepUp(t.week);
  }
  if (TestTrueDay(t.day, t.mon, t.year)) return text;
  t.day = 1;
  StepUp(t.mon);
  text += ", mon";
  if (t.mon <= 12) return text;
  t.mon = 1;
  return text + kYearText[YearForward(t)];
}

// The exact inverse of DayForward.
std::string DayBackward(TIME_AREA& t) {
  std::string text = "day";
  StepDown(t.day);
  StepDown(t.day_week);
  if (t.day_week == 0) {
    t.day_week = 7;
    StepDown(t.week);
  }
  if (t.day != 0) return text;
  StepDown(t.mon);
  text += ", mon";
  if (t.mon < 1) {
    t.mon = 12;
    text += kYearText[YearBackward(t)];
  }
  t.day = DaysInMonth(t.mon, t.year);
  return text;
}

// Any four years hold exactly one leap day, so 1,461 days bring a valid date
// back to the same day and month; only the week days and the year counters
// move.
constexpr int kFourYearDays = 4 * 365 + 1;

// A date the four-year step keeps exact (a damaged one is stepped by days).
bool PlainDate(const TIME_AREA& t) {
  return t.mon >= 1 && t.mon <= 12 && t.day >= 1 && TestTrueDay(t.day, t.mon, t.year) &&
         t.day_week >= 1 && t.day_week <= 7;
}

// The day of the week `days` on, and the week counter with each 7 -> 1 counted.
void MoveWeekDays(TIME_AREA& t, int days) {
  long long from_first = static_cast<long long>(t.day_week) - 1 + days;
  long long weeks = from_first / 7;
  long long rest = from_first % 7;
  if (rest < 0) {
    rest += 7;
    --weeks;
  }
  t.day_week = static_cast<int>(rest) + 1;
  AddSaturated(t.week, weeks);
}

// False, with nothing moved, for a date that is not plain or a year within
// four of the int limit, where the year stops and the leap days with it.
bool FourYearsForward(TIME_AREA& t) {
  if (!PlainDate(t) || t.year > INT_MAX - 4) return false;
  MoveWeekDays(t, kFourYearDays);
  for (int i = 0; i < 4; ++i) YearForward(t);
  return true;
}

bool FourYearsBackward(TIME_AREA& t) {
  if (!PlainDate(t) || t.year < INT_MIN + 4) return false;
  MoveWeekDays(t, -kFourYearDays);
  for (int i = 0; i < 4; ++i) YearBackward(t);
  return true;
}

// Whole four-year blocks while more than one is left, so that the last day
// change (and its text) is always a day step of its own.
void MoveDays(TIME_AREA& t, int days, std::string& text) {
  while (days > 0) {
    if (days > kFourYearDays && FourYearsForward(t)) {
      days -= kFourYearDays;
    } else {
      text = DayForward(t);
      --days;
    }
  }
  while (days < 0) {
    if (days < -kFourYearDays && FourYearsBackward(t)) {
      days += kFourYearDays;
    } else {
      text = DayBackward(t);
      ++days;
    }
  }
}

// One hour forward or back; the day's carries when midnight is passed.
void HourForward(TIME_AREA& t, std::string& text) {
  StepUp(t.hour);
  if (t.hour > 23) {
    t.hour = 0;
    text = DayForward(t);
  }
}
void HourBackward(TIME_AREA& t, std::string& text) {
  StepDown(t.hour);
  if (t.hour < 0) {
    t.hour = 23;
    text = DayBackward(t);
  }
}

}  // namespace

int DaysInMonth(int mon, int year) {
  switch (mon) {
    case 1:
    case 3:
    case 5:
    case 7:
    case 8:
    case 10:
    case 12: return 31;
    case 2: return year % 4 == 0 ? 29 : 28;
    default: return 30;
  }
}

bool TestTrueDay(int day, int mon, int year) { return day <= DaysInMonth(mon, year); }

std::string CalculationTime(TIME_AREA& t, int hours) {
  std::string text;
  // An hour outside 0..23 (a damaged saved calendar) is stepped hour by
  // hour until it is back in range, so that the shortcut below stays exact.
  while (hours != 0 && (t.hour < 0 || t.hour > 23)) {
    if (hours > 0) {
      HourForward(t, text);
      --hours;
    } else {
      HourBackward(t, text);
      ++hours;
    }
  }
  // 24 one-hour steps always cross midnight once and end at the same hour,
  // so whole days are moved as days, then the hours that are left.
  MoveDays(t, hours / 24, text);
  const int rest = hours % 24;
  for (int i = 0; i < rest; ++i) HourForward(t, text);
  for (int i = 0; i > rest; --i) HourBackward(t, text);
  return text;
}

void SetTimeAreaNull(int area_number) {
  if (AREA* a = FindArea(area_number)) a->time_area = time_area_null;
}

void InitWorld() {
  for (int i = 0; i < ar; ++i) {
    AREA* a = FindArea(AreaNumberAt(i));
    if (a == nullptr || a->number <= 0) continue;  // an area that did not load
    a->repop_timer = REPOP_HOURS;
    SetTimeAreaNull(a->number);
    CalculationTime(a->time_area, a->hour_plus);
  }
  world.sec_count = 0;
}

void TimeWorld() {
  for (int i = 0; i < ar; ++i) {
    AREA* a = FindArea(AreaNumberAt(i));
    if (a == nullptr || a->number <= 0) continue;  // an area that did not load
    if (!StartsWith(CalculationTime(a->time_area, 1), "day")) continue;
    // Sleepers are told too.
    for (int slot = 0; slot < MAX_PLAYERS; ++slot) {
      const Player& p = players[slot];
      if (!TestInGame(slot) || p.reg != 1 || p.area != a->number) continue;
      SendString(slot, "Начинается новый день.", true);
      SendTimePlayer(slot);
      CoutPromt(slot, true);
    }
  }
  // The world calendar's own new day is announced to nobody.
  CalculationTime(time_area_null, 1);
}
