/*
 * Checks the mob side of the world: making a mob from an area template with its carried and worn
 * objects, refilling rooms from their repop lists with an area announcement, level gains, the
 * choice of wear slot, object bonuses on players and mobs, and the weight tests for mobs. MobsTest
 * fills area 1 with five object prototypes and two mob templates, a guard (3) and a smith (4).
 * RepopTest adds two rooms whose repop lists name those templates and one number that names none.
 * The first mob made in a test gets uid 1 and moves max_uid_mobs to 2.
 */
#include <climits>

#include "foundation/create.h"
#include "foundation/obj.h"
#include "foundation/player.h"
#include "foundation/random.h"
#include "foundation/records.h"
#include "foundation/uid_lists.h"
#include "foundation/world.h"
#include "mechanics/bonuses.h"
#include "mechanics/levels.h"
#include "mechanics/mob_gear.h"
#include "mechanics/mobs.h"
#include "mechanics/wear.h"
#include "support/output_capture.h"
#include "support/tables_world_fixture.h"

namespace {

using tables_test::WorldTest;

// Builds a bare prototype in area 1 whose number and number_in_area are both the given number.
OBJ Template(int number, const char* type, int ves, int size = 0) {
  OBJ o;
  o.number = number;
  o.number_in_area = number;
  o.number_area = 1;
  o.type = type;
  o.ves = ves;
  o.size = size;
  return o;
}

class MobsTest : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    AREA& a = areas[1];
    a.number = 1;
    // Registers area 1 in number_areas, with ar counting the entries.
    number_areas[ar++] = 1;

    // Prototypes: 5 is bread (ves 2, size 3), 6 a helmet with zashita +5, 7 a sword with sila +3,
    // admin +1 and eatmax +9, 8 an object of weight 100000, and 9 a second sword with ataka +2.
    a.objs[0] = Template(5, "eat", 2, 3);
    a.objs[1] = Template(6, "шлем", 4, 1);
    a.objs[1].plus.zashita = 5;
    a.objs[2] = Template(7, "меч", 10, 2);
    a.objs[2].plus.sila = 3;
    a.objs[2].plus.admin = 1;
    a.objs[2].plus.eatmax = 9;
    a.objs[3] = Template(8, "свет", 100000);
    a.objs[4] = Template(9, "меч", 6, 4);
    a.objs[4].plus.ataka = 2;
    a.kol_objs = 5;

    MOB& guard = a.mobs[0];
    guard.number = 3;
    guard.name_1 = "стражник";
    guard.sila = 1;
    guard.inventar.objs.Write(0) = 5;
    guard.inventar.objs.Write(1) = 99;  // names no object of the area
    guard.inventar.kol_objs = 2;
    // Preset sums that creation does not keep: the made guard reports only the bread's weight 2
    // and size 3.
    guard.inventar.ves = 77;
    guard.inventar.vmest = 88;
    // A prototype number already sitting in a slot; ves_snar 4 is the template's starting worn
    // weight.
    guard.snaryajenie.golova = 6;
    guard.snaryajenie.ves_snar = 4;
    guard.snar.Write(0) = 7;
    guard.snar.Write(1) = 8;  // too heavy for him
    guard.kol_snar = 2;

    MOB& smith = a.mobs[1];
    smith.number = 4;
    smith.sila = 10;
    // The smith's slot already holds sword 9, which snar sword 7 will push off.
    smith.snaryajenie.orug_p = 9;
    smith.snar.Write(0) = 7;
    smith.kol_snar = 1;
    a.kol_mobs = 2;
  }
};

