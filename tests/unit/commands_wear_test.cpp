// The wear and remove commands as a rule's table: the world, the line typed,
// what the wearer reads and what the others in the room read.
#include <gtest/gtest.h>

#include "support/hand_world.h"

namespace {

using test_support::RuleCase;
using test_support::WorldBuilder;
using namespace hand_world;

// Appends the blank line and prompt that every reply ends with.
std::string Lines(const std::string& lines) { return lines + "\r\n>\r\n"; }

TEST(CommandsWear, WearAndRemove) {
  test_support::RunRuleCases(
      Yard, 0, 1,
      {
          {"wear one", Carried({kSword, kHelmet}), "од шлем", Lines("Ты одеваешь Шлем.\r\n"),
           Lines("{WОлег{w{w одевает Шлем.\r\n")},
          {"wear the second match", Carried({kHelmet, kCap}), "одеть 2.шлем",
           Lines("Ты одеваешь Колпак.\r\n"), Lines("{WОлег{w{w одевает Колпак.\r\n")},
          {"wear over a worn one", Then(Worn({kHelmet}), Carried({kCap})), "одет колпак",
           Lines("Ты снимаешь Шлем.\r\nТы одеваешь Колпак.\r\n"),
           Lines("{WОлег{w{w снимает Шлем.\r\n{WОлег{w{w одевает Колпак.\r\n")},
          {"wear all: the second helmet is passed over", Carried({kHelmet, kCap, kSword}), "од все",
           Lines("Ты одеваешь Шлем.\r\nТы одеваешь Меч.\r\n"),
           Lines("{WОлег{w{w одевает Шлем.\r\n{WОлег{w{w одевает Меч.\r\n")},
          {"wear all, any ordinal", Carried({kLight}), "од 0.все", Lines("Ты одеваешь Факел.\r\n"),
           Lines("{WОлег{w{w одевает Факел.\r\n")},
          {"wear all: too heavy",
           Then(Carried({kSword}), [](WorldBuilder&) { players[0].sila = 0; }), "од все",
           Lines("У тебя не хватает сил удержать Меч.\r\n"), ""},
          {"wear all: every slot taken", Then(Worn({kHelmet}), Carried({kCap})), "од все",
           Lines(""), ""},
          {"wear all of nothing", nullptr, "од все", Lines("У тебя ничего нет.\r\n"), ""},
          {"wear a missing one", Carried({kSword}), "од шлем", Lines("Здесь этого не видно.\r\n"),
           ""},
          {"wear the 0th", Carried({kHelmet}), "од 0.шлем", Lines("Здесь этого не видно.\r\n"), ""},
          {"wear the first of anything", Carried({kSword, kHelmet}), "од 1.",
           Lines("Ты одеваешь Меч.\r\n"), Lines("{WОлег{w{w одевает Меч.\r\n")},
          {"remove one", Worn({kHelmet, kSword}), "сн меч", Lines("Ты снимаешь Меч.\r\n"),
           Lines("{WОлег{w{w снимает Меч.\r\n")},
          {"remove in slot order", Worn({kDagger, kSword}), "снять меч",
           Lines("Ты снимаешь Меч.\r\n"), Lines("{WОлег{w{w снимает Меч.\r\n")},
          {"remove the second match", Worn({kDagger, kSword}), "снят 2.меч",
           Lines("Ты снимаешь Кинжал.\r\n"), Lines("{WОлег{w{w снимает Кинжал.\r\n")},
          {"remove all in slot order", Worn({kHelmet, kSword, kLight}), "сн все",
           Lines("Ты снимаешь Факел.\r\nТы снимаешь Меч.\r\nТы снимаешь Шлем.\r\n"),
           Lines("{WОлег{w{w снимает Факел.\r\n{WОлег{w{w снимает Меч.\r\n"
                 "{WОлег{w{w снимает Шлем.\r\n")},
          {"remove all kept on by the pockets",
           Then(Worn({kHelmet}), [](WorldBuilder&) { players[0].inventar.vmest = 1000; }), "сн все",
           Lines("Шлем не вмещается тебе в карманы.\r\n"), Lines("")},
          {"remove all of nothing", nullptr, "сн все", Lines("На тебе ничего нет.\r\n"), ""},
          {"remove all with the ordinal 0", Worn({kHelmet}), "сн 0.все",
           Lines("На тебе ничего нет.\r\n"), ""},
          {"remove a missing one", Worn({kHelmet}), "сн меч", Lines("Здесь этого не видно.\r\n"),
           ""},
          {"asleep", [](WorldBuilder&) { players[0].sost = "sleep"; }, "сн все",
           Lines("Ты собираешься сделать это во сне?\r\n"), ""},
      });
}

// After сн все the cap given first stays at index 0 and the three removed items follow in slot
// order, not in the order worn; ves_snar falls to 0 while inventory ves is 17.
TEST(CommandsWear, TheRemovedOnesComeBackInSlotOrder) {
  WorldBuilder w;
  Yard(w);
  Worn({kHelmet, kSword, kLight})(w);
  w.GiveObj(0, 1, kCap);
  w.Type(0, "сн все");
  const INVENTAR& inv = players[0].inventar;
  ASSERT_EQ(inv.kol_objs, 4);
  const char* order[] = {"Колпак", "Факел", "Меч", "Шлем"};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(ObjOrEmpty(ListGet(inv.objs, 4, i)).name_1, order[i]);
  EXPECT_EQ(players[0].snaryajenie.ves_snar, 0);
  EXPECT_EQ(inv.ves, 17);
}

}  // namespace
