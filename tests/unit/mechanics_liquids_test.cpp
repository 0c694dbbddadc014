// Liquids: the sip and its effects, the thresholds and their lines, filling
// and pouring with what each side reads, and the transfer between vessels.
#include <gtest/gtest.h>

#include <climits>

#include "mechanics/liquids.h"
#include "support/world_builder.h"

namespace {

using test_support::RuleCase;
using test_support::WorldBuilder;

constexpr int kFlask = 1;
constexpr int kFountain = 2;
constexpr int kJug = 3;
constexpr int kSword = 4;
constexpr int kBench = 5;

// Fills a vessel part with liquid kind 1, named in six case forms, at 10 thirst per unit; an
// amount of -1 is endless.
void Water(SOSUD& s, int amount) {
  test_support::SetNames(s, "вода/воды/воде/воду/водой/воде");
  s.uid_nap = 1;
  s.kol_nap = amount;
  s.drink = 10;
}

// A sosud-type template; a capacity of -1, as the fountain has, is unbounded.
OBJ& Vessel(WorldBuilder& w, int number, const std::string& names, int capacity) {
  OBJ& o = w.ObjTemplate(1, number, names);
  o.type = "sosud";
  o.sosud.Write().vmest = capacity;
  return o;
}

// Олег (slot 0) carries a flask with 150 of water, an empty jug and a sword;
// a fountain of endless water and a bench stand on the square; Анна (slot 1)
// looks on.
int flask = 0;
// The uids live in globals because the RuleCase setups are captureless lambdas; Square rewrites
// them for each fresh world.
int jug = 0;
int fountain = 0;

void Square(WorldBuilder& w) {
  w.Room(1, 1, "Площадь");
  Water(Vessel(w, kFlask, "Фляга/Фляги/Фляге/Флягу/Флягой/Фляге", 1000).sosud.Write(), 150);
  Vessel(w, kJug, "Кувшин/Кувшина/Кувшину/Кувшин/Кувшином/Кувшине", 500);
  // Capacity and amount are both -1: a source that never runs dry.
  OBJ& spring = Vessel(w, kFountain, "Фонтан/Фонтана/Фонтану/Фонтан/Фонтаном/Фонтане", -1);
  // The keyword alone does not find it as a source, as the row "a source by keyword only" shows.
  spring.dop_names = "родник";
  Water(spring.sosud.Write(), -1);
  w.ObjTemplate(1, kSword, "Меч/Меча/Мечу/Меч/Мечом/Мече");
  w.ObjTemplate(1, kBench, "Скамья/Скамьи/Скамье/Скамью/Скамьей/Скамье");
  Player& oleg = w.Join(0, "Олег", 1, 1);
  oleg.drink = 500;
  oleg.drinkmax = 1000;
  oleg.jajda = 300;
  oleg.pyanka = 40;
  // hp equals hpmax_n, so Олег starts at full health.
  oleg.hp = oleg.hpmax_n = 60;
  w.Join(1, "Анна", 1, 1);
  flask = w.GiveObj(0, 1, kFlask);
  jug = w.GiveObj(0, 1, kJug);
  w.GiveObj(0, 1, kSword);
  fountain = w.PlaceObj(1, 1, kFountain);
  w.PlaceObj(1, 1, kBench);
}

SOSUD& Sosud(int uid) { return objs[uid].sosud.Write(); }

// One sip case. A sip takes 100 units, or all that is left. Thirst and drunkenness each change by
// the per-unit value × units / 10, truncated toward zero: 37 units at 3 give 111 / 10 = 11, and at
// -3 they give -11.
struct SipCase {
  const char* what;
  int amount;  // in the flask
  int drink;   // per unit of the liquid
  int pyanka;
  int drunk_before;
  int amount_after;
  int kind_after;
  int thirst_gained;
  int drunk_after;
};

TEST(MechanicsLiquids, ASipAndItsEffects) {
  const SipCase cases[] = {
      {"a full sip of 150", 150, 10, 0, 0, 50, 1, 100, 0},
      {"the last 50 at half effect", 50, 10, 2, 0, 0, 0, 50, 10},
      {"37 truncated toward zero", 37, 3, -3, 0, 0, 0, 11, -11},
      {"endless stays endless", -1, 3, 5, 0, -1, 1, 30, 50},
      {"no thirst relief", 150, 0, 5, 0, 50, 1, 0, 50},
      {"products past 32 bits", 150, 50000000, 0, 0, 50, 1, 500000000, 0},
      {"drunkenness saturates", 150, 0, 50000000, 2000000000, 50, 1, 0, INT_MAX},
  };
  for (const SipCase& c : cases) {
    WorldBuilder w;
    Square(w);
    Player& oleg = players[0];
    // Thirst starts at 0 under a maximum of a billion, so no cap or refusal gets in the way of the
    // gains.
    oleg.drink = 0;
    oleg.drinkmax = 1000000000;
    oleg.jajda = -1;
    oleg.pyanka = -1;
    oleg.pyanka_n = c.drunk_before;
    oleg.hp = 10;
    SOSUD& s = Sosud(flask);
    s.kol_nap = c.amount;
    s.drink = c.drink;
    s.pyanka = c.pyanka;
    s.plus.hp = 7;  // every sip, whatever its size
    w.ReadAll();
    DrinkPlayerFromObj(0, flask);
    // 150 leaves 50; 50 and 37 empty the flask and reset its kind to 0; -1 stays endless.
    EXPECT_EQ(s.kol_nap, c.amount_after) << c.what;
    EXPECT_EQ(s.uid_nap, c.kind_after) << c.what;
    EXPECT_EQ(s.name_4, "воду") << c.what;  // the names stay in an emptied vessel
    EXPECT_EQ(oleg.drink, c.thirst_gained) << c.what;
    // 2000000000 + 50000000 × 100 / 10 does not fit an int, so the value stops at INT_MAX.
    EXPECT_EQ(oleg.pyanka_n, c.drunk_after) << c.what;
    EXPECT_EQ(oleg.hp, 17) << c.what;
    // The sip line is the same whatever the size or effect of the sip.
    EXPECT_EQ(w.Read(0), test_views::Colored("Ты пьешь воду из Фляги.\r\n")) << c.what;
    EXPECT_EQ(w.Read(1), test_views::Colored("{WОлег{w{w пьет воду из Фляги.\r\n\r\n>\r\n"))
        << c.what;
  }
}

TEST(MechanicsLiquids, TheEffectOfASip) {
  // SipEffect(per unit, units) is per unit × units / 10 computed in 64 bits, so INT_MAX × 100 / 10
  // = 21474836470 does not wrap.
  EXPECT_EQ(SipEffect(10, 100), 100);
  EXPECT_EQ(SipEffect(3, 37), 11);
  EXPECT_EQ(SipEffect(-3, 37), -11);
  EXPECT_EQ(SipEffect(INT_MAX, 100), 21474836470LL);
}

// Thresholds against drinkmax 1000: 250 + 100 gets the quenched line, while 301 + 100 gets none.
// From 990, within ten of the maximum, the sip is refused and nobody else is told; from 989 Олег
// drinks. For drunkenness, pyanka_n 40 + 1 × 100 / 10 = 50 gets the drunk lines on both sides,
// while 41 + 10 gets none.
TEST(MechanicsLiquids, DrinkingThresholdsAndRefusals) {
  const std::string sip = "Ты пьешь воду из Фляги.\r\n";
  const std::string seen = "{WОлег{w{w пьет воду из Фляги.\r\n\r\n>\r\n";
  test_support::RunRuleCases(
      Square, 0, 1,
      {
          RuleCase{"a plain sip", nullptr, "пить фляга", sip + "\r\n>\r\n", seen},
          RuleCase{"thirst quenched", [](WorldBuilder&) { players[0].drink = 250; }, "пить фляга",
                   sip + "Ты больше не чувствуешь жажды.\r\n\r\n>\r\n", seen},
          RuleCase{"no longer thirsty before the sip",
                   [](WorldBuilder&) { players[0].drink = 301; }, "пить фляга", sip + "\r\n>\r\n",
                   seen},
          RuleCase{"sated within ten", [](WorldBuilder&) { players[0].drink = 990; }, "пить фляга",
                   "Ты сейчас не хочешь пить.\r\n\r\n>\r\n", ""},
          RuleCase{"eleven below drinks and is full", [](WorldBuilder&) { players[0].drink = 989; },
                   "пить фляга", sip + "Ты напился.\r\n\r\n>\r\n", seen},
          RuleCase{"drunk with the sip that crosses",
                   [](WorldBuilder&) {
                     players[0].drink = 995;  // sated, but this liquid quenches nothing
                     players[0].pyanka_n = 40;
                     Sosud(flask).drink = 0;
                     Sosud(flask).pyanka = 1;
                   },
                   "пить фляга", sip + "Ты чувствуешь опьянение.\r\n\r\n>\r\n",
                   "{WОлег{w{w пьет воду из Фляги.\r\n{WОлег{w{w теперь пьян.\r\n\r\n>\r\n"},
          RuleCase{"already drunk",
                   [](WorldBuilder&) {
                     players[0].pyanka_n = 41;
                     Sosud(flask).pyanka = 1;
                   },
                   "пить фляга", sip + "\r\n>\r\n", seen},
          RuleCase{"from the fountain", nullptr, "пить фонтан",
                   "Ты пьешь воду из Фонтана.\r\n\r\n>\r\n",
                   "{WОлег{w{w пьет воду из Фонтана.\r\n\r\n>\r\n"},
          RuleCase{"empty", [](WorldBuilder&) { Sosud(flask).kol_nap = 0; }, "пить фляга",
                   "Здесь пусто\r\n\r\n>\r\n", ""},
      });
}

// 989 + 100 is capped at drinkmax 1000, and the +5 hp stops at hpmax_n 60.
TEST(MechanicsLiquids, AFullDrinkerAndACappedBonus) {
  WorldBuilder w;
  Square(w);
  players[0].drink = 989;
  Sosud(flask).plus.hp = 5;
  w.Type(0, "пить фляга");
  EXPECT_EQ(players[0].drink, 1000);
  EXPECT_EQ(players[0].hp, 60);  // at full health the line ends capped
}

// The verbs are matched by prefix ("нап", "наполн", "наполнить"; "выл"), and "наружу" is matched
// as "нар". Filling needs an empty target, and -1 counts as not empty; the check on the target
// comes before the source lookup, so "дракон" is never searched for. The source must be given by
// its name, not its keyword. Pouring with one word names the flask as its own target. Each refusal
// is told to the actor alone.
TEST(MechanicsLiquids, FillingAndPouring) {
  auto empty_flask = [](WorldBuilder&) { Sosud(flask).kol_nap = 0; };
  test_support::RunRuleCases(
      Square, 0, 1,
      {
          RuleCase{"fill from the fountain", empty_flask, "нап фляга фонтан",
                   "Ты наливаешь воду из Фонтана в Флягу.\r\n\r\n>\r\n",
                   "{WОлег{w{w наливает воду из Фонтана в Флягу.\r\n\r\n>\r\n"},
          RuleCase{"fill a vessel that holds some", nullptr, "наполнить фляга дракон",
                   "Ты не можешь наполнить непустой сосуд.\r\n\r\n>\r\n", ""},
          RuleCase{"fill an endless one", [](WorldBuilder&) { Sosud(flask).kol_nap = -1; },
                   "нап фляга фонтан", "Ты не можешь наполнить непустой сосуд.\r\n\r\n>\r\n", ""},
          RuleCase{"a source by keyword only", empty_flask, "нап фляга родник",
                   "Тут этого не видно.\r\n\r\n>\r\n", ""},
          RuleCase{"one word: the source of that name in the room", empty_flask, "нап фляга",
                   "Тут этого не видно.\r\n\r\n>\r\n", ""},
          RuleCase{"the source is no vessel", empty_flask, "наполн фляга скамья",
                   "Скамья не сосуд.\r\n\r\n>\r\n", ""},
          RuleCase{"a closed source",
                   [](WorldBuilder&) {
                     Sosud(flask).kol_nap = 0;
                     Sosud(fountain).door = DOOR_CLOSED;
                   },
                   "нап фляга фонтан", "Здесь закрыто.\r\n\r\n>\r\n", ""},
          RuleCase{"an empty source",
                   [](WorldBuilder&) {
                     Sosud(flask).kol_nap = 0;
                     Sosud(fountain).kol_nap = 0;
                   },
                   "нап фляга фонтан", "Здесь пусто.\r\n\r\n>\r\n", ""},
          RuleCase{"pour out", nullptr, "вылить фляга наружу",
                   "Ты выливаешь воду из Фляги.\r\n\r\n>\r\n",
                   "{WОлег{w{w выливает воду из Фляги.\r\n\r\n>\r\n"},
          RuleCase{"pour out, short", nullptr, "выл фляга нар",
                   "Ты выливаешь воду из Фляги.\r\n\r\n>\r\n",
                   "{WОлег{w{w выливает воду из Фляги.\r\n\r\n>\r\n"},
          RuleCase{"pour into the jug", nullptr, "выл фляга кувшин",
                   "Ты переливаешь воду из Фляги в Кувшин.\r\n\r\n>\r\n",
                   "{WОлег{w{w переливает воду из Фляги в Кувшин.\r\n\r\n>\r\n"},
          RuleCase{"pour into itself", nullptr, "выл фляга",
                   "Ты не можешь перелить в из сосуда в него же самого.\r\n\r\n>\r\n", ""},
          RuleCase{"pour into no vessel", nullptr, "выл фляга меч", "Меч не сосуд.\r\n\r\n>\r\n",
                   ""},
          RuleCase{"pour into a full one", [](WorldBuilder&) { Sosud(jug).kol_nap = 5; },
                   "выл фляга кувшин", "Ты не можешь переливать в непустой сосуд.\r\n\r\n>\r\n",
                   ""},
          RuleCase{"pour into a closed one", [](WorldBuilder&) { Sosud(jug).door = DOOR_LOCKED; },
                   "выл фляга кувшин", "Здесь закрыто.\r\n\r\n>\r\n", ""},
          RuleCase{"pour an empty one", empty_flask, "выл фляга наружу",
                   "Здесь пусто.\r\n\r\n>\r\n", ""},
          RuleCase{"pour into nothing", nullptr, "выл фляга бочка",
                   "Тут этого не видно.\r\n\r\n>\r\n", ""},
      });
}

TEST(MechanicsLiquids, WhatFillingAndPouringMove) {
  WorldBuilder w;
  Square(w);
  w.Type(0, "выл фляга кувшин");  // 150 fit into 500
  EXPECT_EQ(Sosud(flask).kol_nap, 0);
  // An emptying transfer leaves the flask at 0 with kind 0.
  EXPECT_EQ(Sosud(flask).uid_nap, 0);
  EXPECT_EQ(Sosud(jug).kol_nap, 150);
  EXPECT_EQ(Sosud(jug).uid_nap, 1);
  EXPECT_EQ(Sosud(jug).name_1, "вода");
  w.Type(0, "нап фляга фонтан");
  // Filling from the fountain fills the flask to its capacity of 1000, and the endless fountain
  // stays at -1.
  EXPECT_EQ(Sosud(flask).kol_nap, 1000);
  EXPECT_EQ(Sosud(fountain).kol_nap, -1);
  // Both now hold the same water with equal effects; a differing plus.hp alone makes SravnNap
  // false.
  EXPECT_TRUE(SravnNap(flask, jug));
  Sosud(jug).plus.hp = 1;
  EXPECT_FALSE(SravnNap(flask, jug));
  w.Type(0, "выл фляга нар");
  EXPECT_EQ(Sosud(flask).kol_nap, 0);
  EXPECT_EQ(Sosud(flask).uid_nap, 1);  // poured out, the kind stays
}

// One transfer case. The target takes the smaller of the amount and its capacity, and a source
// emptied to 0 gets kind 0. An endless source stays -1 and fills the target to capacity. Capacity
// -1 takes a finite amount whole and an endless one as -1. Capacity 0 takes no amount yet still
// gets the kind, the names and the effects.
struct TransferCase {
  const char* what;
  int from_amount;
  int to_capacity;
  int from_after;
  int from_kind_after;
  int to_after;
};

// TransferLiquid works on two bare SOSUD values, with no world or objects behind them.
TEST(MechanicsLiquids, TheTransfer) {
  const TransferCase cases[] = {
      {"all of it fits", 300, 1000, 0, 0, 300},
      {"exactly the capacity", 500, 500, 0, 0, 500},
      {"more than fits", 800, 500, 300, 1, 500},
      {"from an endless one", -1, 500, -1, 1, 500},
      {"capacity 0 takes no amount", 300, 0, 300, 1, 0},
      {"capacity 0 from an endless one", -1, 0, -1, 1, 0},
      {"unbounded takes a finite one whole", 300, -1, 0, 0, 300},
      {"unbounded from an endless one", -1, -1, -1, 1, -1},
  };
  for (const TransferCase& c : cases) {
    SOSUD from;
    Water(from, c.from_amount);
    from.plus.hp = 4;
    from.plus.ataka = 9;  // not part of a liquid
    // A source capacity that must not travel: the target keeps its own vmest, door and key.
    from.vmest = 7777;
    SOSUD to;
    to.vmest = c.to_capacity;
    to.door = DOOR_OPEN;
    to.key = 12;
    TransferLiquid(from, to);
    EXPECT_EQ(from.kol_nap, c.from_after) << c.what;
    EXPECT_EQ(from.uid_nap, c.from_kind_after) << c.what;
    EXPECT_EQ(to.kol_nap, c.to_after) << c.what;
    EXPECT_EQ(to.uid_nap, 1) << c.what;
    EXPECT_EQ(to.name_4, "воду") << c.what;
    EXPECT_EQ(to.drink, 10) << c.what;
    EXPECT_EQ(to.plus.hp, 4) << c.what;
    EXPECT_EQ(to.plus.ataka, 0) << c.what;
    EXPECT_EQ(to.vmest, c.to_capacity) << c.what;
    EXPECT_EQ(to.door, DOOR_OPEN) << c.what;
    EXPECT_EQ(to.key, 12) << c.what;
  }
}

}  // namespace