TEST_F(MobsTest, CreatesTheMobWithItsGear) {
  const int uid = CreateMob(1, 3);
  // The first mob made gets uid 1; max_uid_mobs moves to 2, mo counts one mob and number_mobs
  // lists it.
  ASSERT_EQ(uid, 1);
  EXPECT_EQ(max_uid_mobs, 2);
  EXPECT_EQ(mo, 1);
  EXPECT_EQ(number_mobs[0], 1);
  const MOB& m = mobs[uid];
  EXPECT_EQ(m.uid, 1);
  EXPECT_EQ(m.name_1, "стражник");
  EXPECT_EQ(m.area, 0);  // the caller places it
  EXPECT_EQ(m.room, 0);

  // Carried: the bread only; the bare number is dropped and logged.
  ASSERT_EQ(m.inventar.kol_objs, 1);
  const int bread = m.inventar.objs.at(0);
  EXPECT_EQ(objs[bread].number, 5);
  EXPECT_EQ(m.inventar.ves, 2);
  EXPECT_EQ(m.inventar.vmest, 3);
  EXPECT_NE(Log().find("carried object 99"), std::string::npos);

  // A prototype slot is worn without its bonus.
  EXPECT_EQ(objs[m.snaryajenie.golova].number, 6);
  EXPECT_EQ(m.zashita, 0);

  // A snar object is put on with its bonus and weight; player-only items are ignored.
  EXPECT_EQ(objs[m.snaryajenie.orug_p].number, 7);
  EXPECT_EQ(m.sila, 4);
  // sila is 1 plus the sword's 3, and ves_snar is the template's 4 plus the sword's 10.
  EXPECT_EQ(m.snaryajenie.ves_snar, 14);

  // The anvil exceeded sila * 3000 (then 1): made, but worn and carried by nobody.
  EXPECT_EQ(m.snaryajenie.osveshenie, 0);
  // Four objects were made (bread, helmet, sword and the unworn one), so the object counter stands
  // at 5.
  EXPECT_EQ(max_uid_objs, 5);
  EXPECT_EQ(m.inventar.kol_objs, 1);
}

TEST_F(MobsTest, SnarObjectTakesTheSlotsOccupantOff) {
  const int uid = CreateMob(1, 4);
  const MOB& m = mobs[uid];
  const int old_sword = m.inventar.objs.at(0);
  EXPECT_EQ(objs[old_sword].number, 9);
  ASSERT_EQ(m.inventar.kol_objs, 1);
  // The pushed-off sword 9 goes to the inventory with its weight 6 and size 4.
  EXPECT_EQ(m.inventar.ves, 6);
  EXPECT_EQ(m.inventar.vmest, 4);
  EXPECT_EQ(objs[m.snaryajenie.orug_p].number, 7);
  EXPECT_EQ(m.snaryajenie.ves_snar, 10 - 6);
}

TEST_F(MobsTest, UnknownTemplateCreatesNothing) {
  // Number 0, an unknown number and an unknown area all give uid 0 and leave the counters alone.
  EXPECT_EQ(CreateMob(1, 0), 0);
  EXPECT_EQ(CreateMob(1, 42), 0);
  EXPECT_EQ(CreateMob(2, 3), 0);
  EXPECT_EQ(max_uid_mobs, 1);
  EXPECT_EQ(mo, 0);
  EXPECT_TRUE(mobs.empty());
  // Looking up area 2 does not add it to the areas map.
  EXPECT_EQ(areas.count(2), 0u);
}

class RepopTest : public MobsTest {
 protected:
  void SetUp() override {
    MobsTest::SetUp();
    AREA& a = areas[1];
    a.message_update = "Стража сменилась.";
    a.number_rooms.Write(0) = 10;
    a.number_rooms.Write(1) = 11;
    a.kol_rooms = 3;  // rooms read plus one
    ROOM& gate = a.rooms[10];
    gate.number = 10;
    gate.repop_numbers.Write(0) = 3;
    gate.repop_numbers.Write(1) = 4;
    gate.kol_repop = 2;
    ROOM& yard = a.rooms[11];
    yard.number = 11;
    yard.repop_numbers.Write(0) = 42;  // no such template
    yard.kol_repop = 1;
  }
  ROOM& Gate() { return areas[1].rooms[10]; }
  ROOM& Yard() { return areas[1].rooms[11]; }
};

TEST_F(RepopTest, FillsEmptyEntries) {
  // The second argument -1 names no asking slot to tell besides the area's players.
  Repop(1, -1);
  ROOM& gate = Gate();
  ASSERT_EQ(gate.kol_mobs, 2);
  // Each repop entry records the uid of the mob made for it, in list order.
  EXPECT_EQ(gate.repop_mobs[0], gate.mobs[0]);
  EXPECT_EQ(gate.repop_mobs[1], gate.mobs[1]);
  EXPECT_EQ(mobs[gate.mobs[0]].number, 3);
  EXPECT_EQ(mobs[gate.mobs[1]].area, 1);
  EXPECT_EQ(mobs[gate.mobs[1]].room, 10);
  EXPECT_EQ(Yard().kol_mobs, 0);
  // Template 42 does not exist, so the yard's entry stays 0 and the yard stays empty.
  EXPECT_EQ(Yard().repop_mobs[0], 0);
}

