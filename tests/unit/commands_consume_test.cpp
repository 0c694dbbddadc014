// Eating, and finding the vessel to drink from, pour or fill, as a rule's
// table: the world, the line typed, what the actor reads and what the room
// reads.
#include <gtest/gtest.h>

#include <climits>

#include "support/world_builder.h"

namespace {

using test_support::RuleCase;
using test_support::WorldBuilder;

// Template numbers within area 1.
constexpr int kBread = 1;
constexpr int kSword = 2;
constexpr int kFlask = 3;
constexpr int kFountain = 4;

// Uids of the carried objects. They are set anew each time Square builds the world, so case
// lambdas can reach the objects it made.
int bread = 0;
int sword = 0;
int flask = 0;

// Олег (slot 0) carries bread, a sword and a flask of water; a fountain
// stands on the square; Анна (slot 1) looks on.
void Square(WorldBuilder& w) {
  w.Room(1, 1, "Площадь");
  OBJ& loaf = w.ObjTemplate(1, kBread, "Хлеб/Хлеба/Хлебу/Хлеб/Хлебом/Хлебе");
  loaf.type = "eat";
  loaf.eat_plus = 20;
  loaf.dop_names = "краюха";
  loaf.ves = 3;
  loaf.size = 2;
  w.ObjTemplate(1, kSword, "Меч/Меча/Мечу/Меч/Мечом/Мече");
  for (int number : {kFlask, kFountain}) {
    OBJ& v = w.ObjTemplate(1, number,
                           number == kFlask ? "Фляга/Фляги/Фляге/Флягу/Флягой/Фляге"
                                            : "Фонтан/Фонтана/Фонтану/Фонтан/Фонтаном/Фонтане");
    v.type = "sosud";
    // The chained assignment gives the flask 500 of 500 and the fountain -1 in both fields.
    v.sosud.Write().vmest = v.sosud.Write().kol_nap = number == kFlask ? 500 : -1;
    test_support::SetNames(v.sosud.Write(), "вода/воды/воде/воду/водой/воде");
    v.sosud.Write().uid_nap = 1;
    v.sosud.Write().drink = 1;
  }
  Player& oleg = w.Join(0, "Олег", 1, 1);
  oleg.eat = 50;
  oleg.eatmax = 100;
  oleg.golod = 30;
  oleg.drink = 100;
  oleg.drinkmax = 1000;
  w.Join(1, "Анна", 1, 1);
  // GiveObj returns the new object's uid.
  bread = w.GiveObj(0, 1, kBread);
  sword = w.GiveObj(0, 1, kSword);
  flask = w.GiveObj(0, 1, kFlask);
  // The fountain lies in the room rather than being carried, and the filling case relies on that.
  w.PlaceObj(1, 1, kFountain);
}

TEST(CommandsConsume, Eating) {
  const std::string eats = "Ты съедаешь Хлеб\r\n";
  const std::string seen = "{WОлег{w{w съедает Хлеб.\r\n\r\n>\r\n";
  const std::string hunger = "Ты больше не чувствуешь голода.\r\n";
  const std::string full = "Ты больше не можешь съесть ни кусочка.\r\n";
  // Slot 0 acts and slot 1 watches. With golod 30 and eatmax 100, the default eat of 50 is already
  // past golod, so no hunger line prints. From 89 the bread's 20 gives 109, past 100, so only the
  // full line prints. From 90, ten below the maximum, eating is refused. Ordinal 0 finds nothing,
  // and sitting does not stop eating but sleeping does.
  test_support::RunRuleCases(
      Square, 0, 1,
      {
          RuleCase{"eats", nullptr, "есть хлеб", eats + "\r\n>\r\n", seen},
          RuleCase{"by a keyword, in capitals", nullptr, "ЕСТЬ КРАЮХА", eats + "\r\n>\r\n", seen},
          RuleCase{"hunger gone", [](WorldBuilder&) { players[0].eat = 20; }, "есть хлеб",
                   eats + hunger + "\r\n>\r\n", seen},
          RuleCase{"hunger gone and full, in this order",
                   [](WorldBuilder&) {
                     // From 20 the sum is 40, which passes golod 30 and also the maximum of 35, so
                     // both lines print, hunger first.
                     players[0].eat = 20;
                     players[0].eatmax = 35;
                   },
                   "есть хлеб", eats + hunger + full + "\r\n>\r\n", seen},
          RuleCase{"eleven below the maximum", [](WorldBuilder&) { players[0].eat = 89; },
                   "есть хлеб", eats + full + "\r\n>\r\n", seen},
          RuleCase{"a food value past the int range",
                   [](WorldBuilder&) {
                     // An INT_MAX food value still gives both lines, just as the value of 20 does
                     // from here.
                     players[0].eat = 20;
                     objs[bread].eat_plus = INT_MAX;
                   },
                   "есть хлеб", eats + hunger + full + "\r\n>\r\n", seen},
          RuleCase{"ten below the maximum", [](WorldBuilder&) { players[0].eat = 90; }, "есть хлеб",
                   "Ты пока слишком сыт.\r\n\r\n>\r\n", ""},
          RuleCase{"not food", nullptr, "есть меч", "Это не съедобно.\r\n\r\n>\r\n", ""},
          RuleCase{"nothing of that name", nullptr, "есть торт",
                   "Здесь этого не видно.\r\n\r\n>\r\n", ""},
          RuleCase{"ordinal 0", nullptr, "есть 0.хлеб", "Здесь этого не видно.\r\n\r\n>\r\n", ""},
          RuleCase{"seated", [](WorldBuilder&) { players[0].sost = "sit"; }, "есть хлеб",
                   eats + "\r\n>\r\n", seen},
          RuleCase{"asleep", [](WorldBuilder&) { players[0].sost = "sleep"; }, "есть хлеб",
                   "Ты собираешься сделать это во сне?\r\n\r\n>\r\n", ""},
          RuleCase{"no name", nullptr, "есть", "Чего?\r\n\r\n>\r\n", ""},
      });
}

TEST(CommandsConsume, TheEatenObjectLeavesEveryList) {
  WorldBuilder w;
  Square(w);
  // Copied before eating so that the drop in weight and volume can be measured.
  const INVENTAR before = players[0].inventar;
  w.Type(0, "есть хлеб");
  const INVENTAR& inv = players[0].inventar;
  // Eating the bread (weight 3, size 2) removes it and keeps the others in order. It takes its
  // weight and volume off the totals and raises eat from 50 to 70. Its entry stays in objs with
  // exists false.
  ASSERT_EQ(inv.kol_objs, 2);
  EXPECT_EQ(ListGet(inv.objs, inv.kol_objs, 0), sword);
  EXPECT_EQ(ListGet(inv.objs, inv.kol_objs, 1), flask);
  EXPECT_EQ(inv.ves, before.ves - 3);
  EXPECT_EQ(inv.vmest, before.vmest - 2);
  EXPECT_EQ(players[0].eat, 70);
  EXPECT_FALSE(objs[bread].exists);
  EXPECT_EQ(objs.count(bread), 1u);
}

TEST(CommandsConsume, TheVesselNamed) {
  // A closed flask is refused alike for drinking, pouring and filling. Filling takes its source
  // from the room only, and sitting stops pouring but not drinking.
  auto closed = [](WorldBuilder&) { objs[flask].sosud.Write().door = DOOR_CLOSED; };
  test_support::RunRuleCases(
      Square, 0, 1,
      {
          RuleCase{"drink from no vessel", nullptr, "пить меч", "Из Меча нельзя пить.\r\n\r\n>\r\n",
                   ""},
          RuleCase{"drink from nothing", nullptr, "пить бочка",
                   "Здесь этого не видно.\r\n\r\n>\r\n", ""},
          RuleCase{"drink from a closed vessel", closed, "пить фляга",
                   "Здесь закрыто.\r\n\r\n>\r\n", ""},
          RuleCase{"pour a closed vessel", closed, "выл фляга нар", "Здесь закрыто.\r\n\r\n>\r\n",
                   ""},
          RuleCase{"fill a closed vessel", closed, "нап фляга фонтан",
                   "Здесь закрыто.\r\n\r\n>\r\n", ""},
          RuleCase{"pour no vessel", nullptr, "вылить меч наружу", "Меч не сосуд.\r\n\r\n>\r\n",
                   ""},
          RuleCase{"fill no vessel", nullptr, "нап хлеб фонтан", "Хлеб не сосуд.\r\n\r\n>\r\n", ""},
          RuleCase{"fill from the room only: the fountain is not carried", nullptr,
                   "нап фонтан фонтан", "Здесь этого не видно.\r\n\r\n>\r\n", ""},
          RuleCase{"seated, pouring is refused", [](WorldBuilder&) { players[0].sost = "sit"; },
                   "выл фляга нар", "Может, лучше сначала встать?\r\n\r\n>\r\n", ""},
          RuleCase{"seated, drinking acts", [](WorldBuilder&) { players[0].sost = "sit"; },
                   "пить фонтан", "Ты пьешь воду из Фонтана.\r\n\r\n>\r\n",
                   "{WОлег{w{w пьет воду из Фонтана.\r\n\r\n>\r\n"},
      });
}

// A second flask is laid in the room. One drink takes 100 from the carried flask (500 to 400), so
// the plain name picks the carried one. "2.фляга" then counts past it to the flask on the floor.
TEST(CommandsConsume, CarriedBeforeTheRoomAndTheSecondByOrdinal) {
  WorldBuilder w;
  Square(w);
  const int lying = w.PlaceObj(1, 1, kFlask);
  w.Type(0, "пить фляга");
  EXPECT_EQ(objs[flask].sosud->kol_nap, 400);
  EXPECT_EQ(objs[lying].sosud->kol_nap, 500);
  w.Type(0, "пить 2.фляга");
  EXPECT_EQ(objs[flask].sosud->kol_nap, 400);
  EXPECT_EQ(objs[lying].sosud->kol_nap, 400);
}

}  // namespace
