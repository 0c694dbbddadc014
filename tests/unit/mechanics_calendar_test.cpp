/*
 * Tests the game calendar. TestTrueDay checks whether a day exists in a month and year.
 * CalculationTime shifts a TIME_AREA by a signed number of hours and returns text naming the
 * fields that changed at the last day change it crossed. Most shift tests compare a single large
 * call against StepByStep, the one-hour reference, and also check that the opposite shift restores
 * the start. The InitWorldTest cases check that InitWorld sets each registered area's clock to
 * time_area_null shifted by that area's hour_plus.
 */
#include <climits>

#include "foundation/player.h"
#include "foundation/records.h"
#include "foundation/world.h"
#include "mechanics/calendar.h"
#include "support/tables_world_fixture.h"

namespace {

using tables_test::WorldTest;

// Leaves day_week, week, year100 and year1000 at 1 unless given, so short calls such as At(5, 10,
// 6, 3) describe a date whose upper counters do not matter to the test.
TIME_AREA At(int hour, int day, int mon, int year, int day_week = 1, int week = 1, int year100 = 1,
             int year1000 = 1) {
  TIME_AREA t;
  t.hour = hour;
  t.day = day;
  t.mon = mon;
  t.year = year;
  t.day_week = day_week;
  t.week = week;
  t.year100 = year100;
  t.year1000 = year1000;
  return t;
}

// All eight fields are compared, so a wrong carry into day_week, week or a century counter fails
// even when hour, day, month and year are right.
void ExpectSame(const TIME_AREA& a, const TIME_AREA& b) {
  EXPECT_EQ(a.hour, b.hour);
  EXPECT_EQ(a.day, b.day);
  EXPECT_EQ(a.day_week, b.day_week);
  EXPECT_EQ(a.week, b.week);
  EXPECT_EQ(a.mon, b.mon);
  EXPECT_EQ(a.year, b.year);
  EXPECT_EQ(a.year100, b.year100);
  EXPECT_EQ(a.year1000, b.year1000);
}

// The reference: one-hour steps, keeping the text of the last day change.
std::string StepByStep(TIME_AREA& t, int hours) {
  std::string text;
  // Zero hours runs no step and returns empty text; a negative count walks back one hour at a
  // time.
  const int step = hours > 0 ? 1 : -1;
  for (int i = 0; i != hours; i += step) {
    std::string s = CalculationTime(t, step);
    // Only a non-empty result replaces the text, so the result is the text of the last day change,
    // as a single large shift must report it.
    if (!s.empty()) text = s;
  }
  return text;
}

// The arguments are day, month and year. Year 8 has a 29 February and year 9 does not; year 100
// has one too, because no century exception applies. Month 13 is accepted with 30 days, month 0 is
// rejected, and a negative day passes.
TEST(TestTrueDay, MonthLengths) {
  EXPECT_TRUE(TestTrueDay(31, 1, 1));
  EXPECT_FALSE(TestTrueDay(32, 1, 1));
  EXPECT_TRUE(TestTrueDay(30, 4, 1));
  EXPECT_FALSE(TestTrueDay(31, 4, 1));
  EXPECT_TRUE(TestTrueDay(29, 2, 8));
  EXPECT_FALSE(TestTrueDay(29, 2, 9));
  EXPECT_FALSE(TestTrueDay(29, 2, 100 + 1));
  EXPECT_TRUE(TestTrueDay(29, 2, 100));  // no century rule
  EXPECT_TRUE(TestTrueDay(30, 13, 1));
  EXPECT_FALSE(TestTrueDay(31, 0, 1));
  EXPECT_TRUE(TestTrueDay(-3, 1, 1));  // no lower bound
}

// From 23:00 on 31 December of year 99, one hour moves to 0:00 on 1 January of year 100. day_week
// goes from 3 to 4, year100 from 9 to 10 and year1000 from 4 to 5, and all five changed fields are
// named. One hour back restores every counter.
TEST(CalculationTime, MillenniumRollOver) {
  TIME_AREA t = At(23, 31, 12, 99, 3, 10, 9, 4);
  EXPECT_EQ(CalculationTime(t, 1), "day, mon, year, year100, year1000");
  ExpectSame(t, At(0, 1, 1, 100, 4, 10, 10, 5));
  EXPECT_EQ(CalculationTime(t, -1), "day, mon, year, year100, year1000");
  ExpectSame(t, At(23, 31, 12, 99, 3, 10, 9, 4));
}

TEST(CalculationTime, LeapDay) {
  TIME_AREA t = At(23, 28, 2, 8);
  EXPECT_EQ(CalculationTime(t, 1), "day");
  EXPECT_EQ(t.day, 29);
  t = At(23, 28, 2, 9);
  EXPECT_EQ(CalculationTime(t, 1), "day, mon");
  EXPECT_EQ(t.day, 1);
  EXPECT_EQ(t.mon, 3);
  t = At(0, 1, 3, 8);
  EXPECT_EQ(CalculationTime(t, -1), "day, mon");
  // Going back from 1 March of leap year 8 lands on 29 February; day_week wraps from 1 to 7, and
  // week drops from 1 to 0.
  ExpectSame(t, At(23, 29, 2, 8, 7, 0));
  t = At(0, 1, 3, 9);
  CalculationTime(t, -1);
  EXPECT_EQ(t.day, 28);
}

// Going back a day from day_week 1 of week 20 gives day_week 7 of week 19, and the year changes
// with the month.
TEST(CalculationTime, BackIntoLastYear) {
  TIME_AREA t = At(0, 1, 1, 5, 1, 20);
  EXPECT_EQ(CalculationTime(t, -1), "day, mon, year");
  ExpectSame(t, At(23, 31, 12, 4, 7, 19));
}

// 5 + 18 = 23 and 23 - 23 = 0, so neither shift leaves the day, and each returns empty text.
TEST(CalculationTime, NoDayChangeGivesEmptyText) {
  TIME_AREA t = At(5, 10, 6, 3);
  EXPECT_EQ(CalculationTime(t, 0), "");
  EXPECT_EQ(CalculationTime(t, 18), "");
  EXPECT_EQ(t.hour, 23);
  EXPECT_EQ(CalculationTime(t, -23), "");
}

// 12:00 on 31 January plus 48 hours crosses 1 February, a month change, and then 2 February, a day
// change only, so the text is "day". From 30 January, 36 hours end at 0:00 on 1 February, and the
// month change is the last one crossed.
TEST(CalculationTime, TextOfTheLastDayChangeOnly) {
  TIME_AREA t = At(12, 31, 1, 3);  // passes 1 February, ends on the 2nd
  EXPECT_EQ(CalculationTime(t, 48), "day");
  t = At(12, 30, 1, 3);
  EXPECT_EQ(CalculationTime(t, 36), "day, mon");
}

// Each start is shifted by each amount and compared, text and all eight fields, with the
// hour-by-hour walk. Then the opposite shift must bring back the exact start.
TEST(CalculationTime, LargeShiftEqualsHourByHourSteps) {
  const TIME_AREA starts[] = {At(0, 1, 1, 1), At(23, 31, 12, 99, 7, 5, 9, 1),
                              At(17, 29, 2, 4, 3, 2, 1, 1), At(6, 15, 7, 1999, 5, 9, 19, 2)};
  const int shifts[] = {1,  23,  24,  25,   47,    48,     1000,  8784 * 3 + 17,
                        -1, -24, -25, -100, -8785, -35065, 87600, -87600};
  for (const TIME_AREA& start : starts) {
    for (int shift : shifts) {
      TIME_AREA fast = start, slow = start;
      const std::string fast_text = CalculationTime(fast, shift);
      const std::string slow_text = StepByStep(slow, shift);
      SCOPED_TRACE(shift);
      EXPECT_EQ(fast_text, slow_text);
      ExpectSame(fast, slow);
      // Forward and back are exact inverses.
      CalculationTime(fast, -shift);
      ExpectSame(fast, start);
    }
  }
}

// The expected ends are fixed dates, including shifts at INT_MAX and INT_MIN that no step-by-step
// walk could reach in a test.
TEST(CalculationTime, ShiftsOfAnySizeLandOnTheExactDate) {
  const TIME_AREA world = At(8, 1, 5, 1);  // the calendar the game ships with
  const TIME_AREA leap = At(17, 29, 2, 1996, 3, 5000, 20, 2);
  struct ShiftCase {
    TIME_AREA start;
    int hours;
    TIME_AREA end;
    const char* text;
  };
  const ShiftCase cases[] = {
      {world, 100000, At(0, 27, 9, 12, 3, 596, 1, 1), "day"},
      {world, -100000, At(16, 3, 12, -11, 6, -595, 0, 1), "day"},
      {world, 35064, At(8, 1, 5, 5, 6, 209, 1, 1), "day, mon"},
      {world, -35064, At(8, 1, 5, -3, 3, -208, 0, 1), "day"},
      {world, 35065, At(9, 1, 5, 5, 6, 209, 1, 1), "day, mon"},
      {world, INT_MAX, At(15, 27, 1, 244980, 6, 12782641, 2450, 246), "day"},
      {world, INT_MAX - 1, At(14, 27, 1, 244980, 6, 12782641, 2450, 246), "day"},
      {world, INT_MIN, At(0, 4, 8, -244978, 3, -12782640, -2449, -244), "day"},
      {world, INT_MIN + 1, At(1, 4, 8, -244978, 3, -12782640, -2449, -244), "day"},
      {leap, 35064, At(17, 29, 2, 2000, 1, 5209, 21, 2), "day"},
      {leap, -35064, At(17, 29, 2, 1992, 5, 4791, 20, 2), "day, mon"},
      {leap, 999999999, At(8, 12, 4, 116073, 3, 5957381, 1161, 116), "day"},
      {leap, INT_MAX, At(0, 27, 11, 246974, 2, 12787641, 2470, 247), "day"},
      {leap, INT_MIN, At(9, 3, 6, -242983, 5, -12777641, -2429, -243), "day"},
  };
  for (const ShiftCase& c : cases) {
    SCOPED_TRACE(c.hours);
    TIME_AREA t = c.start;
    EXPECT_EQ(CalculationTime(t, c.hours), c.text);
    ExpectSame(t, c.end);
  }
  // Forward and back are exact inverses at the bounds too.
  for (const TIME_AREA& start : {world, leap}) {
    TIME_AREA t = start;
    CalculationTime(t, INT_MAX);
    CalculationTime(t, -INT_MAX);
    ExpectSame(t, start);
    // -INT_MIN cannot be written as an int, so this case returns in two steps: INT_MIN + INT_MAX =
    // -1, and the final +1 makes the net shift zero.
    CalculationTime(t, INT_MIN);
    CalculationTime(t, INT_MAX);
    CalculationTime(t, 1);
    ExpectSame(t, start);
  }
}

// The starts hold years six steps from either int limit, a day 0 in month 13, 31 February and a
// week near INT_MAX. The large path must carry these exactly as the one-hour steps do.
TEST(CalculationTime, DamagedDatesAndYearsAtTheLimitEqualHourByHourSteps) {
  // Where the year stops at the int limit its leap days stop too; a damaged
  // date keeps its own carries until it is valid again.
  const TIME_AREA starts[] = {At(0, 1, 1, INT_MAX - 6), At(12, 31, 12, INT_MIN + 6, 7),
                              At(5, 0, 13, 7, 9), At(5, 31, 2, 8), At(5, 10, 6, 3, 1, INT_MAX - 3)};
  const int shifts[] = {87600, -87600, 40001, -40001};
  for (const TIME_AREA& start : starts) {
    for (int shift : shifts) {
      TIME_AREA fast = start, slow = start;
      const std::string fast_text = CalculationTime(fast, shift);
      const std::string slow_text = StepByStep(slow, shift);
      SCOPED_TRACE(std::to_string(start.year) + " " + std::to_string(shift));
      EXPECT_EQ(fast_text, slow_text);
      ExpectSame(fast, slow);
    }
  }
}

// Each out-of-range hour is shifted both ways and must match the one-hour reference exactly.
TEST(CalculationTime, HourOutOfRangeStillEqualsHourByHourSteps) {
  // A damaged saved calendar may hold any hour.
  const int hours[] = {24, 30, -1, -5, INT_MAX, INT_MIN};
  const int shifts[] = {1, 24, 48, 100, -1, -24, -48, -100};
  for (int hour : hours) {
    for (int shift : shifts) {
      TIME_AREA fast = At(hour, 30, 12, 7, 7), slow = fast;
      const std::string fast_text = CalculationTime(fast, shift);
      const std::string slow_text = StepByStep(slow, shift);
      SCOPED_TRACE(std::to_string(hour) + " " + std::to_string(shift));
      EXPECT_EQ(fast_text, slow_text);
      ExpectSame(fast, slow);
    }
  }
  // An hour of INT_MAX moved one hour forward becomes 0 on the next day. INT_MIN moved back one
  // becomes 23 on the previous day, so day 2 ends as day 1.
  TIME_AREA t = At(INT_MAX, 1, 1, 1);
  EXPECT_EQ(CalculationTime(t, 1), "day");
  EXPECT_EQ(t.hour, 0);
  t = At(INT_MIN, 2, 1, 1);
  EXPECT_EQ(CalculationTime(t, -1), "day");
  EXPECT_EQ(t.hour, 23);
  EXPECT_EQ(t.day, 1);
}

// Crossing the year end at INT_MAX, or the year start at INT_MIN, leaves year and week at the
// limit instead of wrapping.
TEST(CalculationTime, CountersNeverOverflow) {
  TIME_AREA t = At(23, 31, 12, INT_MAX, 7, INT_MAX, INT_MAX, INT_MAX);
  CalculationTime(t, 1);
  EXPECT_EQ(t.year, INT_MAX);
  EXPECT_EQ(t.week, INT_MAX);
  TIME_AREA u = At(0, 1, 1, INT_MIN, 1, INT_MIN, INT_MIN, INT_MIN);
  CalculationTime(u, -1);
  EXPECT_EQ(u.year, INT_MIN);
}

class InitWorldTest : public WorldTest {
 protected:
  // Stores the area in the areas map and records its number at index ar of number_areas, advancing
  // ar, so that InitWorld finds it.
  AREA& AddArea(int number, int hour_plus) {
    AREA& a = areas[number];
    a.number = number;
    a.hour_plus = hour_plus;
    number_areas[ar++] = number;
    return a;
  }
};

// From 3:00 on 1 January of year 10, hour_plus -5 gives 22:00 on 31 December of year 9 with
// day_week 1. +30 gives 9:00 on 2 January with day_week 3, and 0 keeps time_area_null unchanged.
// The repop timers and the reset of sec_count are checked as InitWorld leaves them.
TEST_F(InitWorldTest, ClocksFollowTheWorldCalendar) {
  time_area_null = At(3, 1, 1, 10, 2, 5);
  world.sec_count = 42;
  AREA& behind = AddArea(4, -5);
  AREA& same = AddArea(7, 0);
  AREA& ahead = AddArea(2, 30);
  InitWorld();
  ExpectSame(behind.time_area, At(22, 31, 12, 9, 1, 5));
  ExpectSame(same.time_area, time_area_null);
  ExpectSame(ahead.time_area, At(9, 2, 1, 10, 3, 5));
  EXPECT_EQ(behind.repop_timer, REPOP_HOURS);
  EXPECT_EQ(same.repop_timer, 15);
  EXPECT_EQ(ahead.repop_timer, 15);
  EXPECT_EQ(world.sec_count, 0);
}

// These ends equal the CalculationTime cases for 100000, INT_MAX and INT_MIN hours from the same
// start, and no log line names hour_plus.
TEST_F(InitWorldTest, HourPlusOfAnySizeIsExact) {
  time_area_null = At(8, 1, 5, 1);
  AREA& far_ahead = AddArea(1, 100000);
  AREA& farthest = AddArea(2, INT_MAX);
  AREA& far_behind = AddArea(3, INT_MIN);
  InitWorld();
  ExpectSame(far_ahead.time_area, At(0, 27, 9, 12, 3, 596, 1, 1));
  ExpectSame(farthest.time_area, At(15, 27, 1, 244980, 6, 12782641, 2450, 246));
  ExpectSame(far_behind.time_area, At(0, 4, 8, -244978, 3, -12782640, -2449, -244));
  EXPECT_EQ(Log().find("hour_plus"), std::string::npos);
}

// The index after area 5 holds no loaded area. InitWorld must still set area 5 and must not create
// an areas entry for number 0.
TEST_F(InitWorldTest, SkipsAnIndexWithoutArea) {
  AddArea(5, 0);
  ++ar;  // an area file that did not load leaves its index empty
  InitWorld();
  EXPECT_EQ(areas[5].repop_timer, 15);
  EXPECT_EQ(areas.count(0), 0u);
}

}  // namespace