TEST_F(RepopTest, RecreatesOnlyMissingMobs) {
  Repop(1, -1);
  const int killed = Gate().repop_mobs[0];
  const int wanderer = Gate().repop_mobs[1];
  DeleteMobWithRoom(0, killed);  // died: area 0
  // The other walked to the yard: still in the area.
  DeleteMobWithRoom(0, wanderer);
  mobs[wanderer].area = 1;
  mobs[wanderer].room = 11;
  Yard().mobs.Write(Yard().kol_mobs++) = wanderer;
  // Snapshot of the mob count, so that exactly one creation can be checked.
  const int created = mo;

  Repop(1, -1);
  // Only the entry whose mob left area 1 is refilled; the wanderer, in another room of the same
  // area, keeps its entry.
  EXPECT_EQ(mo, created + 1);
  ASSERT_EQ(Gate().kol_mobs, 1);
  const int reborn = Gate().mobs[0];
  EXPECT_NE(reborn, killed);
  EXPECT_EQ(Gate().repop_mobs[0], reborn);
  EXPECT_EQ(Gate().repop_mobs[1], wanderer);
  EXPECT_EQ(Yard().kol_mobs, 1);
}

TEST_F(RepopTest, AnnouncesToTheAreaAndTheAskingImmortal) {
  // The slots are one player in the area, one in area 2, the asking immortal and one asleep in the
  // area.
  test_views::CapturedSlot here(0), elsewhere(1), immortal(2), asleep(3);
  here.player().area = 1;
  here.player().promt = "P>";
  elsewhere.player().area = 2;
  immortal.player().area = 1;
  asleep.player().area = 1;
  asleep.player().sost = "sleep";
  Repop(1, 2);
  // Players in the area get the message, an empty line and their own promt.
  EXPECT_EQ(here.Take(), "Стража сменилась.\r\n\r\nP>\r\n");
  EXPECT_NE(asleep.Take().find("Стража сменилась.\r\n"), std::string::npos);
  EXPECT_EQ(elsewhere.Take(), "");
  // The asking slot reads the message once and without a prompt, although it also stands in area
  // 1.
  EXPECT_EQ(immortal.Take(), "Стража сменилась.\r\n");
  Repop(1, -1);  // sent even when nothing was missing
  EXPECT_NE(here.Take().find("Стража сменилась."), std::string::npos);
}

TEST_F(MobsTest, AnnouncedGearChangeReachesTheMobsRoom) {
  test_views::CapturedSlot watcher(0);
  watcher.player().area = 1;
  watcher.player().room = 10;
  const int uid = CreateMob(1, 4);
  mobs[uid].area = 1;
  mobs[uid].room = 10;
  mobs[uid].name_1 = "кузнец";
  const int sword = CreateObj(1, 9);
  objs[sword].name_4 = "старый меч";
  // Sword 9 goes to orug_p, which holds sword 7 from the template. The watcher in room 10
  // therefore reads both the taking off and the putting on, the latter naming the new sword by its
  // name_4.
  OdetObjOnMob(uid, sword, 0, true, false);
  const std::string seen = watcher.Take();
  EXPECT_NE(seen.find("снимает"), std::string::npos);
  EXPECT_NE(seen.find("одевает старый меч."), std::string::npos);
  EXPECT_EQ(mobs[uid].snaryajenie.orug_p, sword);
}

// --- Levels ----------------------------------------------------------------------

TEST(CalculateLevelMob, RaisesFromStrengthAndWisdom) {
  MOB m;
  m.sila = 10;
  m.mudrost = 5;
  m.hpmax = 20;
  m.level = 2;
  // With sila 10 and mudrost 5, each of the two levels adds 20 hpmax, 10 manamax (twice mudrost)
  // and 30 mvmax: 20+40, 0+20 and 0+60. hp, mana and mv are raised to the new maxima.
  CalculateLevelMob(m, 2);
  EXPECT_EQ(m.hpmax, 60);
  EXPECT_EQ(m.manamax, 20);
  EXPECT_EQ(m.mvmax, 60);
  EXPECT_EQ(m.hp, 60);
  EXPECT_EQ(m.mana, 20);
  EXPECT_EQ(m.mv, 60);
  EXPECT_EQ(m.level, 2);
  EXPECT_EQ(m.zashita + m.mag_zashita + m.ataka + m.lovkost + m.mag_ataka + m.intellect + m.dikcia,
            0);  // 5 / 6 gives no points
  EXPECT_EQ(m.sila, 10);
  EXPECT_EQ(m.mudrost, 5);

  MOB none = m;
  // Zero and negative level counts leave the mob as it was.
  CalculateLevelMob(none, 0);
  CalculateLevelMob(none, -3);
  EXPECT_EQ(none.hpmax, 60);
}

