// The game hour of the tick as one pass: what its steps send, in their order,
// and the calendar the countdown's last step saves.
#include <gtest/gtest.h>

#include <string>

#include "foundation/player.h"
#include "foundation/world.h"
#include "mechanics/heartbeat.h"
#include "support/new_day.h"
#include "support/read_file.h"
#include "support/scripted_random.h"
#include "support/work_dir.h"
#include "support/world_builder.h"

namespace {

using test_support::ScriptedRandom;
using test_support::WorldBuilder;
using test_views::Colored;
using test_views::NewDayFor;

// Олег (slot 0) fed in the field at 10 hp, his prompt showing them; a hare in
// the burrow east of it. The hour about to strike is the last of the day in
// his area and in the world, and the last of the reboot countdown.
TEST(MechanicsHeartbeat, TheHoursStepsSendInTheirOrderAndTheLastSavesTheNewHour) {
  test_support::WorkDir work;
  ASSERT_TRUE(work.Enter("velmora_heartbeat", {"data/logs", "database/players", "database/objs"}));
  {
    WorldBuilder w;
    w.Room(1, 1, "Поле");
    w.Room(1, 2, "Нора");
    w.Exit(1, 1, DIR_EAST, 2);
    w.MobTemplate(1, 1, "Заяц/Зайца/Зайцу/Зайца/Зайцем/Зайце");
    MOB& hare = mobs[w.PlaceMob(1, 2, 1)];
    hare.hp = hare.hpmax = 10;  // lives through its hour
    Player& oleg = w.Join(0, "Олег/Олега/Олегу/Олега/Олегом/Олеге", 1, 1);
    oleg.promt = "%hhp>";
    oleg.hp = 10;
    oleg.hpmax_n = 100;
    oleg.eat = oleg.drink = 500;
    oleg.eatmax = oleg.drinkmax = 600;
    oleg.golod = oleg.jajda = 100;
    oleg.opit = 1000;
    areas[1].time_area.hour = 23;
    time_area_null.hour = 23;
    world.sec_in_hour = 1;
    world.reboot = 1;
    {
      ScriptedRandom draws({0});  // the hare takes its one exit
      DoStuff();
    }
    // The vitals before the mobs (the arrival's prompt shows the gain), the
    // calendar before the countdown.
    EXPECT_EQ(w.Read(0),
              Colored("{YЗаяц{w приходит.\r\n\r\n15hp>\r\n") + NewDayFor("15hp>") +
                  Colored("{R * океан затапливает мир и небо падает на землю... мир гаснет...{w"
                          "\r\n\r\n15hp>\r\n"));
    EXPECT_EQ(world.reboot, 0);
  }
  EXPECT_EQ(test_support::ReadFile("database/time_now_world_null.bd"),
            "hour 0\nday 2\nweek 1\nday_week 2\nmon 1\nyear 1\nyear100 1\nyear1000 1\n");
  work.Leave();
}

}  // namespace
