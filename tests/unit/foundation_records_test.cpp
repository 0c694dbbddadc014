/*
 * Checks the start values of the game records (Player, World, OBJ, AREA, ROOM, MOB and smaller
 * ones), the global tables, and the resets that return them to those values. Most tests set fields
 * away from their defaults, call one reset, and then list which fields went back and which kept
 * their values. Dressed builds the non-default Player that both PlayerReset tests start from. The
 * Globals tests work on process-wide state: StartValues reads the globals as they stand, so it
 * depends on no earlier test leaving them changed. ResetWorldGivesEveryStartValueBack needs a real
 * socket so that SendString queues output for ResetWorld to drop.
 */
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include "foundation/clock.h"
#include "foundation/lists.h"
#include "foundation/obj.h"
#include "foundation/player.h"
#include "foundation/random.h"
#include "foundation/records.h"
#include "foundation/send.h"
#include "foundation/world.h"

namespace {

TEST(RecordDefaults, Player) {
  const Player p;
  EXPECT_EQ(p.socket, 0);
  EXPECT_EQ(p.status, 0);
  EXPECT_EQ(p.codepage, 0);
  EXPECT_EQ(p.step, 0);
  // sost starts as the text "normal", not empty, while every count, list and other text starts
  // empty.
  EXPECT_EQ(p.sost, "normal");
  EXPECT_EQ(p.reg, 0);
  EXPECT_EQ(p.hp, 0);
  EXPECT_EQ(p.hpmax_n, 0);
  EXPECT_EQ(p.pamyat_n, 0);
  EXPECT_EQ(p.opit, 0);
  EXPECT_EQ(p.gold, 0);
  EXPECT_EQ(p.serebro, 0);
  EXPECT_EQ(p.where_sit, 0);
  EXPECT_FALSE(p.fight_done);
  EXPECT_EQ(p.fight_count, 0);
  EXPECT_TRUE(p.fight_list.empty());
  EXPECT_TRUE(p.desk.empty());
  EXPECT_EQ(p.kol_desk, 0);
  EXPECT_EQ(p.inventar.kol_objs, 0);
  EXPECT_TRUE(p.inventar.objs.empty());
  EXPECT_EQ(p.snaryajenie.ves_snar, 0);
  EXPECT_EQ(p.name_1, "");
  EXPECT_EQ(p.promt, "");
  EXPECT_EQ(p.last_command, "");
  EXPECT_EQ(p.input, "");
}

TEST(RecordDefaults, WorldAndCalendar) {
  const World w;
  EXPECT_EQ(w.sec_count, 0);
  EXPECT_EQ(w.reboot, -1);
  EXPECT_EQ(w.area_in_process, 0);
  EXPECT_EQ(w.time_area_process, 0);
  EXPECT_EQ(w.sec_in_hour, 60);
  EXPECT_EQ(w.port, 4023);
  EXPECT_FALSE(w.auto_start_server);
  EXPECT_EQ(w.file_server_name, "server.out");
  EXPECT_EQ(w.string_times.kol_days, 0);
  EXPECT_EQ(w.string_times.kol_year1000s, 0);
  EXPECT_TRUE(w.string_times.days.empty());

  const TIME_AREA t;
  // The eight calendar fields go through arrays so the streamed index names a failing field: hour
  // starts at 0 and each larger unit starts at 1.
  const int got[] = {t.hour, t.day, t.day_week, t.week, t.mon, t.year, t.year100, t.year1000};
  const int want[] = {0, 1, 1, 1, 1, 1, 1, 1};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(got[i], want[i]) << i;
}

TEST(RecordDefaults, SmallRecords) {
  const PLUSES plus;
  const int* field = &plus.hpmax;
  // PLUSES is read as 24 ints in a row starting at hpmax. The static_assert holds that view,
  // because a field of another type or size would change sizeof and the loop would no longer cover
  // exactly the record.
  for (int i = 0; i < 24; ++i) EXPECT_EQ(field[i], 0) << i;
  static_assert(sizeof(PLUSES) == 24 * sizeof(int), "24 int bonuses");
  const SNARYAJENIE snar;
  // SnarSlotValue reads a worn slot by its number, so this covers all NUM_WEAR_SLOTS slots without
  // naming each field.
  for (int s = 0; s < NUM_WEAR_SLOTS; ++s) EXPECT_EQ(SnarSlotValue(snar, s), 0);
  EXPECT_EQ(snar.ves_snar, 0);
  const INVENTAR inv;
  EXPECT_EQ(inv.kol_objs, 0);
  EXPECT_EQ(inv.ves, 0);
  EXPECT_EQ(inv.vmest, 0);
}

TEST(RecordDefaults, Obj) {
  const OBJ o;
  EXPECT_EQ(o.sost, 100);
  EXPECT_EQ(o.kol_mest, 1);
  EXPECT_EQ(o.kol_mest_n, -1);
  EXPECT_EQ(o.rescore, "yes");
  EXPECT_FALSE(o.sit);
  EXPECT_FALSE(o.exists);
  EXPECT_EQ(o.uid, 0);
  EXPECT_EQ(o.number, 0);
  EXPECT_EQ(o.ves, 0);
  EXPECT_EQ(o.type, "");
  EXPECT_EQ(o.name_1, "");
  // The optional parts of OBJ are read through ->, which gives default values even on a const
  // record.
  EXPECT_EQ(o.portal->kol_desk_go, 0);
  EXPECT_EQ(o.portal->area, 0);
  EXPECT_EQ(o.portal->door, 0);
  EXPECT_TRUE(o.portal->desk_go.empty());
  EXPECT_EQ(o.container->size_inv, 0);
  EXPECT_EQ(o.container->vmest, 0);
  EXPECT_EQ(o.container->door, 0);
  EXPECT_TRUE(o.container->objs.empty());
  EXPECT_EQ(o.sosud->vmest, 0);
  EXPECT_EQ(o.sosud->kol_nap, 0);
  EXPECT_EQ(o.sosud->uid_nap, 0);
  EXPECT_EQ(o.sosud->plus.hp, 0);
  EXPECT_EQ(o.sosud->name_1, "");
}

TEST(RecordDefaults, WorldRecords) {
  const AREA a;
  EXPECT_EQ(a.pogoda, "Все рады и счастливы тому, что есть иммы");
  EXPECT_EQ(a.message_update, "Пролетел имм, разбрасывая благовония");
  EXPECT_EQ(a.where, "Ты в счастливом краю цветов и магнолий");
  EXPECT_EQ(a.name, "Божественный храм");
  // The hours svetaet 8 and temneet 20 are the only non-zero numbers of a default AREA, and its
  // time_area starts like TIME_AREA.
  EXPECT_EQ(a.svetaet, 8);
  EXPECT_EQ(a.temneet, 20);
  EXPECT_EQ(a.kol_rooms, 0);
  EXPECT_EQ(a.kol_mobs, 0);
  EXPECT_EQ(a.kol_objs, 0);
  EXPECT_EQ(a.repop_timer, 0);
  EXPECT_EQ(a.time_area.hour, 0);
  EXPECT_EQ(a.time_area.day, 1);

  const ROOM r;
  EXPECT_EQ(r.name, "Божественная плеяда лугов");
  EXPECT_EQ(r.type, "home");
  EXPECT_EQ(r.nebo, 1);
  EXPECT_EQ(r.windows, 0);
  EXPECT_EQ(r.osveshenie, 0);
  EXPECT_EQ(r.kol_mobs, 0);
  // Every direction of a default room leads nowhere and has a zero door, key and target, and an
  // empty door text.
  for (int d = 0; d < NUM_DIRECTIONS; ++d) {
    EXPECT_FALSE(ExitLeads(r.exits, d));
    EXPECT_EQ(r.exits.door[d], 0);
    EXPECT_EQ(r.exits.key[d], 0);
    EXPECT_EQ(r.exits.exit_area_room[d], 0);
    EXPECT_EQ(r.exits.key_area[d], 0);
    EXPECT_EQ(r.exits.name_4[d], "");
  }

  const MOB m;
  EXPECT_EQ(m.sost, "normal");
  EXPECT_EQ(m.uid, 0);
  EXPECT_EQ(m.hp, 0);
  EXPECT_EQ(m.gold, 0);
  EXPECT_EQ(m.moved, 0);
  EXPECT_EQ(m.kol_snar, 0);
  // torg_list is read through -> like the optional OBJ parts, so a default MOB gives kol 0.
  EXPECT_EQ(m.torg_list->kol, 0);
  EXPECT_EQ(m.name_1, "");
  EXPECT_TRUE(m.inventar.objs.empty());

  const RACE race;
  EXPECT_EQ(race.sost, "normal");
  EXPECT_EQ(race.eatmax, 0);
  EXPECT_EQ(race.align_d, 0);
  EXPECT_EQ(race.align_z, 0);
  EXPECT_EQ(race.kol_help, 0);

  const NAP nap;
  EXPECT_EQ(nap.drink, 0);
  EXPECT_EQ(nap.number, 0);
  EXPECT_EQ(nap.name_4, "");

  const TORG_LIST torg;
  EXPECT_EQ(torg.kol, 0);
}

// Door texts are stored per direction: writing one in a copy leaves the original as it was, and
// directions never written read as empty.
TEST(RecordCopies, DoorTextsAreCopiedWithTheRoom) {
  ROOM a;
  a.exits.name_4.Write(DIR_EAST) = "калитку";
  ROOM b = a;
  b.exits.name_4.Write(DIR_EAST) = "дверь";
  // flags is a second per-direction table; writing it in b leaves a.flags[DIR_UP] empty.
  b.exits.flags.Write(DIR_UP) = "x";
  EXPECT_EQ(a.exits.name_4[DIR_EAST], "калитку");
  EXPECT_EQ(a.exits.flags[DIR_UP], "");
  EXPECT_EQ(b.exits.name_4[DIR_WEST], "");
  // Assigning a default ROOM removes the written door text.
  b = ROOM();
  EXPECT_EQ(b.exits.name_4[DIR_EAST], "");
  // An index of NUM_DIRECTIONS, one past the last direction, reads as empty.
  EXPECT_EQ(a.exits.name_4[NUM_DIRECTIONS], "");  // no such direction
}

TEST(Globals, StartValues) {
  EXPECT_EQ(max_uid_mobs, 1);
  EXPECT_EQ(max_uid_objs, 1);
  EXPECT_EQ(ar, 0);
  EXPECT_EQ(ob, 0);
  EXPECT_EQ(mo, 0);
  EXPECT_EQ(::area, 0);
  EXPECT_EQ(::room, 0);
  EXPECT_EQ(time_area_null.hour, 0);
  EXPECT_EQ(time_area_null.year1000, 1);
  EXPECT_EQ(world.port, 4023);
  // Every player slot starts with socket 0 and sost "normal".
  for (int s = 0; s < MAX_PLAYERS; ++s) {
    EXPECT_EQ(players[s].socket, 0);
    EXPECT_EQ(players[s].sost, "normal");
  }
}

// Every global the world keeps, dirtied, comes back to its start value.
TEST(Globals, ResetWorldGivesEveryStartValueBack) {
  // A connected Unix socket pair gives slot 2 a real descriptor, so SendString queues output and
  // OutputPending can show that ResetWorld drops it.
  int pair[2];
  ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, pair), 0);
  ::area = ::room = ar = ro = mo = sc = ob = 5;
  // Every counter gets a non-zero value, so a 0 or 1 afterwards shows that ResetWorld set it.
  max_kol_players = 9;
  max_uid_mobs = max_uid_objs = 40;
  kol_races = kol_races_mob = kol_naps = 3;
  world.port = 1;
  world.sec_count = 7;
  world.string_times.days.Write(0) = "день";
  players[2].socket = pair[0];
  players[2].status = STATUS_PLAYING;
  players[2].name_1 = "Олег";
  SendString(2, "в очереди", true);
  ASSERT_TRUE(OutputPending(2));
  // Each table and its number index get one entry, so the empty checks below show the tables are
  // cleared and not only their counters.
  mobs[1].uid = 1;
  number_mobs[0] = 1;
  areas[1].number = 1;
  number_areas[0] = 1;
  objs[1].uid = 1;
  number_objs[0] = 1;
  races[0].name = "человек";
  races_mob[0].name = "зверь";
  naps[1].number = 1;
  number_naps[0] = 1;
  // time_area_null is a global too; its hour and year1000 are checked below against the start
  // values 0 and 1.
  time_area_null.hour = 12;

  ResetWorld();

  for (int v :
       {::area, ::room, ar, ro, mo, sc, ob, max_kol_players, kol_races, kol_races_mob, kol_naps})
    EXPECT_EQ(v, 0);
  // The uid counters go back to 1, not 0, matching StartValues.
  EXPECT_EQ(max_uid_mobs, 1);
  EXPECT_EQ(max_uid_objs, 1);
  EXPECT_EQ(world.port, 4023);
  EXPECT_EQ(world.sec_count, 0);
  EXPECT_TRUE(world.string_times.days.empty());
  EXPECT_EQ(players[2].socket, 0);
  EXPECT_EQ(players[2].name_1, "");
  EXPECT_FALSE(OutputPending(2));
  EXPECT_TRUE(mobs.empty() && number_mobs.empty() && areas.empty() && number_areas.empty());
  EXPECT_TRUE(objs.empty() && number_objs.empty() && races.empty() && races_mob.empty());
  EXPECT_TRUE(naps.empty() && number_naps.empty());
  EXPECT_EQ(time_area_null.hour, 0);
  EXPECT_EQ(time_area_null.year1000, 1);
  // The test owns both ends and closes them itself, since players[2].socket reads 0 after the
  // reset.
  close(pair[0]);
  close(pair[1]);
}

