// The hourly life of mobs with scripted draws: wandering through usable
// exits, regeneration and death below 1 hp, and the areas the work covers.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "mechanics/combat.h"
#include "mechanics/mob_life.h"
#include "support/scripted_random.h"
#include "support/world_builder.h"

namespace {

using test_support::ScriptedRandom;
using test_support::WorldBuilder;
using test_views::Colored;

// Room numbers inside area 1, then the two mob template numbers; rooms and templates are numbered
// apart, so 1 and 2 appear in both.
const int kField = 1;
const int kBurrow = 2;
const int kHare = 1;
const int kFox = 2;

// One prompt closes all the lines a reader got in the hour; the fox test shows two arrival lines
// followed by a single prompt.
const std::string kPrompt = "\r\n>\r\n";

// The field (Олег, slot 0) and the burrow east of it (Анна, slot 1) in area
// 1; a hare in the field.
struct Meadow {
  WorldBuilder w;
  int hare = 0;

  Meadow() {
    // With 0 the hourly work reaches only the areas players stand in, as the last two tests show;
    // the two players joined below keep area 1 among them.
    world.area_in_process = 0;
    w.Room(1, kField, "Поле");
    w.Room(1, kBurrow, "Нора");
    w.Exit(1, kField, DIR_EAST, kBurrow);
    w.MobTemplate(1, kHare, "Заяц/Зайца/Зайцу/Зайца/Зайцем/Зайце");
    MOB& fox = w.MobTemplate(1, kFox, "Лиса/Лисы/Лисе/Лису/Лисой/Лисе");
    // The fox's way of going shows in the arrival text: it crawls in (приползает) where the hare
    // comes in (приходит).
    fox.go = GO_CRAWL;
    hare = w.PlaceMob(1, kField, kHare);
    w.Join(0, "Олег", 1, kField);
    w.Join(1, "Анна", 1, kBurrow);
  }

