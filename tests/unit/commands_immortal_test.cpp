// The immortals' commands: the shutdown counter, teleports, lists, creation,
// repopulation, reset, levels and the kill on the spot.
#include <gtest/gtest.h>

#include <string>

#include "commands/immortal.h"
#include "foundation/lists.h"
#include "foundation/obj.h"
#include "foundation/player.h"
#include "foundation/world.h"
#include "mechanics/combat.h"
#include "support/count.h"
#include "support/work_dir.h"
#include "support/world_builder.h"

namespace {

// One reboot line and the counter value it must leave behind.
struct RebootCase {
  const char* line;
  int reboot;
};

TEST(CommandsImmortal, RebootSetsTheCounter) {
  // "now", 0 and a word that is no number save the calendar: do it in a
  // directory of its own.
  test_support::WorkDir work;
  ASSERT_TRUE(work.Enter("velmora_reboot", {}));

  // "no" gives -1. A number is taken as written, negatives included, and one beyond int clamps to
  // 2147483647. "now", 0, a non-number and the upper-case "NO" all give 0, so "no" is matched with
  // its case.
  const RebootCase cases[] = {
      {"reboot no", -1}, {"reboot 3", 3}, {"reboot -2", -2},  {"reboot 99999999999", 2147483647},
      {"reboot now", 0}, {"reboot 0", 0}, {"reboot soon", 0}, {"reboot NO", 0},
  };
  for (const RebootCase& c : cases) {
    // A sentinel reset before each case, so a line that left the counter untouched would show 7
    // instead of passing by chance.
    world.reboot = 7;
    CommandLine cmd;
    cmd.line = c.line;
    CommandReboot(cmd);
    EXPECT_EQ(world.reboot, c.reboot) << c.line;
  }
  // world is a global that later tests share, so it is left at the value "reboot no" produces.
  world.reboot = -1;
}

// --- The court: an immortal among mortals in two areas ------------------------

using test_support::Has;
using test_support::WorldBuilder;
using test_views::Colored;

const int kTemple = 1;  // loaded first
// Creation counts the things of this area before those of the temple.
const int kForest = 2;  // the immortal's own area
const int kStone = 21;
const int kBone = 0;  // a header number that reads 0 makes nothing
const int kBoar = 22;
const int kCactus = 11;
const int kCarp = 12;
const int kChair = 23;
const int kRing = 24;  // +5 strength, +100 food limit

// Two areas and a human race homed at the temple altar. Олег (admin 1 unless told otherwise) and
// Анна stand on the forest glade with the boar, and Борис stands at the temple altar.
struct Court {
  WorldBuilder w;
  // The uid of the boar placed on the glade, which the kill and the mortal tests use.
  int boar = 0;

  // Passing 0 or a negative admin builds the same world with Олег as a mortal.
  explicit Court(int admin = 1) {
    w.Area(kTemple).name = "Храм";
    w.Area(kForest).name = "Лес";
    w.Room(kTemple, 1, "Алтарь");
    w.Room(kForest, 1, "Поляна");
    w.Room(kForest, 2, "Чаща");
    w.ObjTemplate(kTemple, kCactus, "Кактус/Кактуса/Кактусу/Кактус/Кактусом/Кактусе");
    w.MobTemplate(kTemple, kCarp, "Карп/Карпа/Карпу/Карпа/Карпом/Карпе");
    w.ObjTemplate(kForest, kStone, "Камень/Камня/Камню/Камень/Камнем/Камне");
    w.ObjTemplate(kForest, kBone, "Кость/Кости/Кости/Кость/Костью/Кости");
    w.MobTemplate(kForest, kBoar, "Кабан/Кабана/Кабану/Кабана/Кабаном/Кабане");
    OBJ& chair = w.ObjTemplate(kForest, kChair, "Стул/Стула/Стулу/Стул/Стулом/Стуле");
    chair.type = "mebel_sit";
    // Two seats, so one sitter leaves kol_mest_n at 1 and a reset must restore 2.
    chair.kol_mest = 2;
    OBJ& ring = w.ObjTemplate(kForest, kRing, "Перстень/Перстня/Перстню/Перстень/Перстнем/Перстне");
    ring.type = "кольцо";
    ring.what_to_snar = "palci_lev";
    ring.ves = 1;
    ring.plus.sila = 5;
    ring.plus.eatmax = 100;
    boar = w.PlaceMob(kForest, 1, kBoar);
    // A reset loads back the race's strength 7, hpmax 50, food limit 500 and home altar.
    RACE& human = races[0];
    human.name = "человек";
    human.area = kTemple;
    human.room = 1;
    human.sila = 7;
    human.hpmax = 50;
    human.eatmax = 500;
    kol_races = 1;
    Player& oleg = w.Join(0, "Олег/Олега/Олегу/Олега/Олегом/Олеге", kForest, 1);
    oleg.admin = admin;
    oleg.rasa = "человек";
    oleg.sila = oleg.sila_n = 10;
    oleg.eatmax = 500;
    // Level 3 is the value that a refused level command must leave in place.
    oleg.level = oleg.level_n = 3;
    w.Join(1, "Анна/Анны/Анне/Анну/Анной/Анне", kForest, 1).rasa = "человек";
    w.Join(2, "Борис/Бориса/Борису/Бориса/Борисом/Борисе", kTemple, 1);
  }

