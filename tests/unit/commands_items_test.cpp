// The take, put and drop commands as a rule's table: the world, the line
// typed, what the actor reads and what the others in the room read.
#include <gtest/gtest.h>

#include "foundation/create.h"
#include "foundation/lists.h"
#include "foundation/player.h"
#include "foundation/records.h"
#include "foundation/uid_lists.h"
#include "foundation/world.h"
#include "mechanics/carry.h"
#include "support/hand_world.h"

namespace {

using test_support::RuleCase;
using test_support::WorldBuilder;
using namespace hand_world;

// A bag on the floor with an apple in it.
void AppleInBagOnFloor(WorldBuilder& w) {
  // The apple is made apart from the floor and put straight into the bag, so the rows that use
  // this world can reach it only through the bag's name.
  const int bag = w.PlaceObj(1, 1, kBag);
  ObjToContainer(bag, CreateObj(1, kApple));
}

// The lines and then the prompt after a blank line.
std::string Lines(const std::string& lines) { return lines + "\r\n>\r\n"; }

// Each row names the case, adds its setup to Yard (nullptr adds none), gives the line slot 0
// types, then what slot 0 and slot 1 read; an empty last field means slot 1 reads nothing, as in
// every refusal here. A bare "2." picks the second object of any name, an ordinal before все is
// passed over, and все in the container's place is looked up as a plain name, so no bag answers to
// it.
TEST(CommandsItems, TakePutAndDrop) {
  test_support::RunRuleCases(
      Yard, 0, 1,
      {
          {"take from the floor", Floor({kApple}), "взять яблоко",
           Lines("Ты поднимаешь Яблоко\r\n"), Lines("{WОлег{w{w поднимает Яблоко.\r\n")},
          {"take by keyword, in capitals", Floor({kPear, kApple}), "ВЗЯТЬ КРАСНОЕ",
           Lines("Ты поднимаешь Яблоко\r\n"), Lines("{WОлег{w{w поднимает Яблоко.\r\n")},
          {"take the second", Floor({kApple, kPear, kApple}), "вз 2.",
           Lines("Ты поднимаешь Грушу\r\n"), Lines("{WОлег{w{w поднимает Грушу.\r\n")},
          {"take all: a fixed one in the middle", Floor({kApple, kStone, kPear}), "взять все",
           Lines("Ты поднимаешь Яблоко\r\nКамень нельзя взять.\r\nТы поднимаешь Грушу\r\n"),
           Lines("{WОлег{w{w поднимает Яблоко.\r\n{WОлег{w{w поднимает Грушу.\r\n")},
          {"take all: nothing moved", Floor({kStone}), "взять 3.все",
           Lines("Камень нельзя взять.\r\n"), ""},
          {"take all from an empty floor", nullptr, "взять все", Lines("Здесь этого не видно.\r\n"),
           ""},
          {"take a missing one", Floor({kApple}), "взять облако",
           Lines("Здесь этого не видно.\r\n"), ""},
          {"take out of a bag", AppleInBagOnFloor, "взять яблоко мешок",
           Lines("Ты берешь Яблоко из Мешка\r\n"), Lines("{WОлег{w{w берет Яблоко из Мешка.\r\n")},
          {"take all out of a bag", AppleInBagOnFloor, "взять все мешок",
           Lines("Ты берешь Яблоко из Мешка\r\n"), Lines("{WОлег{w{w берет Яблоко из Мешка.\r\n")},
          {"take all out of an empty bag", Floor({kBag}), "взять все мешок",
           Lines("В Мешке ничего нет.\r\n"), ""},
          {"take a missing one out of a bag", AppleInBagOnFloor, "взять груша мешок",
           Lines("Здесь этого не видно.\r\n"), ""},
          {"a closed chest", Floor({kChest}), "взять яблоко сундук", Lines("Здесь закрыто.\r\n"),
           ""},
          {"the first match is no container", Floor({kStone, kBag}), "взять яблоко к",
           Lines("Камень не контейнер.\r\n"), ""},
          {"no such container", Floor({kBag}), "взять яблоко сундук",
           Lines("Здесь этого не видно.\r\n"), ""},
          {"the container word все is a name", Floor({kBag}), "взять яблоко все",
           Lines("Здесь этого не видно.\r\n"), ""},
          {"put without a container", Carried({kApple, kBag}), "пол яблоко",
           Lines("Куда положить?\r\n"), ""},
          {"put into a carried bag", Carried({kApple, kBag}), "положить яблоко мешок",
           Lines("Ты кладешь Яблоко в Мешок\r\n"), Lines("{WОлег{w{w кладет Яблоко в Мешок.\r\n")},
          {"put all: one does not fit", Carried({kStone, kBag, kApple}), "полож все мешок",
           Lines("Камень не влазит в Мешок.\r\nТы кладешь Яблоко в Мешок\r\n"),
           Lines("{WОлег{w{w кладет Яблоко в Мешок.\r\n")},
          {"put all with only the bag", Carried({kBag}), "пол все мешок",
           Lines("в Мешку ничего нет.\r\n"), ""},
          {"put the bag into itself", Carried({kBag}), "пол мешок мешок",
           Lines("Здесь этого не видно.\r\n"), ""},
          {"put into a closed chest", Floor({kChest}), "пол яблоко сундук",
           Lines("Здесь закрыто.\r\n"), ""},
          {"put into nothing", Carried({kApple}), "пол яблоко мешок",
           Lines("Здесь этого не видно.\r\n"), ""},
          {"drop one", Carried({kPear, kApple}), "выкинуть яблоко", Lines("Ты бросаешь Яблоко\r\n"),
           Lines("{WОлег{w{w бросает Яблоко.\r\n")},
          {"drop all", Carried({kApple, kPear}), "вык все",
           Lines("Ты бросаешь Яблоко\r\nТы бросаешь Грушу\r\n"),
           Lines("{WОлег{w{w бросает Яблоко.\r\n{WОлег{w{w бросает Грушу.\r\n")},
          {"drop all of nothing", nullptr, "вык все", Lines("У тебя ничего нет.\r\n"), ""},
          {"drop a missing one", Carried({kApple}), "вык груша", Lines("Здесь этого не видно.\r\n"),
           ""},
          {"drop by two words", Carried({kApple}), "вык красное яблоко",
           Lines("Здесь этого не видно.\r\n"), ""},
          {"seated", [](WorldBuilder&) { players[0].sost = "sit"; }, "взять яблоко",
           Lines("Может, лучше сначала встать?\r\n"), ""},
          {"seated and fighting",
           [](WorldBuilder&) {
             // With both set, slot 0 reads the fight refusal rather than the one about standing,
             // and its prompt differs from the plain one that Lines appends.
             players[0].sost = "sit";
             players[0].fight_count = 1;
           },
           "вык все", "Ты еще сражаешься!\r\n\r\n> {R(БОЙ){w\r\n", ""},
      });
}

// Slot 0 carries one bag while a second bag holding the apple, and a pear, lie in area 1 room 1;
// the commands below run in order on this one world, so each check rests on the steps before it.
TEST(CommandsItems, WhereTheThingsGoAndWhatTheyWeigh) {
  WorldBuilder w;
  Yard(w);
  const int carried_bag = w.GiveObj(0, 1, kBag);
  const int floor_bag = w.PlaceObj(1, 1, kBag);
  const int apple = CreateObj(1, kApple);
  ObjToContainer(floor_bag, apple);
  const int pear = w.PlaceObj(1, 1, kPear);
  const INVENTAR& inv = players[0].inventar;

  // The carried bag is matched first, so 2.мешок names the floor bag; the apple lands after the
  // carried bag, at index 1 of two.
  w.Type(0, "взять яблоко 2.мешок");  // the one on the floor: the weight grows
  EXPECT_EQ(inv.kol_objs, 2);
  EXPECT_EQ(ListGet(inv.objs, 2, 1), apple);
  EXPECT_EQ(inv.ves, 3);
  EXPECT_EQ(inv.vmest, 8);

  // Putting the apple into the carried bag keeps ves at 3 but lowers vmest from 8 to 5, and the
  // bag's own ves becomes 3.
  w.Type(0, "пол яблоко мешок");  // the carried one: the weight stays
  EXPECT_EQ(inv.ves, 3);
  EXPECT_EQ(inv.vmest, 5);
  EXPECT_EQ(objs[carried_bag].ves, 3);

  // The bag is appended after the floor bag and the pear, and its apple goes with it without being
  // listed, so the floor holds 3 and every inventory total drops to 0.
  w.Type(0, "вык мешок");  // brings its contents along to the end of the floor
  const ROOM& yard = RoomOrEmpty(1, 1);
  ASSERT_EQ(yard.kol_objs, 3);
  EXPECT_EQ(ListGet(yard.objs, 3, 0), floor_bag);
  EXPECT_EQ(ListGet(yard.objs, 3, 1), pear);
  EXPECT_EQ(ListGet(yard.objs, 3, 2), carried_bag);
  EXPECT_EQ(objs[carried_bag].area, 1);
  EXPECT_EQ(objs[carried_bag].room, 1);
  EXPECT_EQ(inv.kol_objs, 0);
  EXPECT_EQ(inv.ves, 0);
  EXPECT_EQ(inv.vmest, 0);

  // On the floor the dropped bag is now the second bag, and once carried its area and room read 0;
  // ves comes back to 3 with the apple still inside.
  w.Type(0, "взять 2.мешок");
  EXPECT_EQ(objs[carried_bag].area, 0);
  EXPECT_EQ(objs[carried_bag].room, 0);
  EXPECT_EQ(inv.ves, 3);
  EXPECT_EQ(RoomOrEmpty(1, 1).kol_objs, 2);
}

}  // namespace