  // Returns a reference into the live room, so a case's setup changes doors and exit targets in
  // place before the hour runs.
  EXITS& FieldExits() { return areas[1].rooms[kField].exits; }
};

// An empty draws list marks the cases where no draw is expected.
struct WanderCase {
  const char* what;
  std::function<void(Meadow&)> setup;
  std::vector<int> draws;
  int hare_room;
};

TEST(MechanicsMobLife, AMobWandersOnlyThroughUsableExitsOfItsArea) {
  // With the single east exit, a draw of 0 takes the hare away and 1 keeps it. Closed or locked
  // doors, an exit into another area and the ne_hodit flag all leave the hare where it is. In the
  // three-exit case, draw 2 takes it up to room 4.
  const std::vector<WanderCase> cases = {
      {"one exit, stays", nullptr, {1}, kField},
      {"one exit, goes", nullptr, {0}, kBurrow},
      {"open door", [](Meadow& m) { m.FieldExits().door[DIR_EAST] = DOOR_OPEN; }, {2}, kBurrow},
      {"closed door: no draw",
       [](Meadow& m) { m.FieldExits().door[DIR_EAST] = DOOR_CLOSED; },
       {},
       kField},
      {"locked door: no draw",
       [](Meadow& m) { m.FieldExits().door[DIR_EAST] = DOOR_LOCKED; },
       {},
       kField},
      {"only an exit to another area: no draw",
       [](Meadow& m) {
         // Dropping the east target leaves only the down exit into area 2.
         m.FieldExits().exit[DIR_EAST] = 0;
         m.w.Room(2, 5, "Лес");
         m.w.ExitToArea(1, kField, DIR_DOWN, 2, 5);
       },
       {},
       kField},
      {"held by a fight: no draw", [](Meadow& m) { AddFlagMob(m.hare, "ne_hodit"); }, {}, kField},
      {"three exits, the third of them",
       [](Meadow& m) {
         m.w.Room(1, 3, "Овраг");
         m.w.Room(1, 4, "Холм");
         m.w.Exit(1, kField, DIR_NORTH, 3);
         m.w.Exit(1, kField, DIR_UP, 4);
       },
       {2},
       4},
  };
  // Each case gets a fresh meadow, so doors and rooms added by one case never reach the next.
  for (const WanderCase& c : cases) {
    Meadow m;
    if (c.setup) c.setup(m);
    {
      // The block ends the scripted draws before the checks.
      ScriptedRandom draws(c.draws);
      MobsGo();
    }
    EXPECT_EQ(MobOrEmpty(m.hare).room, c.hare_room) << c.what;
    EXPECT_EQ(RoomOrEmpty(1, c.hare_room).kol_mobs, 1) << c.what;
  }
}

TEST(MechanicsMobLife, TheRoomsLeftAndEnteredHearItAndGetOnePrompt) {
  Meadow m;
  // Drains what the joins already wrote, so Read returns only the hour's messages.
  m.w.ReadAll();
  {
    ScriptedRandom draws({0});
    MobsGo();
  }
  EXPECT_EQ(m.w.Read(0), Colored("{YЗаяц{w уходит на восток.\r\n" + kPrompt));
  EXPECT_EQ(m.w.Read(1), Colored("{YЗаяц{w приходит.\r\n" + kPrompt));
  EXPECT_EQ(MobOrEmpty(m.hare).area, 1);
  EXPECT_EQ(MobOrEmpty(m.hare).moved, 1);
  EXPECT_EQ(RoomOrEmpty(1, kField).kol_mobs, 0);
}

TEST(MechanicsMobLife, TheNextMobHasItsTurnAndAnArrivalMovesNoMoreThisHour) {
  Meadow m;
  // Placed after the hare, so the fox stands second in the field's list.
  const int fox = m.w.PlaceMob(1, kField, kFox);
  m.w.ReadAll();
  {
    // The hare leaves, the fox (now first in the field) goes too; in the
    // burrow, walked later, neither moves again: two draws in all.
    ScriptedRandom draws({0, 0});
    MobsGo();
  }
  const ROOM& burrow = RoomOrEmpty(1, kBurrow);
  // Arrivals are appended in the order they came.
  ASSERT_EQ(burrow.kol_mobs, 2);
  EXPECT_EQ(burrow.mobs[0], m.hare);
  EXPECT_EQ(burrow.mobs[1], fox);
  EXPECT_EQ(m.w.Read(1), Colored("{YЗаяц{w приходит.\r\n{YЛиса{w приползает.\r\n" + kPrompt));
  // The next hour clears the marks: both may move again.
  {
    ScriptedRandom draws({1, 1});
    MobsGo();
  }
  EXPECT_EQ(burrow.kol_mobs, 2);
  EXPECT_EQ(m.w.Read(1), "");
}

struct RegenCase {
  const char* what;
  const char* sost;
  int hp;
  int hp_after;  // below 1: dead
};

TEST(MechanicsMobLife, RegenerationByPositionAndDeathBelowOne) {
  // Traced gains: standing adds 5 (-3 to 2), sitting 10 (-9 to 1) and sleeping 15 (-14 to 1). A
  // result still below 1 kills: -5+5 and -15+15 both give 0. hpmax caps the gain, so 25+15 stops
  // at 30.
  const std::vector<RegenCase> cases = {
      {"standing at -3 lives", "normal", -3, 2},  {"standing at -5 dies", "normal", -5, 0},
      {"sitting at -9 lives", "sit", -9, 1},      {"asleep at -14 lives", "sleep", -14, 1},
      {"asleep at -15 dies", "sleep", -15, 0},    {"capped at the maximum", "sleep", 25, 30},
      {"no such position: nothing", "fly", 7, 7},
  };
  for (const RegenCase& c : cases) {
    Meadow m;
    MOB& hare = mobs[m.hare];
    hare.sost = c.sost;
    hare.hpmax = 30;
    hare.hp = c.hp;
    m.w.ReadAll();
    {
      // Regeneration and death take no draws.
      ScriptedRandom draws({});
      MobsParam();
    }
    const ROOM& field = RoomOrEmpty(1, kField);
    if (c.hp_after >= 1) {
      EXPECT_EQ(hare.hp, c.hp_after) << c.what;
      EXPECT_EQ(field.kol_mobs, 1) << c.what;
      EXPECT_EQ(m.w.Read(0), "") << c.what;
      continue;
    }
    // A dead hare leaves the mob table and the room, and in its place lies a corpse named with the
    // hare's second name form.
    EXPECT_TRUE(MobGone(m.hare)) << c.what;
    EXPECT_EQ(field.kol_mobs, 0) << c.what;
    ASSERT_EQ(field.kol_objs, 1) << c.what;
    EXPECT_EQ(ObjOrEmpty(field.objs[0]).name_1, "Труп {YЗайца{w") << c.what;
    EXPECT_EQ(m.w.Read(0), Colored("{YЗаяц{w падает и... УМИРАЕТ.\r\n" + kPrompt)) << c.what;
  }
}

TEST(MechanicsMobLife, TheSecondMobStillRegeneratesWhenTheFirstDies) {
  Meadow m;
  const int fox = m.w.PlaceMob(1, kField, kFox);
  // Both mobs keep their default position, which gains 5: the hare reaches -5 and dies, and the
  // fox after it must still go from 10 to 15.
  mobs[m.hare].hp = -10;
  mobs[fox].hpmax = 30;
  mobs[fox].hp = 10;
  MobsParam();
  EXPECT_EQ(MobOrEmpty(fox).hp, 15);
  EXPECT_EQ(RoomOrEmpty(1, kField).kol_mobs, 1);
}

TEST(MechanicsMobLife, TheAreasOfTheHourlyWork) {
  Meadow m;
  m.w.Room(2, 7, "Лес");
  m.w.Room(3, 8, "Гора");
  m.w.Join(2, "Борис", 3, 8);
  m.w.Join(3, "Вера", 2, 7);
  m.w.Join(4, "Глеб", 3, 8);
  // Areas come in the order of the first player slot standing in them, each once: slots 0 and 1
  // give 1, slot 2 gives 3, slot 3 gives 2, and slot 4 repeats 3.
  EXPECT_EQ(MobAreasInProcess(), (std::vector<int>{1, 3, 2}));
  world.area_in_process = 1;
  players[0].area = players[1].area = players[2].area = players[3].area = players[4].area = 5;
  // With 1 the list is every built area in ascending order, wherever the players are.
  EXPECT_EQ(MobAreasInProcess(), (std::vector<int>{1, 2, 3}));
  world.area_in_process = 0;
  // Area 5 has no rooms, yet it counts because players stand in it.
  EXPECT_EQ(MobAreasInProcess(), (std::vector<int>{5}));
  world.area_in_process = 2;
  EXPECT_TRUE(MobAreasInProcess().empty());
}

TEST(MechanicsMobLife, NobodyInTheAreaNothingMovesOrRegenerates) {
  Meadow m;
  // With both players in area 9, area 1 gets no hourly work: the hare neither dies at -10 nor
  // moves.
  players[0].area = players[1].area = 9;
  mobs[m.hare].hp = -10;
  {
    ScriptedRandom draws({});
    MobsParam();
    MobsGo();
  }
  EXPECT_EQ(MobOrEmpty(m.hare).hp, -10);
  EXPECT_EQ(MobOrEmpty(m.hare).room, kField);
}

}  // namespace
