// Combat rounds and deaths with scripted draws: the lines of the blows, the
// outcome of the round, experience and loot, the deaths of players and mobs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mechanics/combat.h"
#include "mechanics/wear.h"
#include "support/scripted_random.h"
#include "support/world_builder.h"

namespace {

using test_support::ScriptedRandom;
using test_support::WorldBuilder;
using test_views::Colored;

const int kArea = 1;
const int kDen = 1;   // where the fight is
const int kHome = 2;  // the race's home room
const int kRat = 1;   // mob template
const int kTooth = 7;
const int kSword = 8;
const int kCheese = 9;

// Олег (slot 0) fights in the den, Анна (slot 1, as strong) looks on; Борис
// (slot 2) stands in the home room. The rat: hp 20, dexterity 10, attack and strength
// 10, defence 0, level 3. Олег: hp 100, dexterity 10, attack and strength
// 10, defence 0, level 1. A hit of either deals R - 3 (R the damage draw).
struct Den {
  WorldBuilder w;
  int rat = 0;

  explicit Den(bool rat_armed = false) {
    w.Room(kArea, kDen, "Нора");
    w.Room(kArea, kHome, "Храм");
    w.ObjTemplate(kArea, kTooth, "Зуб/Зуба/Зубу/Зуб/Зубом/Зубе");
    w.ObjTemplate(kArea, kSword, "Меч/Меча/Мечу/Меч/Мечом/Мече");
    w.ObjTemplate(kArea, kCheese, "Сыр/Сыра/Сыру/Сыр/Сыром/Сыре");
    MOB& t = w.MobTemplate(kArea, kRat, "Крыса/Крысы/Крысе/Крысу/Крысой/Крысе");
    t.hp = t.hpmax = 20;
    t.lovkost = 10;
    t.ataka = t.sila = 10;
    t.level = 3;
    t.flags = "ne_hodit, ";
    if (rat_armed) t.snaryajenie.orug_p = kTooth;
    rat = w.PlaceMob(kArea, kDen, kRat);
    Fighter(0, "Олег/Олега/Олегу/Олега/Олегом/Олеге");
    Fighter(1, "Анна/Анны/Анне/Анну/Анной/Анне");
    w.Join(2, "Борис/Бориса/Борису/Бориса/Борисом/Борисе", kArea, kHome);
    races[0].name = "человек";
    races[0].area = kArea;
    races[0].room = kHome;
    kol_races = 1;
  }

  Player& Fighter(int slot, const std::string& names) {
    Player& p = w.Join(slot, names, kArea, kDen);
    p.hp = p.hpmax_n = 100;
    p.lovkost_n = 10;
    p.ataka_n = p.sila_n = 10;
    p.level = 1;
    p.rasa = "человек";
    p.eatmax = p.drinkmax = 500;
    return p;
  }

  // The slot fights the rat from now on.
  void Fights(int slot) {
    Player& p = players[slot];
    int types = p.fight_count;
    ListAppend(p.fight_types, types, std::string("mob"));
    ListAppend(p.fight_list, p.fight_count, rat);
  }