// Sets every field the reset tests check to a value other than its default, so a field that a
// reset keeps can be told apart from one it clears.
Player Dressed() {
  Player p;
  p.socket = 7;
  p.status = 3;
  p.step = 2;
  p.codepage = 2;
  p.color = 1;
  p.input = "abc";
  p.pass = "$y$hash";
  p.name_1 = "Иван";
  p.name_2 = "Ивана";
  p.reg = 1;
  p.admin = 5;
  p.area = 3;
  p.room = 12;
  p.go = 1;
  p.where_sit = 44;
  p.sost = "sleep";
  p.last_command = "см";
  p.fight_count = 2;
  p.fight_wait = 1;
  p.fight_done = true;
  p.kol_desk = 3;
  p.gold = 9;
  p.serebro = 8;
  p.sila = 14;
  p.hp = 33;
  // Two objects are written at indices 0 and 1 and kol_objs is set to 2 by hand.
  p.inventar.objs.Write(0) = 10;
  p.inventar.objs.Write(1) = 11;
  p.inventar.kol_objs = 2;
  p.inventar.ves = 40;
  p.inventar.vmest = 20;
  p.snaryajenie.golova = 15;
  p.snaryajenie.ves_snar = 5;
  return p;
}

// Nothing of the character is left for the slot's next one: only the
// connection stays.
TEST(PlayerReset, ResetPlayerKeepsOnlyTheConnection) {
  Player p = Dressed();
  // ResetPlayer keeps socket, status, step, codepage and input and clears everything else, color
  // and pass included.
  p.ResetPlayer();
  EXPECT_EQ(p.socket, 7);
  EXPECT_EQ(p.status, 3);
  EXPECT_EQ(p.step, 2);
  EXPECT_EQ(p.codepage, 2);
  EXPECT_EQ(p.input, "abc");
  EXPECT_EQ(p.color, 0);
  EXPECT_EQ(p.pass, "");
  EXPECT_EQ(p.name_1, "");
  EXPECT_EQ(p.name_2, "");
  EXPECT_EQ(p.gold, 0);
  EXPECT_EQ(p.serebro, 0);
  EXPECT_EQ(p.sila, 0);
  EXPECT_EQ(p.hp, 0);
  EXPECT_EQ(p.reg, 0);
  EXPECT_EQ(p.admin, 0);
  EXPECT_EQ(p.area, 0);
  EXPECT_EQ(p.room, 0);
  EXPECT_EQ(p.go, 0);
  EXPECT_EQ(p.where_sit, 0);
  EXPECT_EQ(p.sost, "normal");
  EXPECT_EQ(p.last_command, "");
  EXPECT_EQ(p.fight_count, 0);
  EXPECT_EQ(p.fight_wait, 0);
  EXPECT_FALSE(p.fight_done);
  EXPECT_EQ(p.kol_desk, 0);
  EXPECT_EQ(p.inventar.kol_objs, 0);
  EXPECT_EQ(p.inventar.ves, 0);
  EXPECT_EQ(p.inventar.vmest, 0);
  EXPECT_TRUE(p.inventar.objs.empty());
  EXPECT_EQ(p.snaryajenie.golova, 0);
  EXPECT_EQ(p.snaryajenie.ves_snar, 0);
}

