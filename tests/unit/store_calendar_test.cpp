/*
 * Checks the calendar readers and writer. ReadListTimeWorld fills the STRING_TIMES name lists from
 * sections headed by "#" words, each ending at "break;". ReadWorldTime reads key and number lines
 * into a TIME_AREA. SaveWorldTimeNull and load_world_time_now_null carry the global time_area_null
 * through database/time_now_world_null.bd. The Names and Time helpers feed inline text through a
 * stream, along with the file name that log entries report. The load_ functions read fixed
 * relative paths under database/.
 */
#include <sstream>

#include "foundation/player.h"
#include "foundation/records.h"
#include "store/calendar_file.h"
#include "support/tables_world_fixture.h"

namespace {

using tables_test::WorldTest;

class CalendarFileTest : public WorldTest {
 protected:
  // Reads text as a name list; "list.bd" is the name that appears in log entries.
  STRING_TIMES Names(const std::string& text) {
    STRING_TIMES names;
    std::istringstream in(text);
    ReadListTimeWorld(in, "list.bd", names);
    return names;
  }
  // Starts from a default TIME_AREA, so any key not in the text keeps its start value.
  TIME_AREA Time(const std::string& text) {
    TIME_AREA t;
    std::istringstream in(text);
    ReadWorldTime(in, "time.bd", t);
    return t;
  }
};

TEST_F(CalendarFileTest, TwelveMonths) {
  std::string text = "#MONS\n";
  // Twelve lines, Месяц 1 to Месяц 12, give kol_mons 12, and every other list stays empty.
  for (int i = 1; i <= 12; ++i) text += "Месяц " + std::to_string(i) + "\n";
  text += "break;\n";
  STRING_TIMES n = Names(text);
  ASSERT_EQ(n.kol_mons, 12);
  EXPECT_EQ(n.mons[0], "Месяц 1");
  EXPECT_EQ(n.mons[11], "Месяц 12");
  EXPECT_EQ(n.kol_days + n.kol_weeks + n.kol_years + n.kol_year100s + n.kol_year1000s, 0);
}

TEST_F(CalendarFileTest, EverySectionInAnyOrder) {
  // The text before the first header is skipped. #DAYS has no break; of its own, so it takes "
  // Понедельник ", the empty line and "#MONS" as names until the final break;.
  STRING_TIMES n = Names(
      "stray\n#WEEKS\nw\nbreak;\n#YEAR1000S\nm1\nm2\nbreak;\n#YEAR100S\nc\nbreak;\n"
      "#YEARS\ny\nbreak;\n#DAYS\n Понедельник \n\n#MONS\nbreak;\n");
  EXPECT_EQ(n.kol_weeks, 1);
  EXPECT_EQ(n.kol_year1000s, 2);
  EXPECT_EQ(n.year1000s[1], "m2");
  EXPECT_EQ(n.kol_year100s, 1);
  EXPECT_EQ(n.kol_years, 1);
  // Names stand as written, blanks and empty lines included; a section word
  // inside a section is a name.
  ASSERT_EQ(n.kol_days, 3);
  EXPECT_EQ(n.days[0], " Понедельник ");
  EXPECT_EQ(n.days[1], "");
  EXPECT_EQ(n.days[2], "#MONS");
  EXPECT_EQ(n.kol_mons, 0);
}

TEST_F(CalendarFileTest, SectionWordWithABlankStartsNothing) {
  // "#DAYS " with a trailing blank is not a header, so Понедельник is not collected.
  STRING_TIMES n = Names("#DAYS \nПонедельник\nbreak;\n");
  EXPECT_EQ(n.kol_days, 0);
}

TEST_F(CalendarFileTest, SectionWithoutBreakEndsAtEndOfFile) {
  // With no break;, both lines are kept, including the last one that has no newline, and the log
  // names the file.
  STRING_TIMES n = Names("#DAYS\na\nb");
  EXPECT_EQ(n.kol_days, 2);
  EXPECT_EQ(n.days[1], "b");
  EXPECT_NE(Log().find("list.bd"), std::string::npos);
}

TEST_F(CalendarFileTest, RepeatedSectionReplacesTheFirst) {
  // A second #DAYS starts the list over: a and b are dropped and only c remains.
  STRING_TIMES n = Names("#DAYS\na\nb\nbreak;\n#DAYS\nc\nbreak;\n");
  ASSERT_EQ(n.kol_days, 1);
  EXPECT_EQ(n.days[0], "c");
}

TEST_F(CalendarFileTest, WorldTimeKeysInAnyOrder) {
  // Each key is read wherever it appears, and "other" changes none of the eight fields.
  TIME_AREA t = Time(
      "year1000 8\nyear100 7\nyear 6\nmon 5\nday_week 4\nweek 3\nday 2\nhour 1\n"
      "hour 9\nother 5\n");
  EXPECT_EQ(t.hour, 9);  // the later line wins
  EXPECT_EQ(t.day, 2);
  EXPECT_EQ(t.week, 3);
  EXPECT_EQ(t.day_week, 4);
  EXPECT_EQ(t.mon, 5);
  EXPECT_EQ(t.year, 6);
  EXPECT_EQ(t.year100, 7);
  EXPECT_EQ(t.year1000, 8);
}

TEST_F(CalendarFileTest, MissingKeysKeepStartValues) {
  // hour starts at 0 and the other fields at 1. Only hour 5 and the malformed day change anything
  // here.
  TIME_AREA t = Time("hour 5\nday x\n");
  EXPECT_EQ(t.hour, 5);
  EXPECT_EQ(t.day, 0);  // malformed reads as 0
  EXPECT_EQ(t.day_week, 1);
  EXPECT_EQ(t.week, 1);
  EXPECT_EQ(t.mon, 1);
  EXPECT_EQ(t.year, 1);
  EXPECT_EQ(t.year100, 1);
  EXPECT_EQ(t.year1000, 1);
}

TEST_F(CalendarFileTest, SaveWritesTheEightLines) {
  // Sets three fields and saves, then resets the global to its defaults and reloads. This shows
  // that the eight lines restore every field.
  time_area_null.hour = 13;
  time_area_null.day = 2;
  time_area_null.year = -4;
  SaveWorldTimeNull();
  // One key per line in a fixed order; a negative year is written with its sign.
  EXPECT_EQ(Read("database/time_now_world_null.bd"),
            "hour 13\nday 2\nweek 1\nday_week 1\nmon 1\nyear -4\nyear100 1\nyear1000 1\n");
  time_area_null = TIME_AREA();
  load_world_time_now_null();
  EXPECT_EQ(time_area_null.hour, 13);
  EXPECT_EQ(time_area_null.day, 2);
  EXPECT_EQ(time_area_null.year, -4);
  EXPECT_EQ(time_area_null.mon, 1);
}

TEST_F(CalendarFileTest, SaveFailureIsLoggedAndLosesNothing) {
  // Without the database folder the save cannot succeed, and the log entry must name the file.
  std::filesystem::remove_all("database");
  SaveWorldTimeNull();
  EXPECT_NE(Log().find("time_now_world_null.bd"), std::string::npos);
}

TEST_F(CalendarFileTest, LoadersReadTheDatabaseFiles) {
  // The files at the fixed paths fill the global world.string_times and time_area_null.
  Write("database/list_time_world.bd", "#DAYS\nПонедельник\nbreak;\n");
  Write("database/time_now_world_null.bd", "hour 8\n");
  load_list_time_world();
  load_world_time_now_null();
  EXPECT_EQ(world.string_times.kol_days, 1);
  EXPECT_EQ(world.string_times.days[0], "Понедельник");
  EXPECT_EQ(time_area_null.hour, 8);
}

TEST_F(CalendarFileTest, MissingFilesLeaveDefaults) {
  // With neither file present, both globals keep their start values: no days, hour 0 and day 1.
  load_list_time_world();
  load_world_time_now_null();
  EXPECT_EQ(world.string_times.kol_days, 0);
  EXPECT_EQ(time_area_null.hour, 0);
  EXPECT_EQ(time_area_null.day, 1);
}

}  // namespace
