/*
 * Shows the viewer the date and hour of the area the viewer's player stands in. The area's clock
 * comes through PlayerOrEmpty and AreaOrEmpty, and each unit gets its name from the cycling name
 * lists in world.string_times. Month and weekday also get a fixed word. CalendarName does the
 * cycling for every listed unit, and SendTimePlayer builds and sends the five lines in order.
 */
#include "output/time_view.h"

#include "foundation/lists.h"
#include "foundation/player.h"
#include "foundation/send.h"
#include "foundation/text.h"
#include "foundation/world.h"
#include "output/view_records.h"

std::string CalendarName(const List<std::string>& names, int count, int value) {
  // No remainder by zero, and v - 1 in 64 bits so that the lowest int has one.
  if (count <= 0) return "";
  // Values count from 1, so 14 with 12 names gives 13 % 12 = 1, the second name. A value of 0
  // gives -1, because % keeps the sign of the dividend.
  const long long index = (static_cast<long long>(value) - 1) % count;
  return ListGet(names, count, static_cast<int>(index));
}

std::string MonthWord(int mon) {
  static const char* const kMonths[12] = {
      "январь", "февраль", "март",     "апрель",  "май",    "июнь",
      "июль",   "август",  "сентябрь", "октябрь", "ноябрь", "декабрь",
  };
  return mon >= 1 && mon <= 12 ? kMonths[mon - 1] : "";
}

std::string WeekdayWord(int day_week) {
  static const char* const kDays[7] = {
      "понедельник", "вторник", "среда", "четверг", "пятница", "суббота", "воскресение",
  };
  const long long index = (static_cast<long long>(day_week) - 1) % 7;
  // Day 8 wraps to index 0, and day 0 gives -1 and so no word.
  return index >= 0 ? kDays[index] : "";
}

void SendTimePlayer(int viewer) {
  const TIME_AREA& t = AreaOrEmpty(PlayerOrEmpty(viewer).area).time_area;
  const STRING_TIMES& n = world.string_times;
  SendString(viewer,
             "Тысячелетие: " + CalendarName(n.year1000s, n.kol_year1000s, t.year1000) +
                 ", век: " + CalendarName(n.year100s, n.kol_year100s, t.year100) + ",",
             true);
  SendString(viewer,
             "год: " + CalendarName(n.years, n.kol_years, t.year) + ", " + itos(t.year) +
                 " от начала мира,",
             true);
  SendString(viewer,
             "Месяц: " + CalendarName(n.mons, n.kol_mons, t.mon) + ", " + MonthWord(t.mon) +
                 ", неделя: " + CalendarName(n.weeks, n.kol_weeks, t.week) + ",",
             true);
  SendString(viewer,
             "день: " + CalendarName(n.days, n.kol_days, t.day) + ", " + WeekdayWord(t.day_week) +
                 ", " + itos(t.day) + ",",
             true);
  SendString(viewer, "Время суток(часов): " + itos(t.hour) + ":00.", true);
}