TEST(PlayerReset, ResetStats) {
  Player p = Dressed();
  p.zashita = 4;
  p.zashita_n = 9;  // a worn helmet's bonus of 5
  p.hpmax = 100;
  p.hpmax_n = 120;
  p.pamyat = 6;
  p.eatmax = 50;
  p.drinkmax = 60;
  p.pyanka_n = 7;
  p.ves = 70;
  p.size = 80;
  p.opit = 3;
  p.mana = 11;
  p.mv = 12;
  p.level = 4;
  // ResetStats(false) copies each base stat into its _n field: zashita_n goes from 9 to zashita 4,
  // hpmax_n from 120 to hpmax 100, and sila_n becomes the 14 set in Dressed. It fills eat and
  // drink from eatmax and drinkmax and sets pyanka_n and fight_wait to 0. hp, mana, mv, admin,
  // worn items and inventory are kept.
  p.ResetStats(false);
  EXPECT_EQ(p.zashita_n, 4);
  EXPECT_EQ(p.hpmax_n, 100);
  EXPECT_EQ(p.pamyat_n, 6);
  EXPECT_EQ(p.level_n, 4);
  EXPECT_EQ(p.sila_n, 14);
  EXPECT_EQ(p.eat, 50);
  EXPECT_EQ(p.drink, 60);
  EXPECT_EQ(p.pyanka_n, 0);
  EXPECT_EQ(p.ves_n, 70);
  EXPECT_EQ(p.size_n, 80);
  EXPECT_EQ(p.fight_wait, 0);
  // opit becomes 1000 whatever its earlier value, here 3.
  EXPECT_EQ(p.opit, 1000);
  EXPECT_EQ(p.hp, 33);
  EXPECT_EQ(p.mana, 11);
  EXPECT_EQ(p.mv, 12);
  EXPECT_EQ(p.admin, 5);
  EXPECT_EQ(p.snaryajenie.golova, 15);  // still worn
  EXPECT_EQ(p.inventar.kol_objs, 2);
  // With true, ResetStats also empties the worn slots and the inventory count.
  p.ResetStats(true);
  EXPECT_EQ(p.snaryajenie.golova, 0);
  EXPECT_EQ(p.inventar.kol_objs, 0);
}

