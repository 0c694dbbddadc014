// The hourly calendar step: every area clock and the world calendar move one
// hour; a new day in an area is told to its registered players there.
#include <gtest/gtest.h>

#include <string>

#include "foundation/player.h"
#include "foundation/records.h"
#include "foundation/world.h"
#include "mechanics/calendar.h"
#include "support/fresh_test.h"
#include "support/new_day.h"
#include "support/output_capture.h"

using test_views::CapturedSlot;
using test_views::NewDayFor;

namespace {

class TimeWorldTest : public test_support::FreshTest {
 protected:
  void SetUp() override {
    time_area_null.hour = 22;
    // Area 1 is an hour ahead of the world, area 2 equal to it.
    Load(0, 1, 23);
    Load(1, 2, 22);
    ar = 2;
    in_town.player().area = 1;
    in_town.player().promt = "P>";
    sleeper.player().area = 1;
    sleeper.player().sost = "sleep";
    sleeper.player().promt = "S>";
    in_forest.player().area = 2;
    guest.player().area = 1;
    guest.player().reg = 0;
  }
  static void Load(int index, int number, int hour) {
    areas[number].number = number;
    areas[number].time_area.hour = hour;
    number_areas[index] = number;
  }
  CapturedSlot in_town{0};
  CapturedSlot sleeper{3};
  CapturedSlot in_forest{1};
  CapturedSlot guest{2};
};

TEST_F(TimeWorldTest, NewDayIsToldOnlyInItsArea) {
  TimeWorld();
  EXPECT_EQ(in_town.Take(), NewDayFor("P>"));
  EXPECT_EQ(sleeper.Take(), NewDayFor("S>"));  // asleep, told all the same
  EXPECT_EQ(in_forest.Take(), "");
  EXPECT_EQ(guest.Take(), "");  // not registered
  EXPECT_EQ(areas[1].time_area.hour, 0);
  EXPECT_EQ(areas[1].time_area.day, 2);
  EXPECT_EQ(areas[2].time_area.hour, 23);
  EXPECT_EQ(time_area_null.hour, 23);
}

TEST_F(TimeWorldTest, WorldCalendarsNewDayIsToldToNobody) {
  TimeWorld();
  in_town.Take();
  sleeper.Take();
  TimeWorld();
  EXPECT_EQ(time_area_null.hour, 0);
  EXPECT_EQ(time_area_null.day, 2);
  EXPECT_EQ(in_forest.Take(), NewDayFor(""));  // through area 2's own clock
  EXPECT_EQ(in_town.Take(), "");
  EXPECT_EQ(areas[1].time_area.hour, 1);
}

TEST_F(TimeWorldTest, AreasThatDidNotLoadAreSkipped) {
  number_areas[2] = 0;  // an unreadable area file holds a place in the list
  ar = 3;
  areas[0].time_area.hour = 23;
  TimeWorld();
  EXPECT_EQ(areas[0].time_area.hour, 23);
}

}  // namespace
