// The fight commands as typed lines: the attack (its target, its first round,
// the position it stands up from) and the flee with its two draws.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mechanics/combat.h"
#include "support/scripted_random.h"
#include "support/world_builder.h"

namespace {

using test_support::RuleCase;
using test_support::ScriptedRandom;
using test_support::WorldBuilder;
using test_views::Colored;

// Area 1 room numbers and the rat's template number. Den adds only one exit, east from the den to
// the field, so every successful flee below must land in kField.
const int kDen = 1;
const int kField = 2;  // east of the den
const int kRat = 1;

// Every reply ends with this plain prompt. kFightPrompt adds the red fight marker and is what Олег
// sees while he is still fighting, as in the already-fought and failed-flee cases.
const std::string kPrompt = "\r\n>\r\n";
const std::string kFightPrompt = "\r\n> {R(БОЙ){w\r\n";

// Олег (slot 0) and Анна (slot 1) in the den with a rat (hp 20, dexterity
// 20); Борис (slot 2) in the field.
void Den(WorldBuilder& w) {
  w.Room(1, kDen, "Нора");
  w.Room(1, kField, "Поле");
  w.Exit(1, kDen, DIR_EAST, kField);
  MOB& t = w.MobTemplate(1, kRat, "Крыса/Крысы/Крысе/Крысу/Крысой/Крысе");
  t.hp = t.hpmax = 20;
  t.lovkost = 20;
  t.ataka = t.sila = 10;
  Player& oleg = w.Join(0, "Олег/Олега/Олегу/Олега/Олегом/Олеге", 1, kDen);
  oleg.hp = oleg.hpmax_n = 100;
  oleg.lovkost_n = 10;
  w.Join(1, "Анна/Анны/Анне/Анну/Анной/Анне", 1, kDen);
  w.Join(2, "Борис/Бориса/Борису/Бориса/Борисом/Борисе", 1, kField);
}

// The uid of the den's first mob, which is the rat placed first.
int FirstRat() { return RoomOrEmpty(1, kDen).mobs[0]; }

// Олег fights the mob from now on.
void Fights(int mob) {
  // Both lists grow in step. The type list gets a copy of the count, so only the fight_list append
  // advances fight_count. It therefore rises by exactly one per call, which the flee cases rely on
  // when they expect fight_count to equal c.rats.
  Player& p = players[0];
  int types = p.fight_count;
  ListAppend(p.fight_types, types, std::string("mob"));
  ListAppend(p.fight_list, p.fight_count, mob);
}

void FightFirstRat() { Fights(FirstRat()); }

TEST(CommandsFight, TheAttackWithoutARoundOfBlows) {
  // A setup hook shared by several cases: one rat from template kRat placed in the den.
  auto rat = [](WorldBuilder& w) { w.PlaceMob(1, kDen, kRat); };
  test_support::RunRuleCases(
      Den, 0, 1,
      {
          RuleCase{"a sleeper wakes before nothing is found",
                   [](WorldBuilder&) { players[0].sost = "sleep"; }, "у крыса",
                   "Ты просыпаешься и встаешь.\r\nТут таких нет.\r\n" + kPrompt,
                   "{WОлег{w{w просыпается и встает.\r\n" + kPrompt},
          RuleCase{"seated, named nobody", [](WorldBuilder&) { players[0].sost = "sit"; },
                   "убить волка", "Ты встаешь.\r\nТут таких нет.\r\n" + kPrompt,
                   "{WОлег{w{w встает.\r\n" + kPrompt},
          RuleCase{"a player is only announced", rat, "уб анна", kPrompt,
                   "{WОлег{w{w нападает на {W{wтебя{w.\r\n" + kPrompt},
          RuleCase{"himself", nullptr, "у олег", kPrompt,
                   "{WОлег{w{w нападает на {WОлега{w{w.\r\n" + kPrompt},
          RuleCase{"a mob already fought",
                   [rat](WorldBuilder& w) {
                     rat(w);
                     FightFirstRat();
                     players[0].fight_wait = 1;
                   },
                   "у крыса", "Ты уже сражаешься с {YКрысой{w.\r\n" + kFightPrompt, ""},
          RuleCase{"the mob first, then a player named like it",
                   [rat](WorldBuilder& w) {
                     rat(w);
                     // Slot 3's name also begins with "крыс". In "2.крыс" the rat is counted first
                     // as match 1, so match 2 is this player, who is only announced.
                     w.Join(3, "Крысолов", 1, kDen);
                   },
                   "у 2.крыс", kPrompt, "{WОлег{w{w нападает на {WКрысолов{w{w.\r\n" + kPrompt},
          RuleCase{"no such count", rat, "у 0.крыса", "Тут таких нет.\r\n" + kPrompt, ""},
      });
}

TEST(CommandsFight, TheAttackRunsTheFirstRoundAtOnce) {
  WorldBuilder w;
  Den(w);
  const int rat = w.PlaceMob(1, kDen, kRat);
  w.ReadAll();
  {
    // One miss each.
    ScriptedRandom draws({0, 19, 0, 0});
    // The four scripted draws give one miss by Олег and one by the rat. The round runs inside the
    // command itself, so its lines reach Олег before the fight prompt, while Анна first reads the
    // announcement and its prompt.
    w.Type(0, "убить крыса");
  }
  EXPECT_EQ(w.Read(0), Colored("Твой удар кулаком промахивается по {YКрысе{w.\r\n"
                               "Удар {YКрысы{w кулаком промахивается по тебе.\r\n"
                               "{YКрыса {Cв прекрасном состоянии{w.\r\n" +
                               kFightPrompt));
  EXPECT_EQ(w.Read(1), Colored("{WОлег{w{w нападает на {YКрысу{w.\r\n" + kPrompt +
                               "Удар {WОлега{w{w кулаком промахивается по {YКрысе{w.\r\n"
                               "Удар {YКрысы{w кулаком промахивается по {WОлегу{w{w.\r\n" +
                               kPrompt));
  EXPECT_EQ(players[0].fight_count, 1);
  EXPECT_EQ(players[0].fight_list[0], rat);
  // After the first round the wait restarts at kFightWait. The rat's flag string gains "ne_hodit"
  // with its trailing ", " separator.
  EXPECT_EQ(players[0].fight_wait, kFightWait);
  EXPECT_EQ(MobOrEmpty(rat).flags, "ne_hodit, ");
}

TEST(CommandsFight, ASecondMobWhileTheWaitRunsJoinsWithoutARound) {
  WorldBuilder w;
  Den(w);
  w.PlaceMob(1, kDen, kRat);
  const int second = w.PlaceMob(1, kDen, kRat);
  FightFirstRat();
  // A wait of 2 is still running, so attacking the second rat only adds it to the list and flags
  // it. No draws are scripted because no round is expected to run.
  players[0].fight_wait = 2;
  {
    ScriptedRandom draws({});
    w.Type(0, "у 2.крыса");
  }
  EXPECT_EQ(players[0].fight_count, 2);
  EXPECT_EQ(players[0].fight_list[1], second);
  EXPECT_EQ(MobOrEmpty(second).flags, "ne_hodit, ");
}

// One flee scenario: Олег's dexterity, the dexterity given to every rat, how many rats he fights,
// the two draws (the dexterity roll, then the exit), and whether he should end up in the field.
struct FleeCase {
  const char* what;
  int lovkost_n;
  int rat_lovkost;
  int rats;
  std::vector<int> draws;
  bool fled;
};

TEST(CommandsFight, TheFleeRollsDexterityFirstThenAnExit) {
  // The cases fit one rule. The first draw taken modulo the range passes when it is at most Олег's
  // dexterity: 10 mod 15 = 10 passes and 11 fails; 35 mod 25 = 10 passes and 20 fails; 7 mod 1 = 0
  // passes for dexterity 0 but not for -1. The second draw must be 0 to take the east exit.
  const std::vector<FleeCase> cases = {
      {"dexterity 10 against 20: t 10 of 0..14 succeeds", 10, 20, 1, {10, 0}, true},
      {"t 11 fails", 10, 20, 1, {11, 0}, false},
      {"the exit not chosen", 10, 20, 1, {0, 1}, false},
      {"three opponents: the range 25", 10, 10, 3, {20, 0}, false},
      {"three opponents: t 10 of 0..24 succeeds", 10, 10, 3, {35, 0}, true},
      {"a range of 0 is taken as 1", 0, 0, 1, {7, 0}, true},
      {"a negative dexterity never flees", -1, 0, 1, {7, 0}, false},
  };
  for (const FleeCase& c : cases) {
    WorldBuilder w;
    Den(w);
    players[0].lovkost_n = c.lovkost_n;
    // Each rat gets the case's dexterity and joins Олег's fight, so a failed flee must leave
    // fight_count equal to the number of rats.
    for (int i = 0; i < c.rats; ++i) {
      const int rat = w.PlaceMob(1, kDen, kRat);
      mobs[rat].lovkost = c.rat_lovkost;
      Fights(rat);
    }
    {
      ScriptedRandom draws(c.draws);
      w.Type(0, "сбежать");
    }
    EXPECT_EQ(players[0].room, c.fled ? kField : kDen) << c.what;
    EXPECT_EQ(players[0].fight_count, c.fled ? 0 : c.rats) << c.what;
  }
}

TEST(CommandsFight, AFleeTellsBothRoomsAndShowsTheNewOne) {
  WorldBuilder w;
  Den(w);
  w.PlaceMob(1, kDen, kRat);
  FightFirstRat();
  AddFlagMob(FirstRat(), "ne_hodit");
  // This wait must survive the flee unchanged, as checked below.
  players[0].fight_wait = 1;
  w.ReadAll();
  {
    // A dexterity draw of 3 is within Олег's 10, and the exit draw 0 picks the east exit.
    ScriptedRandom draws({3, 0});
    w.Type(0, "сбеж");
  }
  EXPECT_EQ(w.Read(0), Colored("Ты сбегаешь!\r\n"
                               "{WПоле{w\r\n\r\n{C[Выходы: запад]{w\r\n"
                               "{WБорис{w{w здесь.\r\n" +
                               kPrompt));
  // Анна stays in the den and reads that he runs away. Борис, already in the field, reads that he
  // fled from a fight.
  EXPECT_EQ(w.Read(1), Colored("{WОлег{w{w убегает.\r\n" + kPrompt));
  EXPECT_EQ(w.Read(2), Colored("{WОлег{w{w сбегает из боя...\r\n" + kPrompt));
  EXPECT_EQ(players[0].fight_wait, 1);
  EXPECT_EQ(MobOrEmpty(FirstRat()).flags, "ne_hodit, ");  // a flee removes no copy
}

TEST(CommandsFight, AFailedFleeAndAFleeWithoutAFight) {
  WorldBuilder w;
  Den(w);
  // With the den's only exit closed there is no usable way out, so the flee fails and Олег stays
  // in the fight with the fight prompt.
  areas[1].rooms[kDen].exits.door[DIR_EAST] = DOOR_CLOSED;
  w.PlaceMob(1, kDen, kRat);
  FightFirstRat();
  w.ReadAll();
  {
    ScriptedRandom draws({0, 0});  // no usable exit: k is 0 and r always 0
    w.Type(0, "сбежать");
  }
  EXPECT_EQ(w.Read(0),
            Colored("Ты пытаешься сбежать, но у тебя не получается!\r\n" + kFightPrompt));
  EXPECT_EQ(w.Read(1),
            Colored("{WОлег{w{w пытается сбежать, но у него не получается!\r\n" + kPrompt));
  // With the fight list emptied, the gate refuses the flee with its own line before any draw is
  // needed.
  players[0].fight_count = 0;
  {
    ScriptedRandom draws({});
    w.Type(0, "сбежать");
  }
  EXPECT_EQ(w.Read(0), "Ты не сражаешься.\r\n" + kPrompt);
}

TEST(CommandsFight, AnOpponentKilledElsewhereWeighsNothingInTheFlee) {
  WorldBuilder w;
  Den(w);
  const int live = w.PlaceMob(1, kDen, kRat);
  const int dead = w.PlaceMob(1, kDen, kRat);
  // The dead rat is left in Олег's fight list after MobDeath. Its dexterity of 100 would raise the
  // range to 40 and make draw 25 fail, so the flee succeeds only if the dead one is skipped.
  mobs[dead].lovkost = 100;
  Fights(live);
  Fights(dead);
  MobDeath(dead);
  {
    // The range is 10 + 20 / 4 = 15 (with the dead one's 100 it would be 40).
    ScriptedRandom draws({25, 0});
    w.Type(0, "сбежать");
  }
  EXPECT_EQ(players[0].room, kField);
}

}  // namespace