TEST(Resets, InventarAndArea) {
  INVENTAR inv;
  for (int i = 0; i < 3; ++i) ListAppend(inv.objs, inv.kol_objs, i + 5);
  // Reset zeroes kol_objs but keeps the storage, so objs.size() stays 3 and the next ListAppend
  // writes over index 0.
  inv.Reset();
  EXPECT_EQ(inv.objs.size(), 3u);
  EXPECT_EQ(inv.kol_objs, 0);
  ListAppend(inv.objs, inv.kol_objs, 42);
  EXPECT_EQ(inv.objs[0], 42);

  AREA a;
  for (int r = 1; r <= 5; ++r) {
    // rooms is indexed by room number and number_rooms lists those numbers, with kol_rooms
    // counting them.
    a.rooms[r].number = r;
    ListAppend(a.number_rooms, a.kol_rooms, r);
  }
  a.kol_mobs = 2;
  a.kol_objs = 3;
  a.number = 9;
  a.name = "Лес";
  a.where = "x";
  a.x = 1;
  a.hour_plus = -3;
  a.svetaet = 6;
  a.repop_timer = 4;
  a.time_area.hour = 7;
  // ResetArea zeroes the counts, number and x and restores the default name and where texts. It
  // keeps the rooms storage (5 entries), hour_plus, svetaet, repop_timer and time_area.
  a.ResetArea();
  EXPECT_EQ(a.rooms.size(), 5u);
  EXPECT_EQ(a.kol_rooms, 0);
  EXPECT_EQ(a.kol_mobs, 0);
  EXPECT_EQ(a.kol_objs, 0);
  EXPECT_EQ(a.number, 0);
  EXPECT_EQ(a.x, 0);
  EXPECT_EQ(a.name, "Божественный храм");
  EXPECT_EQ(a.where, "Ты в счастливом краю цветов и магнолий");
  EXPECT_EQ(a.hour_plus, -3);
  EXPECT_EQ(a.svetaet, 6);
  EXPECT_EQ(a.repop_timer, 4);
  EXPECT_EQ(a.time_area.hour, 7);
}