  Player& Oleg() { return players[0]; }
  ROOM& Glade() { return areas[kForest].rooms[1]; }
};

// The name and kind of the newest entry of the glade: a mob's name, else an object's.
std::string Newest(Court& c, int mobs_before, int objs_before) {
  ROOM& r = c.Glade();
  if (r.kol_mobs > mobs_before) return "mob " + MobOrEmpty(r.mobs[r.kol_mobs - 1]).name_1;
  if (r.kol_objs > objs_before) return "obj " + ObjOrEmpty(r.objs[r.kol_objs - 1]).name_1;
  return "none";
}

TEST(CommandsImmortal, CreationCountsTheOwnAreaFirstThenTheOthers) {
  // Matching runs through Олег's own area first, objects before mobs, then the temple the same
  // way. For "к" that gives Камень 1, Кость 2 (which makes nothing), Кабан 3, Кактус 4 and Карп 5,
  // and nothing at 6 or at 0.
  const struct {
    const char* line;
    const char* made;
  } cases[] = {
      {"создать к", "obj Камень"},
      {"создать 2.ка", "mob Кабан"},  // one object matches, the
                                      // second match is the mob
      {"созд 3.к", "mob Кабан"},      // the bone counts but makes nothing at 2.
      {"создать 4.к", "obj Кактус"},
      {"создать 5.к", "mob Карп"},
      {"создать 6.к", "none"},
      {"создать 0.к", "none"},
      {"создать кость", "none"},
      {"создать дуб", "none"},
  };
  for (const auto& c : cases) {
    Court court;
    court.Oleg().sost = "sleep";  // no gate: asleep works too
    court.w.ReadAll();
    const int mobs_before = court.Glade().kol_mobs;
    const int objs_before = court.Glade().kol_objs;
    court.w.Type(0, c.line);
    EXPECT_EQ(Newest(court, mobs_before, objs_before), c.made) << c.line;
    const std::string answer =
        std::string(c.made) == "none" ? "Такой вещи в мире не существует.\r\n" : "";
    EXPECT_EQ(court.w.Read(0), answer + "\r\n>\r\n") << c.line;
    EXPECT_EQ(court.w.Read(1), "") << c.line;
    const ROOM& r = court.Glade();
    // A created thing is placed in the creator's room, forest room 1.
    if (r.kol_mobs > mobs_before) {
      EXPECT_EQ(MobOrEmpty(r.mobs[r.kol_mobs - 1]).area, kForest);
      EXPECT_EQ(MobOrEmpty(r.mobs[r.kol_mobs - 1]).room, 1);
    }
    if (r.kol_objs > objs_before) {
      EXPECT_EQ(ObjOrEmpty(r.objs[r.kol_objs - 1]).area, kForest);
      EXPECT_EQ(ObjOrEmpty(r.objs[r.kol_objs - 1]).room, 1);
    }
  }
}

TEST(CommandsImmortal, OnlyAPositiveAdminIsImmortal) {
  // TestImmortal admits only an admin above 0, so the negative values count as mortal like 0.
  const struct {
    int admin;
    bool immortal;
  } cases[] = {{-5, false}, {-1, false}, {0, false}, {1, true}, {9, true}};
  for (const auto& c : cases) {
    Player p;
    p.admin = c.admin;
    EXPECT_EQ(TestImmortal(p), c.immortal) << c.admin;
  }
}

// The prayers, the who list and the dark-grey name of the room view follow
// the same test: a negative admin is a mortal there too.
TEST(CommandsImmortal, ANegativeAdminIsAMortalEverywhere) {
  for (int admin : {-1, 1}) {
    Court court(admin);
    // Both players are registered in each run, so only the admin value differs between the two
    // runs.
    players[0].reg = players[1].reg = 1;
    court.w.ReadAll();
    court.w.Type(1, "мол помогите");
    const bool heard = Has(court.w.Read(0), "говорит богам");
    court.w.Type(1, "см");
    const bool grey = Has(court.w.Read(1), Colored("{DОлег"));
    court.w.Type(1, "кто");
    const std::string who = court.w.Read(1);
    // If the "Бессмертные" heading is missing, find returns npos and the comparison is false. Олег
    // therefore counts as listed among immortals only when his name follows that heading.
    const bool listed_immortal = who.find("Олег") > who.find("Бессмертные");
    EXPECT_EQ(heard, admin > 0) << admin;
    EXPECT_EQ(grey, admin > 0) << admin;
    EXPECT_EQ(listed_immortal, admin > 0) << admin;
  }
}

TEST(CommandsImmortal, AMortalOrANegativeAdminGetsChegoAndTheWorldStays) {
  const char* lines[] = {"ар 1",           "лок 2", "ар",    "инфо", "reboot no",
                         "создать камень", "repop", "сброс", "ур 3", "уничтожить кабан"};
  for (int admin : {0, -1}) {
    for (const char* line : lines) {
      Court court(admin);
      MOB& boar = mobs[court.boar];
      // The boar is cut loose from the glade and the glade emptied, so a repop that slipped
      // through would bring it back and change the mob count.
      boar.area = boar.room = 0;  // missing: a repop would bring it back
      court.Glade().kol_mobs = 0;
      world.reboot = 5;
      court.w.ReadAll();
      // Sentinels: a line that got past the refusal would move uid counters, the reboot counter,
      // or Олег's place, level or strength.
      const int next_mob = max_uid_mobs;
      const int next_obj = max_uid_objs;
      court.w.Type(0, line);
      EXPECT_EQ(court.w.Read(0), "Чего?\r\n\r\n>\r\n") << admin << " " << line;
      EXPECT_EQ(court.w.Read(1), "") << line;
      const Player& p = court.Oleg();
      EXPECT_EQ(p.area, kForest) << line;
      EXPECT_EQ(p.room, 1) << line;
      EXPECT_EQ(p.level, 3) << line;
      EXPECT_EQ(p.sila_n, 10) << line;
      EXPECT_EQ(world.reboot, 5) << line;
      EXPECT_EQ(max_uid_mobs, next_mob) << line;
      EXPECT_EQ(max_uid_objs, next_obj) << line;
      EXPECT_EQ(court.Glade().kol_mobs, 0) << line;
      EXPECT_EQ(court.Glade().kol_objs, 0) << line;
    }
  }
  world.reboot = -1;
}

TEST(CommandsImmortal, TeleportsShowThePlaceAndCreateNoEntry) {
  Court court;
  court.w.ReadAll();
  court.w.Type(0, "ар 1");
  EXPECT_EQ(court.Oleg().area, kTemple);
  EXPECT_EQ(court.Oleg().room, 1);
  EXPECT_NE(court.w.Read(0).find("Алтарь"), std::string::npos);
  court.w.Type(0, "ар с");  // no number: area 0, and no move north
  EXPECT_EQ(court.Oleg().area, 0);
  court.w.Type(0, "ар 2");
  // Only the first word is lower-cased, so "ЛОК 2" still reaches the room teleport.
  court.w.Type(0, "ЛОК 2");
  EXPECT_EQ(court.Oleg().area, kForest);
  EXPECT_EQ(court.Oleg().room, 2);
  EXPECT_NE(court.w.Read(0).find("Чаща"), std::string::npos);
  EXPECT_EQ(court.w.Read(1), "");  // nobody else is told

  // Teleports to room 42 and to area 2147483647 (an overlong number clamped) must add no entry to
  // either container. Creation in the next test does add one.
  const size_t known_areas = areas.size();
  const size_t known_rooms = areas[kForest].rooms.size();
  court.w.Type(0, "лок 42");
  EXPECT_EQ(areas[kForest].rooms.size(), known_rooms);
  court.w.Type(0, "ар 99999999999");
  EXPECT_EQ(court.Oleg().area, 2147483647);
  EXPECT_EQ(areas.size(), known_areas);
  // The view of that nonexistent area still prints this line.
  EXPECT_NE(court.w.Read(0).find("Божественная плеяда лугов"), std::string::npos);
}

TEST(CommandsImmortal, CreationInARoomNoFileMadeListsTheThingThere) {
  Court court;
  court.w.Type(0, "лок 42");
  court.w.Type(0, "создать камень");
  court.w.Type(0, "создать кабан");
  const ROOM* here = FindRoom(kForest, 42);
  ASSERT_NE(here, nullptr);
  ASSERT_EQ(here->kol_objs, 1);
  EXPECT_EQ(ObjOrEmpty(here->objs[0]).name_1, "Камень");
  ASSERT_EQ(here->kol_mobs, 1);
  EXPECT_EQ(MobOrEmpty(here->mobs[0]).name_1, "Кабан");
  EXPECT_EQ(MobOrEmpty(here->mobs[0]).room, 42);
}

TEST(CommandsImmortal, TheAreaListAndTheWorldCount) {
  Court court;
  ar = 2;
  areas[kTemple].kol_rooms = 2;  // rooms read plus one
  areas[kForest].kol_rooms = 3;
  court.w.ReadAll();
  // The list shows each count minus one: 2 - 1 = 1 room for the temple and 3 - 1 = 2 for the
  // forest.
  court.w.Type(0, "ар");
  EXPECT_EQ(court.w.Read(0), Colored("Подключенные арии:\r\n"
                                     "   1 - {WХрам{w\r\n"
                                     "      Комнат: 1\r\n"
                                     "   2 - {WЛес{w\r\n"
                                     "      Комнат: 2\r\n"
                                     "\r\n>\r\n"));
  // The world count prints the uid counters as set here, not the one boar actually placed.
  max_uid_mobs = 4;
  max_uid_objs = 9;
  court.w.Type(0, "инфо");
  EXPECT_EQ(court.w.Read(0), Colored("В мире всего:\r\n"
                                     "     Мобов: {W4{w\r\n"
                                     "     Вещей: {W9{w\r\n"
                                     "     Арий: {W2{w\r\n"
                                     "\r\n>\r\n"));
  court.w.Type(0, "Инфо");  // a whole word typed with a capital
  // A line with no space keeps its case until the row that lower-cases the whole line. That row
  // comes after the immortal rows, so "Инфо" matches nothing.
  EXPECT_EQ(court.w.Read(0), "Чего?\r\n\r\n>\r\n");
}

// Wearing the ring, the line typed, then the ring off: the current values are
// the base ones again.
TEST(CommandsImmortal, WornBonusesSurviveLevelAndReset) {
  for (const char* line : {"ур 1", "сброс"}) {
    Court court;
    Player& p = court.Oleg();
    court.w.GiveObj(0, kForest, kRing);
    // Wearing the ring raises sila_n by its +5, from 10 to 15.
    court.w.Type(0, "од перстень");
    ASSERT_EQ(p.sila_n, 15) << line;
    court.w.Type(0, line);
    // After "сброс" the race's strength 7 gives 12, and its food limit 500 plus the ring's 100
    // gives 600. After "ур 1" the base 10 gives 15.
    EXPECT_EQ(p.sila_n, p.sila + 5) << line;
    EXPECT_EQ(p.eatmax, 600) << line;
    court.w.Type(0, "сн перстень");
    // Once the ring is off, every current value must equal its base and the food limit returns to
    // 500.
    const int kBase[][2] = {
        {p.hpmax_n, p.hpmax},         {p.manamax_n, p.manamax},   {p.mvmax_n, p.mvmax},
        {p.zashita_n, p.zashita},     {p.mudrost_n, p.mudrost},   {p.ataka_n, p.ataka},
        {p.intellect_n, p.intellect}, {p.sila_n, p.sila},         {p.level_n, p.level},
        {p.lovkost_n, p.lovkost},     {p.obayanie_n, p.obayanie}, {p.pamyat_n, p.pamyat},
    };
    for (const auto& pair : kBase) EXPECT_EQ(pair[0], pair[1]) << line;
    EXPECT_EQ(p.eatmax, 500) << line;
  }
}

TEST(CommandsImmortal, LevelCountsAreBounded) {
  // Levels clamp to the range 0..1000, an overlong number included, and a non-number gives 0.
  const struct {
    const char* line;
    int level;
  } cases[] = {
      {"ур 1000000", 1000}, {"уровень 99999999999", 1000}, {"ур 2", 2}, {"ур -4", 0}, {"ур x", 0},
  };
  for (const auto& c : cases) {
    Court court;
    court.Oleg().level = 0;  // mudrost 0: no random points to draw
    // A bogus current strength must come back as the base 10 once the level command rebuilds the
    // current values.
    court.Oleg().sila_n = 99;
    court.w.Type(0, c.line);
    EXPECT_EQ(court.Oleg().level, c.level) << c.line;
    EXPECT_EQ(court.Oleg().sila_n, 10) << c.line;  // the current values rebuilt
  }
}

TEST(CommandsImmortal, ResetWhileSeatedFreesTheSeatAndReloadsTheRace) {
  Court court;
  Player& p = court.Oleg();
  const int chair = court.w.PlaceObj(kForest, 1, kChair);
  const int carried = court.w.GiveObj(0, kForest, kStone);
  // Sitting takes one of the chair's two seats and records the chair in where_sit.
  court.w.Type(0, "сесть стул");
  ASSERT_EQ(p.where_sit, chair);
  ASSERT_EQ(objs[chair].kol_mest_n, 1);
  court.w.ReadAll();
  court.w.Type(0, "сброс");
  EXPECT_EQ(court.w.Read(0), "\r\n>\r\n");
  EXPECT_EQ(court.w.Read(1), "");
  EXPECT_EQ(p.where_sit, 0);
  EXPECT_EQ(objs[chair].kol_mest_n, 2);
  EXPECT_FALSE(objs[chair].sit);
  EXPECT_EQ(p.sost, "normal");
  // A reset sets the level to 0, loads the race's strength and hpmax, and sends Олег to the race's
  // home altar.
  EXPECT_EQ(p.level, 0);
  EXPECT_EQ(p.sila_n, 7);
  EXPECT_EQ(p.hpmax_n, 50);
  EXPECT_EQ(p.area, kTemple);
  EXPECT_EQ(p.room, 1);
  EXPECT_EQ(p.inventar.kol_objs, 0);  // the carried stone is let go
  // The stone has left the inventory but still exists in objs.
  EXPECT_NE(objs.find(carried), objs.end());

  // A race that no longer exists: nothing changes.
  p.rasa = "эльф";
  // With an unknown race the reset changes nothing, so level 4 stays.
  p.level = 4;
  court.w.Type(0, "сброс");
  EXPECT_EQ(p.level, 4);
}

TEST(CommandsImmortal, DestroyAMobAPlayerOrNothing) {
  Court court;
  Player& anna = players[1];
  // Анна fights the boar. The local count keeps fight_count advanced only by the fight_list
  // append.
  int types = 0;
  ListAppend(anna.fight_types, types, std::string("mob"));
  ListAppend(anna.fight_list, anna.fight_count, court.boar);
  court.w.ReadAll();
  court.w.Type(0, "уничтожить кабан");
  EXPECT_EQ(court.w.Read(0), Colored("Ты хладнокровно убиваешь {YКабана{w.\r\n"
                                     "{YКабан{w падает и... УМИРАЕТ.\r\n\r\n>\r\n\r\n>\r\n"));
  // Others see Олег's name in dark grey as an immortal's. Анна's prompt still carries the fight
  // marker because the boar remains in her list.
  EXPECT_EQ(court.w.Read(1), Colored("{W{DОлег{w{w хладнокровно убивает {YКабана{w.\r\n"
                                     "{YКабан{w падает и... УМИРАЕТ.\r\n\r\n> {R(БОЙ){w\r\n"));
  ASSERT_EQ(court.Glade().kol_objs, 1);  // one corpse, and the boar gone
  EXPECT_EQ(court.Glade().kol_mobs, 0);
  EXPECT_TRUE(MobGone(court.boar));
  // Анна's round finds it gone and drops it without a word.
  CalculateBoy(1, false);
  EXPECT_EQ(anna.fight_count, 0);
  EXPECT_EQ(court.w.Read(1), "");
  EXPECT_EQ(court.Glade().kol_objs, 1);

  // The only boar is gone, so no second one matches.
  court.w.Type(0, "уничт 2.кабан");
  EXPECT_EQ(court.w.Read(0), "Тут таких нет.\r\n\r\n>\r\n");

  court.w.Type(0, "уничтож анна");
  EXPECT_EQ(court.w.Read(0), Colored("Ты хладнокровно убиваешь {WАнны{w{w.\r\n"
                                     "{WАнна{w{w падает и... УМИРАЕТ.\r\n\r\n>\r\n"));
  EXPECT_EQ(court.w.Read(1), Colored("{W{DОлег{w{w хладнокровно убивает {W{wтебя{w.\r\n\r\n>\r\n"));
  EXPECT_EQ(anna.area, kTemple);  // home
  // Анна's corpse joins the boar's, two objects on the glade, and Борис at the temple reads of her
  // return.
  EXPECT_EQ(court.Glade().kol_objs, 2);
  EXPECT_EQ(court.w.Read(2), Colored("{WАнна{w вернулся из небытия.\r\n\r\n>\r\n"));

  court.Oleg().sost = "sleep";
  // A sleeping immortal is refused before any target is looked up.
  court.w.Type(0, "уничтожить олег");
  EXPECT_EQ(court.w.Read(0), "Ты собираешься сделать это во сне?\r\n\r\n>\r\n");
}

}  // namespace