TEST(CalculateLevelMob, PointsFollowTheSeededRandom) {
  SeedRandom(1234);
  // Counts, per stat index, the points that the same three draws would give.
  int expected[9] = {};
  for (int i = 0; i < 3; ++i) ++expected[Random(9)];  // mudrost 18: three points

  MOB m;
  m.mudrost = 18;
  // Reseeding replays those draws. The assertions fix the index order: zashita, mag_zashita,
  // ataka, lovkost, mag_ataka, sila, mudrost, intellect, dikcia.
  SeedRandom(1234);
  CalculateOneLevelMob(m);
  EXPECT_EQ(m.zashita, expected[0]);
  EXPECT_EQ(m.mag_zashita, expected[1]);
  EXPECT_EQ(m.ataka, expected[2]);
  EXPECT_EQ(m.lovkost, expected[3]);
  EXPECT_EQ(m.mag_ataka, expected[4]);
  EXPECT_EQ(m.sila, expected[5]);
  EXPECT_EQ(m.mudrost, 18 + expected[6]);
  EXPECT_EQ(m.intellect, expected[7]);
  EXPECT_EQ(m.dikcia, expected[8]);
  // manamax is twice the starting mudrost: 2 × 18 = 36.
  EXPECT_EQ(m.manamax, 36);

  MOB negative;
  negative.mudrost = -30;
  // A negative mudrost gives no points and still doubles into manamax: -60.
  CalculateOneLevelMob(negative);
  EXPECT_EQ(negative.mudrost, -30);
  EXPECT_EQ(negative.manamax, -60);
}

TEST(CalculateLevelMob, ManyPointsAreSplitEvenly) {
  MOB m;
  m.mudrost = 6 * 900;  // 900 points: 100 to each stat, no remainder to draw
  CalculateOneLevelMob(m);
  EXPECT_EQ(m.zashita, 100);
  EXPECT_EQ(m.mag_zashita, 100);
  EXPECT_EQ(m.ataka, 100);
  EXPECT_EQ(m.lovkost, 100);
  EXPECT_EQ(m.mag_ataka, 100);
  EXPECT_EQ(m.sila, 100);
  // mudrost gets its own 100 on top of 5400.
  EXPECT_EQ(m.mudrost, 5500);
  EXPECT_EQ(m.intellect, 100);
  EXPECT_EQ(m.dikcia, 100);
}

TEST(CalculateLevelMob, SaturatesInsteadOfOverflowing) {
  MOB m;
  m.sila = INT_MAX / 2;
  m.mudrost = INT_MAX;
  m.hpmax = INT_MAX - 1;
  m.mvmax = INT_MIN;
  // After 1000 levels every sum stops at INT_MAX, even mvmax, which starts at INT_MIN.
  CalculateLevelMob(m, 1000);
  EXPECT_EQ(m.hpmax, INT_MAX);
  EXPECT_EQ(m.hp, INT_MAX);
  EXPECT_EQ(m.manamax, INT_MAX);
  EXPECT_EQ(m.mvmax, INT_MAX);
  EXPECT_EQ(m.mudrost, INT_MAX);
  EXPECT_EQ(m.sila, INT_MAX);
}

// --- Wear slot choice -----------------------------------------------------------------

TEST(ChooseWearSlot, WhatToSnarThenTypeThenHands) {
  struct Case {
    const char* type;
    const char* what_to_snar;
    int slot;
  } cases[] = {
      {"шлем", "ruki", WEAR_RUKI},
      {"шлем", "шапка", WEAR_RUKI},
      {"шлем", "", WEAR_GOLOVA},
      {"корона", "", WEAR_GOLOVA},
      {"шапка", "", WEAR_GOLOVA},
      {"свет", "", WEAR_OSVESHENIE},
      {"плащ", "", WEAR_PLECHI},
      {"наплечники", "", WEAR_PLECHI},
      {"ботинки", "", WEAR_STUPNI},
      {"сапоги", "", WEAR_STUPNI},
      {"кружится", "", WEAR_LETAET},
      {"наколенники", "", WEAR_NOGI},
      {"шорты", "", WEAR_BEDRA},
      {"штаны", "", WEAR_BEDRA},
      {"кольчуга", "", WEAR_TELO},
      {"рубаха", "", WEAR_TELO},
      {"ожерелье", "", WEAR_SHEYA},
      {"двуручный меч", "", WEAR_ORUG_P},
      {"кастет", "", WEAR_ORUG_P},
      {"двуручный лук", "", WEAR_ORUG_P},
      {"щит", "", WEAR_ORUG_L},
      {"container", "", WEAR_RUKI},
      {"меч ", "", WEAR_RUKI},
      {"", "ushi", WEAR_USHI},
      {"меч", "palci_lev", WEAR_PALCI_LEV},
      {"", "", WEAR_RUKI},
  };
  // A what_to_snar that names a slot wins even over a helmet type. One that is only a type name,
  // like шапка, gives hands. With it empty the type decides by exact match, so "меч " with its
  // trailing space, "container" and an empty type all go to hands.
  for (const Case& c : cases) {
    OBJ o;
    o.type = c.type;
    o.what_to_snar = c.what_to_snar;
    EXPECT_EQ(ChooseWearSlot(o), c.slot) << c.type << "/" << c.what_to_snar;
  }
  SNARYAJENIE s;
  OBJ shield;
  shield.type = "щит";
  // WearSlotFor returns the chosen field by reference, so the write lands in orug_l.
  WearSlotFor(s, shield) = 33;
  EXPECT_EQ(s.orug_l, 33);
}

