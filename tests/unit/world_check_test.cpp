// The soak's world checker: a sound world passes, and each planted fault is
// named with its invariant.
#include "support/world_check.h"

#include <gtest/gtest.h>

#include <functional>

#include "foundation/create.h"
#include "foundation/lists.h"
#include "foundation/obj.h"
#include "foundation/player.h"
#include "foundation/uid_lists.h"
#include "foundation/world.h"
#include "mechanics/combat.h"
#include "support/hand_world.h"
#include "support/world_builder.h"

namespace {

using hand_world::Thing;
using test_support::WorldBuilder;

// A room with a bag (holding a stone) on the floor, bread and a sword carried
// by a player, a stool with two places and a mob.
struct Scene {
  WorldBuilder w;
  int bag = 0, stone = 0, bread = 0, sword = 0, stool = 0, mob = 0;
  Scene() {
    w.Room(1, 1, "Площадь", {});
    OBJ& b = Thing(w, 1, "Мешок", "container", 2, 0);
    b.container.Write().vmest = 100;
    // The bag template's contents list template 2, so the stone is not placed on its own but read
    // back from the placed bag below.
    ListAppend(b.container.Write().objs, b.container.Write().size_inv, 2);
    // The stone's last two numbers, 7 and 3, are the weight and volume the container-totals case
    // adds to the inventory by hand.
    Thing(w, 2, "Камень", "", 7, 3);
    Thing(w, 3, "Хлеб", "eat", 1, 1);
    Thing(w, 4, "Меч", "", 10, 5);
    Thing(w, 5, "Табурет", "mebel_sit", 0, 0).kol_mest = 2;
    w.MobTemplate(1, 1, "Волк");
    Player& p = w.Join(0, "Вася", 1, 1);
    p.sila_n = 10;
    p.eatmax = 100;
    bag = w.PlaceObj(1, 1, 1);
    stone = ListGet(objs[bag].container->objs, 1, 0);
    stool = w.PlaceObj(1, 1, 5);
    bread = w.GiveObj(0, 1, 3);
    sword = w.GiveObj(0, 1, 4);
    mob = w.PlaceMob(1, 1, 1);
  }
};

// rfind with position 0 only matches at the start, so a failure counts when its message begins
// with the invariant name, whatever detail follows.
bool Names(const std::vector<std::string>& failures, const std::string& invariant) {
  for (const std::string& f : failures)
    if (f.rfind(invariant, 0) == 0) return true;
  return false;
}

TEST(WorldCheck, ASoundWorldPassesAndKeepsPassingAsTheRulesMoveThings) {
  Scene s;
  // The checker is made after the scene and checked before and after four commands that pick up,
  // eat, sit and drop, so rule-driven moves must keep every invariant.
  WorldCheck check;
  EXPECT_TRUE(check.Check().empty());
  s.w.Type(0, "взять камень мешок");
  s.w.Type(0, "есть хлеб");
  s.w.Type(0, "сесть табурет");
  s.w.Type(0, "вык меч");
  EXPECT_EQ(players[0].where_sit, s.stool);
  EXPECT_TRUE(check.Check().empty()) << ::testing::PrintToString(check.Check());
}

struct PlantedFault {
  const char* what;
  std::function<void(Scene&)> plant;
  const char* invariant;
};

// Each case builds a fresh Scene and checker and first asserts a clean pass, so a reported failure
// comes from that case's own planted fault.
TEST(WorldCheck, NamesEachPlantedFault) {
  const PlantedFault cases[] = {
      {"the sword also on the floor",
       [](Scene& s) {
         // The sword stays in the inventory as well, so one uid now has two holders.
         ListAppend(RoomToWrite(1, 1).objs, RoomToWrite(1, 1).kol_objs, s.sword);
         objs[s.sword].area = 1;
         objs[s.sword].room = 1;
       },
       "object in two places"},
      {"the stone also worn", [](Scene& s) { players[0].snaryajenie.golova = s.stone; },
       "object in two places"},
      {"the sword gone from the inventory", [](Scene&) { DeleteObjFromInvPlayer(0, 1); },
       "object stands nowhere"},
      {"the bag gone from the floor",
       [](Scene&) { DeleteObjWithRoom(0, ListGet(RoomToWrite(1, 1).objs, 2, 0)); },
       "object stands nowhere"},
      {"an object made and put nowhere", [](Scene&) { CreateObj(1, 4); }, "object stands nowhere"},
      {"the inventory weight off by one", [](Scene&) { players[0].inventar.ves += 1; },
       "inventory totals"},
      {"the stone taken out of the bag without its weight",
       [](Scene& s) {
         OBJ& bag = objs[s.bag];
         // The stone leaves the bag and joins the inventory with its weight 7 and volume 3 added,
         // so the inventory totals stay right and only the bag's totals are stale.
         ListRemove(bag.container.Write().objs, bag.container.Write().size_inv, 0);
         ListAppend(players[0].inventar.objs, players[0].inventar.kol_objs, s.stone);
         players[0].inventar.ves += 7;
         players[0].inventar.vmest += 3;
       },
       "container totals"},
      {"a sitter the stool does not count", [](Scene& s) { players[0].where_sit = s.stool; },
       "furniture places"},
      {"a dead mob still fought after a round",
       [](Scene& s) {
         ListAppend(players[0].fight_list, players[0].fight_count, s.mob);
         mobs[s.mob].dead = true;
       },
       "opponent list names a dead mob"},
  };
  for (const PlantedFault& c : cases) {
    Scene s;
    WorldCheck check;
    ASSERT_TRUE(check.Check().empty()) << c.what;
    c.plant(s);
    std::vector<std::string> failures = check.Check();
    // A dead mob in the opponent list is allowed until the player's round has acted; setting
    // fight_done and fight_wait to kFightWait stands for that round, after which the fault must be
    // named.
    if (std::string(c.invariant) == "opponent list names a dead mob") {
      // Only once his round has acted since the death.
      EXPECT_FALSE(Names(failures, c.invariant)) << c.what;
      players[0].fight_done = true;
      players[0].fight_wait = kFightWait;
      failures = check.Check();
    }
    EXPECT_TRUE(Names(failures, c.invariant))
        << c.what << ": " << ::testing::PrintToString(failures);
  }
}

TEST(WorldCheck, AnEmptiedInventoryIsAFaultUnlessTheSlotRanTheReset) {
  // Both runs empty the inventory; only when slot 0 is passed as having run the reset may the
  // check come back empty.
  for (bool reset : {false, true}) {
    Scene s;
    WorldCheck check;
    ASSERT_TRUE(check.Check().empty());
    // "сброс" gives the character his race's (empty) inventory.
    players[0].inventar.Reset();
    const std::set<int> reset_slots = reset ? std::set<int>{0} : std::set<int>{};
    EXPECT_EQ(check.Check(reset_slots).empty(), reset);
  }
}

TEST(WorldCheck, AWornThingMayGoWithTheResetOnlyAfterADeathInTheSamePass) {
  for (bool death : {false, true}) {
    Scene s;
    // The sword moves from the inventory into the left hand, so it is held only as worn gear.
    DeleteObjFromInvPlayer(0, 1);
    players[0].snaryajenie.orug_l = s.sword;
    WorldCheck check;
    ASSERT_TRUE(check.Check().empty());
    // The death takes the sword off into the inventory, which the reset empties.
    if (death)
      PlayerDeath(0, -1);
    else
      players[0].snaryajenie.orug_l = 0;
    players[0].inventar.Reset();
    const std::vector<std::string> failures = check.Check({0});
    // Taking the sword off by hand leaves it nowhere and is a fault; after PlayerDeath in the same
    // pass, its loss to the reset is accepted.
    EXPECT_EQ(Names(failures, "object stands nowhere"), !death)
        << ::testing::PrintToString(failures);
  }
}

TEST(WorldCheck, WhatALeavingCharacterHeldIsLetGoAndMayNotComeBack) {
  Scene s;
  WorldCheck check;
  ASSERT_TRUE(check.Check().empty());
  const int socket = players[0].socket;
  // A zero socket marks the character as gone, and the checker lets go of what he held instead of
  // calling it lost.
  players[0].socket = 0;
  EXPECT_TRUE(check.Check().empty());
  // Back with the same uids instead of new instances: the sword stands twice over.
  players[0].socket = socket;
  EXPECT_TRUE(Names(check.Check(), "released object stands again"));
}

}  // namespace