  MOB& Rat() { return mobs[rat]; }
};

const std::string kPrompt = "\r\n>\r\n";
const std::string kFightPrompt = "\r\n> {R(БОЙ){w\r\n";

TEST(MechanicsCombat, ARoundOfBlowsWithFistsThenTheCondition) {
  Den d;
  d.Fights(0);
  d.w.ReadAll();
  {
    // Олег: 2 blows, a hit of 5 and a miss; the rat: 1 blow, a hit of 6.
    ScriptedRandom draws({1, 0, 8, 15, 0, 10, 9});
    CalculateBoy(0, true);
  }
  EXPECT_EQ(d.w.Read(0), Colored("Твой удар кулаком --- === КАЛЕЧИТ === --- {YКрысу{w.\r\n"
                                 "Твой удар кулаком промахивается по {YКрысе{w.\r\n"
                                 "Удар {YКрысы{w кулаком слегка задевает тебя.\r\n"
                                 "{YКрыса {Gимеет довольно много ран{w.\r\n" +
                                 kFightPrompt));
  EXPECT_EQ(d.w.Read(1), Colored("Удар {WОлега{w{w кулаком --- === КАЛЕЧИТ === --- {YКрысу{w.\r\n"
                                 "Удар {WОлега{w{w кулаком промахивается по {YКрысе{w.\r\n"
                                 "Удар {YКрысы{w кулаком слегка задевает {WОлега{w{w.\r\n" +
                                 kPrompt));
  EXPECT_EQ(d.w.Read(2), "");
  EXPECT_EQ(d.Rat().hp, 15);
  EXPECT_EQ(players[0].hp, 94);
  EXPECT_EQ(players[0].fight_wait, kFightWait);
  EXPECT_TRUE(players[0].fight_done);
}

TEST(MechanicsCombat, WeaponsNameTheBlowAndMissesNameTheTarget) {
  Den d(true);
  players[0].snaryajenie.orug_p = CreateObj(kArea, kSword);
  d.Fights(0);
  d.w.ReadAll();
  {
    // Олег: 1 blow, a hit of 1 (the least, R = 0 gives -3); the rat: 1 miss.
    ScriptedRandom draws({0, 9, 0, 0, 0});
    CalculateBoy(0, false);
  }
  EXPECT_EQ(d.w.Read(0), Colored("Твой удар Мечом слегка задевает {YКрысу{w.\r\n"
                                 "Удар {YКрысы{w Зубом промахивается по тебе.\r\n"
                                 "{YКрыса {Bимеет несколько маленьких ран и царапин{w.\r\n"));
  EXPECT_EQ(d.w.Read(1), Colored("Удар {WОлега{w{w Мечом слегка задевает {YКрысу{w.\r\n"
                                 "Удар {YКрысы{w Зубом промахивается по {WОлегу{w{w.\r\n" +
                                 kPrompt));
  EXPECT_EQ(d.Rat().hp, 19);
}

TEST(MechanicsCombat, EveryHitTakesAtLeastOnePoint) {
  Den d;
  d.Rat().zashita = 1000;
  players[0].zashita_n = 1000;
  d.Fights(0);
  {
    ScriptedRandom draws({0, 0, 9, 0, 19, 9});
    CalculateBoy(0, false);
  }
  EXPECT_EQ(d.Rat().hp, 19);
  EXPECT_EQ(players[0].hp, 99);
}

TEST(MechanicsCombat, DexteritiesOfZeroStillRollOnceABlow) {
  Den d;
  d.Rat().lovkost = 0;
  players[0].lovkost_n = 0;
  struct Roll {
    int raw;
    bool player_hits;
    bool mob_hits;
  };
  for (Roll r : {Roll{0, true, false}, Roll{1, false, true}, Roll{4, true, false}}) {
    {
      ScriptedRandom draws({r.raw});
      EXPECT_EQ(popal_player_mob(0, d.rat), r.player_hits) << r.raw;
    }
    ScriptedRandom draws({r.raw});
    EXPECT_EQ(popal_mob_player(0, d.rat), r.mob_hits) << r.raw;
  }
  players[0].lovkost_n = -3;  // a negative sum is rolled the same way
  ScriptedRandom draws({0});
  EXPECT_TRUE(popal_player_mob(0, d.rat));
}

TEST(MechanicsCombat, AMobBelowOneHitPointStillStrikesThenDies) {
  Den d;
  d.Rat().hp = 3;
  d.Rat().gold = 2;
  d.Rat().serebro = 50;
  players[0].opit = 1000;  // the gain leaves no level due
  d.Fights(0);
  d.w.ReadAll();
  {
    // Олег: 1 hit of 5; the rat, at -2, still strikes twice (1 and 2);
    // then the gain (R 0) and the gods' bonus (R' 0).
    ScriptedRandom draws({0, 0, 8, 1, 19, 4, 19, 5, 0, 0});
    CalculateBoy(0, true);
  }
  EXPECT_EQ(d.w.Read(0), Colored("Твой удар кулаком --- === КАЛЕЧИТ === --- {YКрысу{w.\r\n"
                                 "Удар {YКрысы{w кулаком слабо касается тебя.\r\n"
                                 "Удар {YКрысы{w кулаком слегка царапает тебя.\r\n"
                                 "Ты получаешь 210 опыта.\r\n"
                                 "В награду от богов ты получаешь 70 опыта.\r\n"
                                 "Ты берешь {Y2{w золота {D50{w серебра.\r\n"
                                 "{YКрыса{w падает и... УМИРАЕТ.\r\n" +
                                 kFightPrompt + kPrompt));
  EXPECT_EQ(players[0].gold, 2);
  EXPECT_EQ(players[0].serebro, 50);
  EXPECT_EQ(players[0].hp, 97);
  EXPECT_EQ(players[0].opit, 720);
  EXPECT_EQ(players[0].fight_count, 0);
  EXPECT_EQ(players[0].fight_wait, 0);
  // The corpse lies in the den, the rat is nowhere.
  const ROOM& den = RoomOrEmpty(kArea, kDen);
  EXPECT_EQ(den.kol_mobs, 0);
  ASSERT_EQ(den.kol_objs, 1);
  EXPECT_EQ(ObjOrEmpty(den.objs[0]).name_1, "Труп {YКрысы{w");
  EXPECT_EQ(d.Rat().area, 0);
  EXPECT_TRUE(MobGone(d.rat));
  // Анна reads the blows, the death with her prompt, then the round's prompt.
  const std::string anna = d.w.Read(1);
  EXPECT_NE(anna.find(Colored("{YКрыса{w падает и... УМИРАЕТ.\r\n" + kPrompt + kPrompt)),
            std::string::npos)
      << anna;
}

// The experience lines of a round in which one side dies at the first blow.
struct ExperienceCase {
  const char* what;
  int level;
  int mob_level;
  bool player_wins;
  std::vector<int> death_draws;
  std::string lines;  // the lines about experience and money, in order
  int opit_change;
};

TEST(MechanicsCombat, ExperienceOfAKillAndLossOfADeath) {
  const std::vector<ExperienceCase> cases = {
      {"level 4 against 10",
       4,
       10,
       true,
       {3, 7},
       "Ты получаешь 333 опыта.\r\nВ награду от богов ты получаешь 117 опыта.\r\n"
       "Ты берешь {Y0{w золота {D0{w серебра.\r\n",
       -450},
      {"level 10 against 5", 10, 5, true, {}, "Ты берешь {Y0{w золота {D0{w серебра.\r\n", 0},
      {"level 10 against 6",
       10,
       6,
       true,
       {9},
       "Ты получаешь 39 опыта.\r\nТы берешь {Y0{w золота {D0{w серебра.\r\n",
       -39},
      {"killed at equal levels, R 0", 3, 3, false, {0}, "Ты теряешь 340 очков опыта.\r\n", 340},
      {"killed at equal levels, R 9", 3, 3, false, {9}, "Ты теряешь 336 очков опыта.\r\n", 336},
      {"killed 28 levels below, R 0", 2, 30, false, {0}, "Ты теряешь 4 очков опыта.\r\n", 4},
      {"killed 28 levels below, R 9", 2, 30, false, {9}, "Ты теряешь 0 очков опыта.\r\n", 0},
      {"killed 29 levels below", 1, 30, false, {0}, "", 0},
  };
  for (const ExperienceCase& c : cases) {
    Den d;
    players[0].level = c.level;
    players[0].opit = 1000;  // no gain of the table makes a level due
    d.Rat().level = c.mob_level;
    if (c.player_wins) d.Rat().hp = 1;
    if (!c.player_wins) players[0].hp = 1;
    d.Fights(0);
    d.w.ReadAll();
    // One blow each: Олег's hits when he wins and misses else; the rat's
    // misses when he wins and hits else.
    std::vector<int> script =
        c.player_wins ? std::vector<int>{0, 0, 0, 0, 0} : std::vector<int>{0, 19, 0, 19, 0};
    for (int raw : c.death_draws) script.push_back(raw);
    {
      ScriptedRandom draws(script);
      CalculateBoy(0, false);
    }
    std::string got;
    const std::string all = d.w.Read(0);
    for (std::size_t from = 0; from < all.size();) {
      const std::size_t end = all.find("\r\n", from);
      if (end == std::string::npos) break;
      const std::string line = all.substr(from, end - from + 2);
      if (line.find("опыт") != std::string::npos || line.find("берешь") != std::string::npos)
        got += line;
      from = end + 2;
    }
    EXPECT_EQ(got, Colored(c.lines)) << c.what;
    EXPECT_EQ(players[0].opit, 1000 + c.opit_change) << c.what;
  }
}

TEST(MechanicsCombat, APlayersDeathLeavesHisCorpseAndWakesHimAtHome) {
  Den d;
  Player& oleg = players[0];
  oleg.hp = 2;
  oleg.mana = oleg.mv = 40;
  oleg.eat = oleg.drink = 3;
  oleg.pyanka_n = 70;
  oleg.ves_n = 70;
  oleg.size_n = 50;
  d.w.GiveObj(0, kArea, kCheese);
  d.Fights(0);
  AddFlagMob(d.rat, "ne_hodit");  // the attack's copy
  d.w.ReadAll();
  {
    // Олег misses once; the rat hits once for 4; his loss draws R 5.
    ScriptedRandom draws({0, 19, 0, 19, 7, 5});
    CalculateBoy(0, true);
  }
  EXPECT_EQ(d.w.Read(0), Colored("Твой удар кулаком промахивается по {YКрысе{w.\r\n"
                                 "Удар {YКрысы{w кулаком царапает тебя.\r\n"
                                 "Ты {Rубит{w.\r\n"
                                 "Ты теряешь 314 очков опыта.\r\n" +
                                 kPrompt + kPrompt));
  EXPECT_EQ(d.w.Read(1), Colored("Удар {WОлега{w{w кулаком промахивается по {YКрысе{w.\r\n"
                                 "Удар {YКрысы{w кулаком царапает {WОлега{w{w.\r\n"
                                 "{WОлег{w{w падает и... УМИРАЕТ.\r\n" +
                                 kPrompt));
  EXPECT_EQ(d.w.Read(2), Colored("{WОлег{w вернулся из небытия.\r\n" + kPrompt + kPrompt));
  EXPECT_EQ(oleg.area, kArea);
  EXPECT_EQ(oleg.room, kHome);
  EXPECT_EQ(oleg.hp, 1);
  EXPECT_EQ(oleg.mana, 1);
  EXPECT_EQ(oleg.mv, 1);
  EXPECT_EQ(oleg.eat, 500);
  EXPECT_EQ(oleg.drink, 500);
  EXPECT_EQ(oleg.pyanka_n, 0);
  EXPECT_EQ(oleg.fight_count, 0);
  EXPECT_EQ(oleg.fight_wait, 0);
  EXPECT_EQ(oleg.inventar.kol_objs, 1);  // what he carried stays with him
  const ROOM& den = RoomOrEmpty(kArea, kDen);
  ASSERT_EQ(den.kol_objs, 1);
  const OBJ& corpse = ObjOrEmpty(den.objs[0]);
  EXPECT_EQ(corpse.name_1, "Труп {WОлега{w");
  EXPECT_EQ(corpse.type, "container");
  EXPECT_EQ(corpse.container->size_inv, 0);
  EXPECT_EQ(corpse.ves, 70);
  // The rat lives on, one copy of its flag lighter, where it stood.
  EXPECT_EQ(d.Rat().flags, "ne_hodit, ");
  EXPECT_EQ(den.kol_mobs, 1);
}

// The worn objects come off without a word into the inventory, where they
// stay: the corpse is empty. One the pockets cannot take stays worn, and only
// the carry refusal is heard.
TEST(MechanicsCombat, ADeathTakesTheWornObjectsOffSilentlyIntoTheInventory) {
  Den d;
  Player& oleg = players[0];
  oleg.sila = 10;
  OBJ& helmet_template = d.w.ObjTemplate(kArea, 10, "Шлем/Шлема/Шлему/Шлем/Шлемом/Шлеме");
  helmet_template.type = "шлем";
  helmet_template.ves = helmet_template.size = 5;
  helmet_template.plus.sila = 3;
  OBJ& coat_template = d.w.ObjTemplate(kArea, 11, "Плащ/Плаща/Плащу/Плащ/Плащом/Плаще");
  coat_template.type = "плащ";
  coat_template.ves = 20;
  coat_template.size = 30;
  const int cheese = d.w.GiveObj(0, kArea, kCheese);
  for (int number : {10, 11}) {
    const int uid = d.w.GiveObj(0, kArea, number);
    OdetObjOnPlayer(0, uid, ListIndexOf(oleg.inventar.objs, oleg.inventar.kol_objs, uid), true,
                    false, false);
  }
  const int helmet = oleg.snaryajenie.golova;
  const int coat = oleg.snaryajenie.plechi;
  ASSERT_NE(helmet, 0);
  ASSERT_NE(coat, 0);
  ASSERT_EQ(oleg.sila_n, 13);
  ASSERT_EQ(oleg.snaryajenie.ves_snar, 25);
  oleg.inventar.vmest = 980;  // room for the helmet, none for the coat
  d.w.ReadAll();

  PlayerDeath(0, -1);
  EXPECT_EQ(d.w.Read(0), "Плащ не вмещается тебе в карманы.\r\n" + kPrompt);
  EXPECT_EQ(d.w.Read(1), Colored("{WОлег{w{w падает и... УМИРАЕТ.\r\n" + kPrompt));
  EXPECT_EQ(oleg.snaryajenie.golova, 0);
  EXPECT_EQ(oleg.snaryajenie.plechi, coat);
  EXPECT_EQ(oleg.snaryajenie.ves_snar, 20);
  EXPECT_EQ(oleg.sila_n, 10);
  ASSERT_EQ(oleg.inventar.kol_objs, 2);
  EXPECT_EQ(ListGet(oleg.inventar.objs, oleg.inventar.kol_objs, 0), cheese);
  EXPECT_EQ(ListGet(oleg.inventar.objs, oleg.inventar.kol_objs, 1), helmet);
  EXPECT_EQ(oleg.inventar.ves, 5);  // the cheese weighs nothing
  EXPECT_EQ(oleg.inventar.vmest, 985);
  const ROOM& den = RoomOrEmpty(kArea, kDen);
  ASSERT_EQ(den.kol_objs, 1);
  EXPECT_EQ(ObjOrEmpty(den.objs[0]).container->size_inv, 0);
}

TEST(MechanicsCombat, ADeathWithoutAHomeRaceStaysInTheRoomAndSkipsTheExcepted) {
  Den d;
  players[0].rasa = "эльф";
  d.w.ReadAll();
  PlayerDeath(0, 1);
  EXPECT_EQ(players[0].room, kDen);
  EXPECT_EQ(d.w.Read(0), kPrompt);
  EXPECT_EQ(d.w.Read(1), Colored("{WОлег{w{w падает и... УМИРАЕТ.\r\n"
                                 "{WОлег{w вернулся из небытия.\r\n"));
  EXPECT_EQ(RoomOrEmpty(kArea, kDen).kol_objs, 1);
}

TEST(MechanicsCombat, TheSecondPlayerFindsTheMobGone) {
  Den d;
  const int cheese = CreateObj(kArea, kCheese);
  MOB& rat = d.Rat();
  ListAppend(rat.inventar.objs, rat.inventar.kol_objs, cheese);
  rat.hp = 1;
  d.Fights(0);
  d.Fights(1);
  {
    ScriptedRandom draws({0, 0, 0, 0, 0, 0, 0});  // Олег's kill, gain and bonus
    CalculateBoy(0, true);
  }
  d.w.ReadAll();
  {
    ScriptedRandom draws({});  // nothing is drawn for a mob that is gone
    CalculateBoy(1, true);
  }
  EXPECT_EQ(d.w.Read(1), "");
  EXPECT_EQ(d.w.Read(0), "");
  EXPECT_EQ(players[1].fight_count, 0);
  EXPECT_EQ(players[1].fight_wait, 0);
  EXPECT_EQ(players[1].opit, 0);
  // One corpse, which alone holds the rat's cheese.
  const ROOM& den = RoomOrEmpty(kArea, kDen);
  ASSERT_EQ(den.kol_objs, 1);
  const OBJ& corpse = ObjOrEmpty(den.objs[0]);
  ASSERT_EQ(corpse.container->size_inv, 1);
  EXPECT_EQ(corpse.container->objs[0], cheese);
  EXPECT_EQ(rat.inventar.kol_objs, 0);
  MobDeath(d.rat);  // a second death makes nothing
  EXPECT_EQ(den.kol_objs, 1);
  EXPECT_EQ(d.w.Read(1), "");
}

TEST(MechanicsCombat, ASlotAtThePasswordQuestionGetsNoPromptOfARoundOrADeath) {
  Den d;
  d.w.Join(3, "Вера", kArea, kDen);
  players[3].status = STATUS_LOGIN;
  d.Fights(0);
  {
    ScriptedRandom draws({0, 19, 0, 0});  // a miss each
    CalculateBoy(0, true);
  }
  PlayerDeath(0, -1);
  EXPECT_EQ(d.w.Read(3), "");
  EXPECT_NE(d.w.Read(1), "");
}

TEST(MechanicsCombat, NoRoundWhileTheWaitRuns) {
  Den d;
  d.Fights(0);
  players[0].fight_wait = 1;
  d.w.ReadAll();
  {
    ScriptedRandom draws({});
    CalculateBoy(0, true);
  }
  EXPECT_EQ(d.w.Read(0), "");
  EXPECT_EQ(players[0].fight_wait, 1);
}

TEST(MechanicsCombat, FlagCopiesAreAddedAndCutOneByOne) {
  Den d;
  MOB& rat = d.Rat();
  rat.flags = "agressive, ";
  AddFlagMob(d.rat, "ne_hodit");
  AddFlagMob(d.rat, "ne_hodit");
  EXPECT_EQ(rat.flags, "agressive, ne_hodit, ne_hodit, ");
  DeleteFlagMob(d.rat, "ne_hodit");
  EXPECT_EQ(rat.flags, "agressive, ne_hodit, ");
  DeleteFlagMob(d.rat, "ne_hodit");
  DeleteFlagMob(d.rat, "ne_hodit");
  EXPECT_EQ(rat.flags, "agressive, ");
}

}  // namespace