// --- Bonuses ------------------------------------------------------------------------------

TEST_F(MobsTest, PlayerBonusOnAndOffRestoresEverything) {
  Player& p = players[3];
  p.hpmax_n = 10;
  p.admin = 0;
  p.eatmax = 50;
  // Copy of the player before the bonus, to compare after the minus.
  const Player before = p;
  const int sword = CreateObj(1, 7);
  // Sword 7's bonus goes to sila_n and straight to admin and eatmax (50+9), and its weight 10 is
  // added to ves_snar.
  PlusParamsPlayerObj(3, sword);
  EXPECT_EQ(p.sila_n, 3);
  EXPECT_EQ(p.admin, 1);
  EXPECT_EQ(p.eatmax, 59);
  EXPECT_EQ(p.sila, 0);  // base values never move
  EXPECT_EQ(p.snaryajenie.ves_snar, 10);
  MinusParamsPlayerObj(3, sword);
  EXPECT_EQ(p.sila_n, before.sila_n);
  EXPECT_EQ(p.admin, 0);
  EXPECT_EQ(p.eatmax, 50);
  EXPECT_EQ(p.snaryajenie.ves_snar, 10);  // the weight is the caller's
}

TEST_F(MobsTest, MobBonusIgnoresPlayerOnlyItems) {
  // operator[] makes mob 7 in the map with default values, so the bonus calls find it.
  MOB& m = mobs[7];
  PLUSES p;
  p.hpmax = 4;
  p.level = 2;
  p.mv = -3;
  p.admin = 5;
  p.golod = 5;
  PlusParamsMobAbstraction(7, p);
  EXPECT_EQ(m.hpmax, 4);
  EXPECT_EQ(m.level, 2);
  EXPECT_EQ(m.mv, -3);
  MinusParamsMobAbstraction(7, p);
  EXPECT_EQ(m.hpmax, 0);
  EXPECT_EQ(m.level, 0);
  EXPECT_EQ(m.mv, 0);
  PlusParamsMobAbstraction(8, p);  // no such mob: nothing inserted
  EXPECT_EQ(mobs.count(8), 0u);
}

TEST_F(MobsTest, MobCarryTestUsesItsStrength) {
  MOB& m = mobs[7];
  m.sila = 1;
  const int bread = CreateObj(1, 5);
  objs[bread].ves = 5000;
  // At sila 1 an inventory object may weigh up to 5000; 5001 is refused.
  EXPECT_TRUE(TestObjToInvMob(7, bread, "snar"));
  objs[bread].ves = 5001;
  EXPECT_FALSE(TestObjToInvMob(7, bread, "snar"));
  objs[bread].ves = 0;
  // With the weight back at 0, size 1001 is refused.
  objs[bread].size = 1001;
  EXPECT_FALSE(TestObjToInvMob(7, bread, "snar"));
  objs[bread].size = 0;
  // ne_vzyat blocks only the "room" origin; an object coming from "snar" is still accepted.
  objs[bread].flags = "ne_vzyat, ";
  EXPECT_TRUE(TestObjToInvMob(7, bread, "snar"));
  EXPECT_FALSE(TestObjToInvMob(7, bread, "room"));
  // An object that is being sat on is refused.
  objs[bread].sit = true;
  EXPECT_FALSE(TestObjToInvMob(7, bread, "snar"));
  objs[bread].ves = 3000;
  // Wearing has the lower limit at sila 1: 3000 passes and 3001 does not.
  EXPECT_TRUE(TestObjToSnarMob(7, bread, true));
  objs[bread].ves = 3001;
  EXPECT_FALSE(TestObjToSnarMob(7, bread, true));
}

}  // namespace
