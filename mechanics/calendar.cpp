#include "mechanics/calendar.h"

#include <climits>

#include "foundation/log.h"
#include "foundation/player.h"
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
  StepUp(t.year);
  text += ", year";
  if (t.year % 100 != 0) return text;
  StepUp(t.year100);
  text += ", year100";
  if (t.year100 % 10 != 0) return text;
  StepUp(t.year1000);
  text += ", year1000";
  return text;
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
  bool year_changed = false;
  if (t.mon < 1) {
    t.mon = 12;
    StepDown(t.year);
    year_changed = true;
  }
  t.day = DaysInMonth(t.mon, t.year);
  text += ", mon";
  if (!year_changed) return text;
  text += ", year";
  if ((static_cast<long long>(t.year) + 1) % 100 != 0) return text;
  StepDown(t.year100);
  text += ", year100";
  if ((static_cast<long long>(t.year100) + 1) % 10 != 0) return text;
  StepDown(t.year1000);
  text += ", year1000";
  return text;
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
  // so whole days are stepped as days, then the hours that are left.
  const int days = hours / 24;
  const int rest = hours % 24;
  for (int i = 0; i < days; ++i) text = DayForward(t);
  for (int i = 0; i > days; --i) text = DayBackward(t);
  for (int i = 0; i < rest; ++i) HourForward(t, text);
  for (int i = 0; i > rest; --i) HourBackward(t, text);
  return text;
}

void SetTimeAreaNull(int area_number) {
  if (AREA* a = FindArea(area_number)) a->time_area = time_area_null;
}

int CappedHourPlus(int area_number, int hour_plus) {
  int capped = hour_plus;
  if (capped > MAX_HOUR_PLUS) capped = MAX_HOUR_PLUS;
  if (capped < -MAX_HOUR_PLUS) capped = -MAX_HOUR_PLUS;
  if (capped != hour_plus) {
    TypeString("Area " + std::to_string(area_number) + ": hour_plus " + std::to_string(hour_plus) +
                   " is beyond ten years, " + std::to_string(capped) + " used\n",
               true);
  }
  return capped;
}

void InitWorld() {
  for (int i = 0; i < ar; ++i) {
    AREA* a = FindArea(AreaNumberAt(i));
    if (a == nullptr || a->number <= 0) continue;  // an area that did not load
    a->repop_timer = REPOP_HOURS;
    SetTimeAreaNull(a->number);
    CalculationTime(a->time_area, CappedHourPlus(a->number, a->hour_plus));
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