TEST(WearSlots, NamesAndFields) {
  // The names are given in slot order: WearSlotName maps a number to its name, WearSlotByName maps
  // a name back, and SnarSlot points at that slot's field.
  const char* names[NUM_WEAR_SLOTS] = {
      "osveshenie", "sheya",         "plechi",         "grud",   "telo",   "palci_lev",
      "palci_prav", "lev_zapyastie", "prav_zapyastie", "bedra",  "nogi",   "stupni",
      "orug_p",     "orug_l",        "ruki",           "letaet", "golova", "ushi"};
  SNARYAJENIE snar;
  for (int s = 0; s < NUM_WEAR_SLOTS; ++s) {
    EXPECT_STREQ(WearSlotName(s), names[s]);
    EXPECT_EQ(WearSlotByName(names[s]), s);
    *SnarSlot(snar, s) = 100 + s;
  }
  // The slot numbers follow the field order.
  const int* first = &snar.osveshenie;
  for (int s = 0; s < NUM_WEAR_SLOTS; ++s) EXPECT_EQ(first[s], 100 + s);
  // Numbers outside 0 to 17 give a null pointer, a value of 0 and an empty name, and ves_snar is a
  // field but no slot name, so it maps to -1.
  EXPECT_EQ(SnarSlot(snar, -1), nullptr);
  EXPECT_EQ(SnarSlot(snar, 18), nullptr);
  EXPECT_EQ(SnarSlotValue(snar, 18), 0);
  EXPECT_STREQ(WearSlotName(18), "");
  EXPECT_EQ(WearSlotByName("ves_snar"), -1);
  // Reset clears every worn slot.
  snar.Reset();
  for (int s = 0; s < NUM_WEAR_SLOTS; ++s) EXPECT_EQ(SnarSlotValue(snar, s), 0);
}

TEST(Clock, FakeClock) {
  // The fake clock makes NowSeconds and MonotonicMillis return exactly the two values given, here
  // 1000 and 5000.
  SetFakeClock(1000, 5000);
  EXPECT_EQ(NowSeconds(), 1000);
  EXPECT_EQ(MonotonicMillis(), 5000);
  ClearFakeClock();
  // Once cleared, NowSeconds reads the real time, which is only checked to be above 1000000000.
  EXPECT_GT(NowSeconds(), 1000000000);
}

TEST(RandomNumbers, FollowsRandAndGuardsN) {
  SeedRandom(77);
  const int a = Random(1000), b = Random(1000);
  std::srand(77);
  // After the same seed, each Random(1000) equals the next rand() % 1000, in order.
  EXPECT_EQ(a, std::rand() % 1000);
  EXPECT_EQ(b, std::rand() % 1000);
  // n of 0 or below gives 0, and n = 1 gives 0 because any value modulo 1 is 0.
  EXPECT_EQ(Random(0), 0);
  EXPECT_EQ(Random(-5), 0);
  EXPECT_EQ(Random(1), 0);
}

}  // namespace
