/*
 * Checks how object instances are built from area prototypes and then moved between containers,
 * inventories and rooms, on a fixture that starts each test from an empty world. Proto appends
 * prototypes to an area in load order, and Contents lists prototype numbers inside a container.
 * CreateObj copies the first matching prototype, takes its uid from max_uid_objs and builds nested
 * contents depth-first. Other tests cover corpses, making change in MoneyMinus, weight and volume
 * sums that stop at the int limits, access checks, copies that keep some of the destination's own
 * fields, and lookups that never insert into the global tables.
 */
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <utility>

#include "foundation/access.h"
#include "foundation/copies.h"
#include "foundation/corpses.h"
#include "foundation/create.h"
#include "foundation/lists.h"
#include "foundation/money.h"
#include "foundation/obj.h"
#include "foundation/player.h"
#include "foundation/text.h"
#include "foundation/uid_lists.h"
#include "foundation/world.h"
#include "support/fresh_test.h"

namespace {

// Every test starts from an empty world.
class World0 : public test_support::FreshTest {
 protected:
  // An object prototype in area a, appended in load order.
  OBJ& Proto(int a, int number, int ves, int size, const std::string& type = "") {
    // kol_objs is both the count and the next free index, so prototypes stand in the order they
    // were made. number and number_in_area start equal, and a test may change either one
    // afterwards.
    AREA& ar_ = areas[a];
    ar_.number = a;
    OBJ& o = ar_.objs[ar_.kol_objs++];
    o.number = number;
    o.number_in_area = number;
    o.number_area = a;
    o.ves = ves;
    o.size = size;
    o.type = type;
    o.name_1 = "предмет " + itos(number);
    return o;
  }

  static void Contents(OBJ& box, std::initializer_list<int> numbers) {
    // The list holds prototype numbers. CreateObj turns them into instance uids in the copy and
    // leaves the prototype's own list unchanged.
    for (int n : numbers) ListAppend(box.container.Write().objs, box.container.Write().size_inv, n);
  }

  ROOM& MakeRoom(int a, int r) {
    // Indexing with [] makes the area and the room if they are missing, which the lookup functions
    // tested below never do.
    ROOM& room_ = areas[a].rooms[r];
    room_.number = r;
    return room_;
  }
};

TEST_F(World0, CreateObjCopiesFirstPrototype) {
  // Two prototypes share number 5 in area 1, and the first one loaded wins.
  Proto(1, 5, 10, 2).name_1 = "первый";
  Proto(1, 5, 20, 3).name_1 = "второй";
  // The first instance gets uid 1 and max_uid_objs moves on to 2, while ob and number_objs[0] are
  // expected to hold 1.
  const int u = CreateObj(1, 5);
  ASSERT_EQ(u, 1);
  EXPECT_EQ(objs[u].name_1, "первый");
  EXPECT_EQ(objs[u].uid, 1);
  EXPECT_TRUE(objs[u].exists);
  EXPECT_EQ(max_uid_objs, 2);
  EXPECT_EQ(ob, 1);
  EXPECT_EQ(number_objs[0], 1);
  // Prototype 0, an absent number and an absent area all give 0 and use up no uid, since
  // max_uid_objs stays 2.
  EXPECT_EQ(CreateObj(1, 0), 0);
  EXPECT_EQ(CreateObj(1, 99), 0);
  EXPECT_EQ(CreateObj(7, 5), 0);
  EXPECT_EQ(max_uid_objs, 2);
  EXPECT_EQ(areas.count(7), 0u);  // looking up a missing area inserts nothing
}

TEST_F(World0, PrototypeFoundByNumberAsTheTableGrowsAndIsRefilled) {
  Proto(0, 7, 1, 1).name_1 = "старый";
  ASSERT_NE(FindObjTemplate(0, 7), nullptr);
  Proto(0, 8, 1, 1).name_1 = "добавлен позже";
  EXPECT_EQ(FindObjTemplate(0, 8)->name_1, "добавлен позже");
  // The object-file scratch area is emptied and filled again in another order.
  areas[0].ResetArea();
  areas[0].objs.clear();
  // Once the area is reset and its objs are cleared, the lookup must miss 7 rather than return
  // what stood there before.
  EXPECT_EQ(FindObjTemplate(0, 7), nullptr);
  Proto(0, 9, 1, 1);
  Proto(0, 7, 1, 1).name_1 = "новый";
  Proto(0, 7, 1, 1).name_1 = "второй";
  // Refilled as 9, 7, 7, the lookup finds the first 7 by its number and no longer finds 8.
  EXPECT_EQ(FindObjTemplate(0, 7)->name_1, "новый");
  EXPECT_EQ(FindObjTemplate(0, 8), nullptr);
  EXPECT_EQ(objs[CreateObj(0, 7)].name_1, "новый");
}

TEST_F(World0, CreateObjStartsFromTemplateLidAndLock) {
  OBJ& p = Proto(1, 3, 1, 1, "sosud");
  p.sosud.Write().door = DOOR_LOCKED;
  p.sosud.Write().key = 8;
  p.sosud.Write().key_area = 2;
  p.sosud.Write().vmest = 500;
  p.sosud.Write().kol_nap = -1;
  p.sosud.Write().plus.hp = 3;
  p.sosud.Write().plus.sila = 9;  // only hp, mana and mv travel with the liquid
  p.portal.Write().door = DOOR_CLOSED;
  p.container.Write().key = 4;
  p.plus.sila = 2;
  // The template's lock, key, capacity and kol_nap of -1 come across. Of the liquid's plus, hp
  // arrives as 3 while sila, set to 9, arrives as 0.
  const int u = CreateObj(1, 3);
  const OBJ& o = objs[u];
  EXPECT_EQ(o.sosud->door, DOOR_LOCKED);
  EXPECT_EQ(o.sosud->key, 8);
  EXPECT_EQ(o.sosud->key_area, 2);
  EXPECT_EQ(o.sosud->vmest, 500);
  EXPECT_EQ(o.sosud->kol_nap, -1);
  EXPECT_EQ(o.sosud->plus.hp, 3);
  EXPECT_EQ(o.sosud->plus.sila, 0);
  EXPECT_EQ(o.portal->door, DOOR_CLOSED);
  EXPECT_EQ(o.container->key, 4);
  EXPECT_EQ(o.plus.sila, 2);
}

TEST_F(World0, NestedContainersDepthFirstWithWeights) {
  // ResetServer restarts uids at 1, so each pass numbers the instances depth-first: 1 outer, 2
  // inner, 3 the 9 inside inner, 4 the 7.
  for (const char* rescore : {"yes", "no"}) {
    ResetServer();  // each row from the one reset
    OBJ& outer = Proto(1, 1, 100, 50, "container");
    Contents(outer, {5, 7});
    outer.rescore = rescore;
    OBJ& inner = Proto(1, 5, 10, 4, "container");
    Contents(inner, {9});
    inner.rescore = rescore;
    Proto(1, 7, 3, 2);
    Proto(1, 9, 1, 1);
    const int u = CreateObj(1, 1);
    ASSERT_EQ(u, 1);
    const OBJ& o = objs[u];
    ASSERT_EQ(o.container->size_inv, 2);
    EXPECT_EQ(o.container->objs.at(0), 2);
    EXPECT_EQ(o.container->objs.at(1), 4);
    EXPECT_EQ(objs[2].container->objs.at(0), 3);
    EXPECT_EQ(objs[3].number, 9);
    // With rescore "yes", inner weighs 10+1=11 and has vmest_n 1. Outer weighs 100+11+3=114 and
    // its vmest_n 4+2 counts the sizes of inner and 7, not their contents. With "no", the
    // prototype weights stay and vmest_n stays 0.
    if (std::string(rescore) == "yes") {
      EXPECT_EQ(objs[2].ves, 11);
      EXPECT_EQ(objs[2].container->vmest_n, 1);
      EXPECT_EQ(o.ves, 100 + 11 + 3);
      EXPECT_EQ(o.container->vmest_n, 4 + 2);
    } else {
      EXPECT_EQ(objs[2].ves, 10);
      EXPECT_EQ(o.ves, 100);
      EXPECT_EQ(o.container->vmest_n, 0);
    }
    // The prototype keeps its numbers.
    EXPECT_EQ(areas[1].objs[0].container->objs[0], 5);
  }
}

TEST_F(World0, MissingContentLeavesZero) {
  OBJ& box = Proto(1, 1, 10, 5, "container");
  // 42 names no prototype, so its place stays in the list as 0. size_inv is still 2, and only 7
  // adds its weight: 10+3=13.
  Contents(box, {42, 7});
  Proto(1, 7, 3, 2);
  const int u = CreateObj(1, 1);
  EXPECT_EQ(objs[u].container->size_inv, 2);
  EXPECT_EQ(objs[u].container->objs[0], 0);
  EXPECT_EQ(objs[u].container->objs[1], 2);
  EXPECT_EQ(objs[u].ves, 13);
}

TEST_F(World0, SelfContainingPrototypesStop) {
  OBJ& a = Proto(1, 1, 1, 1, "container");
  Contents(a, {2, 1});
  OBJ& b = Proto(1, 2, 1, 1, "container");
  Contents(b, {1, 2});
  const int u = CreateObj(1, 1);
  // 1 holds [2, 0]; 2 holds [0, 0]: each would contain itself or its parent.
  EXPECT_EQ(objs[u].container->objs[0], 2);
  EXPECT_EQ(objs[u].container->objs[1], 0);
  EXPECT_EQ(objs[2].container->objs[0], 0);
  EXPECT_EQ(objs[2].container->objs[1], 0);
  // Only two instances are made, uids 1 and 2, so the next uid is 3.
  EXPECT_EQ(max_uid_objs, 3);
}

TEST_F(World0, DeepNestingIsCut) {
  // Box n holds prototype n+1, a chain 40 deep and longer than creation follows.
  for (int n = 1; n <= 40; ++n) {
    OBJ& box = Proto(1, n, 1, 1, "container");
    Contents(box, {n + 1});
  }
  CreateObj(1, 1);
  // Object 1 at depth 0 down to depth 32; the content at depth 33 is 0.
  EXPECT_EQ(max_uid_objs, 1 + 33);
  EXPECT_EQ(objs[33].container->objs[0], 0);
}

TEST_F(World0, PlayerCorpse) {
  Player& p = players[3];
  p.name_2 = "Васи";
  p.ves_n = 70;
  p.size_n = 30;
  p.area = 2;
  p.room = 5;
  ListAppend(p.inventar.objs, p.inventar.kol_objs, 99);
  // The corpse takes index 10 from max_uid_objs, yet it is left with uid 0 and exists false.
  max_uid_objs = 10;
  const int u = CreateTrupPlayer(3);
  ASSERT_EQ(u, 10);
  const OBJ& c = objs[u];
  EXPECT_EQ(c.uid, 0);
  EXPECT_FALSE(c.exists);
  // Player corpses wrap the name in {W...{w, while mob corpses use {Y...{w.
  EXPECT_EQ(c.name_1, "Труп {WВаси{w");
  EXPECT_EQ(c.name_2, "Трупа {WВаси{w");
  EXPECT_EQ(c.name_3, "Трупу {WВаси{w");
  EXPECT_EQ(c.name_4, "Труп {WВаси{w");
  EXPECT_EQ(c.name_5, "Трупом {WВаси{w");
  EXPECT_EQ(c.name_6, "Трупе {WВаси{w");
  EXPECT_EQ(c.name_room, "Труп {WВаси{w лежит здесь");
  EXPECT_EQ(c.kol_desk, 1);
  EXPECT_EQ(c.desk.at(0), "Обычный труп.");
  EXPECT_EQ(c.type, "container");
  // The corpse has vmest 1000 and no contents, because the player's objects are not moved in. It
  // takes the player's ves_n, size_n and place.
  EXPECT_EQ(c.container->vmest, 1000);
  EXPECT_EQ(c.container->size_inv, 0);
  EXPECT_EQ(c.ves, 70);
  EXPECT_EQ(c.size, 30);
  EXPECT_EQ(c.area, 2);
  EXPECT_EQ(c.room, 5);
  EXPECT_EQ(c.sost, 100);
  EXPECT_EQ(c.rescore, "yes");
  EXPECT_EQ(c.number_area, 0);
  EXPECT_EQ(number_objs[0], 10);
  EXPECT_EQ(p.inventar.kol_objs, 1);  // the player keeps his objects
  // Slots 60 and -1 lie outside the player table and give 0.
  EXPECT_EQ(CreateTrupPlayer(60), 0);
  EXPECT_EQ(CreateTrupPlayer(-1), 0);
}

TEST_F(World0, MobCorpseHoldsCarriedThenWorn) {
  Proto(1, 1, 5, 10);
  Proto(1, 2, 6, 11);
  Proto(1, 3, 7, 30);
  // Uids 1, 2 and 3, in that order.
  const int a = CreateObj(1, 1), b = CreateObj(1, 2), helmet = CreateObj(1, 3);
  MOB& m = mobs[4];
  m.uid = 4;
  m.name_2 = "волка";
  m.ves = 200;
  m.size = 60;
  m.area = 1;
  m.room = 2;
  ListAppend(m.inventar.objs, m.inventar.kol_objs, a);
  ListAppend(m.inventar.objs, m.inventar.kol_objs, b);
  m.snaryajenie.golova = helmet;
  const int u = CreateTrupMob(4);
  const OBJ& c = objs[u];
  EXPECT_EQ(c.name_1, "Труп {Yволка{w");
  EXPECT_EQ(c.name_room, "Труп {Yволка{w лежит здесь");
  // Carried objects come first and worn ones after. ves is 200+5+6+7, and vmest_n adds the sizes
  // 10+11+30.
  ASSERT_EQ(c.container->size_inv, 3);
  EXPECT_EQ(c.container->objs.at(0), a);
  EXPECT_EQ(c.container->objs.at(1), b);
  EXPECT_EQ(c.container->objs.at(2), helmet);
  EXPECT_EQ(c.container->vmest, 1030);
  EXPECT_EQ(c.container->vmest_n, 10 + 11 + 30);
  EXPECT_EQ(c.ves, 200 + 5 + 6 + 7);
  EXPECT_EQ(c.size, 60);
  EXPECT_EQ(c.area, 1);
  EXPECT_EQ(c.room, 2);
  EXPECT_EQ(m.inventar.kol_objs, 2);  // the mob's lists stay
  EXPECT_EQ(m.snaryajenie.golova, helmet);
  // Mob 77 does not exist, so the result is 0 and mobs gains no entry.
  EXPECT_EQ(CreateTrupMob(77), 0);
  EXPECT_EQ(mobs.count(77), 0u);
}

TEST_F(World0, MoneyMinus) {
  struct Case {
    long long gold, serebro, price;
    long long result, gold_after, serebro_after;
  };
  // Columns are gold, silver, price, result, gold after, silver after; 100 silver make one gold,
  // and the result counts gold coins changed into silver. For 3 gold and 50 silver paying 120, one
  // gold becomes 100 silver, 150-120 leaves 30, and the result is 1. When the total falls short,
  // the result is -1 and the gold is still changed: 3/50 against 400 ends as 0/350.
  const Case cases[] = {
      {3, 50, 120, 1, 2, 30},   {3, 50, 50, 0, 3, 0},
      {3, 50, 400, -1, 0, 350}, {0, 10, 20, -1, 0, 10},
      {5, 0, 500, 5, 0, 0},     {5, 0, 501, -1, 0, 500},
      {1, 99, 100, 1, 0, 99},   {2000000000LL, 0, 150000000000LL, 1500000000LL, 500000000LL, 0},
      {10, 5, 1, 0, 10, 4},
  };
  for (const Case& c : cases) {
    players[0].gold = c.gold;
    players[0].serebro = c.serebro;
    EXPECT_EQ(MoneyMinus(0, c.price, 0), c.result) << c.gold << " " << c.serebro << " " << c.price;
    EXPECT_EQ(players[0].gold, c.gold_after) << c.price;
    EXPECT_EQ(players[0].serebro, c.serebro_after) << c.price;
  }
  players[0].gold = 3;
  players[0].serebro = 50;
  EXPECT_EQ(MoneyMinus(0, 120, 4), 5);  // the depth counts on from where it starts
  // Slot 60 lies outside the table and gives -1.
  EXPECT_EQ(MoneyMinus(60, 1, 0), -1);
  EXPECT_EQ(MoneyInSilver(3, 50), 350);
  // 30000000 gold is 3000000000 silver, beyond int, so the result must be wider than int.
  EXPECT_EQ(MoneyInSilver(30000000, 0), 3000000000LL);
}

TEST_F(World0, ContainerEdits) {
  Proto(1, 1, 10, 5, "container");
  Proto(1, 2, 3, 2);
  Proto(1, 3, 4, 1);
  const int box = CreateObj(1, 1), x = CreateObj(1, 2), y = CreateObj(1, 3);
  ObjToContainer(box, x);
  ObjToContainer(box, y);
  // Putting in uid 0, putting into uid 0, and putting in uid 555 all change nothing. The two real
  // puts give weight 10+3+4=17 and vmest_n 2+1=3.
  ObjToContainer(box, 0);
  ObjToContainer(0, x);
  ObjToContainer(box, 555);  // names no instance
  EXPECT_EQ(objs.count(555), 0u);
  EXPECT_EQ(objs[box].container->size_inv, 2);
  EXPECT_EQ(objs[box].ves, 17);
  EXPECT_EQ(objs[box].container->vmest_n, 3);
  // A wrong uid argument: the weights are those of the uid at the index.
  DeleteObjFromContainer(0, box, y);
  // Index 0 holds x, so x's weight 3 and size 2 come off even though y was named: 17-3=14 and
  // 3-2=1. y moves down to index 0.
  EXPECT_EQ(objs[box].container->size_inv, 1);
  EXPECT_EQ(objs[box].container->objs[0], y);
  EXPECT_EQ(objs[box].ves, 14);
  EXPECT_EQ(objs[box].container->vmest_n, 1);
  // Index 1 is past the count of 1 and -1 lies before it, so both are ignored.
  DeleteObjFromContainer(1, box, y);
  DeleteObjFromContainer(-1, box, y);
  EXPECT_EQ(objs[box].container->size_inv, 1);
  EXPECT_EQ(objs[box].ves, 14);
  // This removes y: 14-4=10. The second call finds an empty list and changes nothing.
  DeleteObjFromContainer(0, box, y);
  DeleteObjFromContainer(0, box, y);
  EXPECT_EQ(objs[box].container->size_inv, 0);
  EXPECT_EQ(objs[box].ves, 10);
  EXPECT_EQ(objs[box].container->vmest_n, 0);
}

TEST_F(World0, InventoryAndRoomRemovals) {
  Proto(1, 1, 10, 5);
  Proto(1, 2, 3, 2);
  const int a = CreateObj(1, 1), b = CreateObj(1, 2);
  Player& p = players[2];
  ListAppend(p.inventar.objs, p.inventar.kol_objs, a);
  ListAppend(p.inventar.objs, p.inventar.kol_objs, b);
  p.inventar.ves = 13;
  p.inventar.vmest = 7;
  // Index 5, index -1 and slot -3 are all out of range and leave both entries in place.
  DeleteObjFromInvPlayer(2, 5);
  DeleteObjFromInvPlayer(2, -1);
  DeleteObjFromInvPlayer(-3, 0);
  EXPECT_EQ(p.inventar.kol_objs, 2);
  // Removing a, weight 10 and size 5, from 13 and 7 leaves 3 and 2, and b moves to index 0.
  DeleteObjFromInvPlayer(2, 0);
  EXPECT_EQ(p.inventar.kol_objs, 1);
  EXPECT_EQ(p.inventar.objs[0], b);
  EXPECT_EQ(p.inventar.ves, 3);
  EXPECT_EQ(p.inventar.vmest, 2);

  ROOM& r = MakeRoom(1, 12);
  for (int uid : {a, b}) {
    ListAppend(r.objs, r.kol_objs, uid);
    objs[uid].area = 1;
    objs[uid].room = 12;
  }
  ::area = 9;  // the object's own place counts, not the current location
  ::room = 9;
  // A first argument of 4 removes nothing. 1 matches b's area, so b leaves room 12 and its area
  // and room become 0.
  DeleteObjWithRoom(4, b);
  EXPECT_EQ(r.kol_objs, 2);
  EXPECT_EQ(objs[b].room, 12);
  DeleteObjWithRoom(1, b);
  EXPECT_EQ(r.kol_objs, 1);
  EXPECT_EQ(objs[b].area, 0);
  EXPECT_EQ(objs[b].room, 0);

  MOB& m = mobs[1];
  m.area = 1;
  m.room = 12;
  ListAppend(r.mobs, r.kol_mobs, 8);
  ListAppend(r.mobs, r.kol_mobs, 1);
  // Mobs work the same way: 2 removes nothing, 1 removes mob 1, and mob 8 stays at index 0.
  DeleteMobWithRoom(2, 1);
  EXPECT_EQ(r.kol_mobs, 2);
  DeleteMobWithRoom(1, 1);
  EXPECT_EQ(r.kol_mobs, 1);
  EXPECT_EQ(r.mobs[0], 8);
  EXPECT_EQ(m.area, 0);
  EXPECT_EQ(m.room, 0);
  DeleteMobWithRoom(0, 1);  // now nowhere: nothing changes
  EXPECT_EQ(r.kol_mobs, 1);
  // Mob 1 now stands in 0/0, and the call added no room to area 0.
  EXPECT_EQ(areas[0].rooms.size(), 0u);
}

// Weights and volumes as large as an area file may give them: every carried
// or contained sum stops at the int limit instead of wrapping round.
TEST_F(World0, CarriedAndContainedSumsStopAtTheLimit) {
  // Two such values pass INT_MAX, so any sum of two of them would wrap round if it were not
  // stopped.
  constexpr int kBig = 2000000000;
  // A container and two things of weight and size w, listed in the container
  // (or, with `in_inventory`, carried by slot 0) without their sums counted.
  auto things = [&](int box_weight, int w, bool in_inventory) {
    ResetServer();  // each case from the one reset
    Proto(1, 1, box_weight, box_weight, "container");
    Proto(1, 2, w, w);
    const int box = CreateObj(1, 1);
    for (int i = 0; i < 2; ++i) {
      const int thing = CreateObj(1, 2);
      if (in_inventory)
        ListAppend(players[0].inventar.objs, players[0].inventar.kol_objs, thing);
      else
        ListAppend(objs[box].container.Write().objs, objs[box].container.Write().size_inv, thing);
    }
    // The listed things were added without counting, so vmest_n is set by hand to box_weight, to
    // match the box's prototype weight.
    objs[box].container.Write().vmest_n = box_weight;
    return box;
  };
  auto box_sums = [](int box) {
    return std::make_pair(objs[box].ves, objs[box].container->vmest_n);
  };
  auto inventory_sums = [] {
    return std::make_pair(players[0].inventar.ves, players[0].inventar.vmest);
  };
  struct SumCase {
    const char* path;
    std::function<std::pair<int, int>()> run;  // the weight and volume after it
    int ves, volume;
  };
  const SumCase cases[] = {
      {"put into a container",
       [&] {
         // A box of 2e9 plus two things of 2e9 each gives 6e9, which stops at INT_MAX for both
         // sums.
         const int box = things(kBig, kBig, true);
         for (int i = 0; i < 2; ++i) ObjToContainer(box, players[0].inventar.objs[i]);
         return box_sums(box);
       },
       INT_MAX, INT_MAX},
      {"a negative weight put into a container",
       [&] {
         const int box = things(-kBig, -kBig, true);
         ObjToContainer(box, players[0].inventar.objs[0]);
         return box_sums(box);
       },
       INT_MIN, INT_MIN},
      {"taken out of a container",
       [&] {
         // A box of -2e9 losing one thing of 2e9 would reach -4e9, which is held at INT_MIN.
         const int box = things(-kBig, kBig, false);
         DeleteObjFromContainer(0, box, 0);
         return box_sums(box);
       },
       INT_MIN, INT_MIN},
      {"a negative weight taken out of a container",
       [&] {
         const int box = things(kBig, -kBig, false);
         DeleteObjFromContainer(0, box, 0);
         return box_sums(box);
       },
       INT_MAX, INT_MAX},
      {"removed from the inventory",
       [&] {
         things(0, kBig, true);
         // The sums are set by hand to -2e9, and removing a thing of 2e9 would reach -4e9.
         players[0].inventar.ves = players[0].inventar.vmest = -kBig;
         DeleteObjFromInvPlayer(0, 0);
         return inventory_sums();
       },
       INT_MIN, INT_MIN},
      {"a negative weight removed from the inventory",
       [&] {
         things(0, -kBig, true);
         players[0].inventar.ves = players[0].inventar.vmest = kBig;
         DeleteObjFromInvPlayer(0, 0);
         return inventory_sums();
       },
       INT_MAX, INT_MAX},
      {"contents counted at creation",
       [&] {
         ResetServer();
         // A box of weight 2e9 holding prototype 2 twice: the weight would be 6e9 and vmest_n 4e9
         // at creation.
         Contents(Proto(1, 1, kBig, 1, "container"), {2, 2});
         Proto(1, 2, kBig, kBig);
         return box_sums(CreateObj(1, 1));
       },
       INT_MAX, INT_MAX},
      {"a mob corpse holding what it wore",
       [&] {
         ResetServer();
         Proto(1, 2, kBig, kBig);
         MOB& m = mobs[4];
         m.uid = 4;
         m.ves = kBig;
         m.snaryajenie.golova = CreateObj(1, 2);
         m.snaryajenie.nogi = CreateObj(1, 2);
         // The corpse adds two worn objects of 2e9 each to the mob's 2e9, so vmest, vmest_n and
         // ves all stop at INT_MAX.
         const OBJ& corpse = objs[CreateTrupMob(4)];
         EXPECT_EQ(corpse.container->vmest_n, INT_MAX);
         return std::make_pair(corpse.ves, corpse.container->vmest);
       },
       INT_MAX, INT_MAX},
  };
  for (const SumCase& c : cases) {
    const std::pair<int, int> sums = c.run();
    EXPECT_EQ(sums.first, c.ves) << c.path;
    EXPECT_EQ(sums.second, c.volume) << c.path;
  }
}

TEST_F(World0, TestDostupExits) {
  ROOM& r = MakeRoom(1, 3);
  // North leads to room 12 behind a closed door. East names only area 2 and is locked. Up has an
  // open door to room 4. Down has a door and no exit, and west has neither.
  r.exits.exit[DIR_NORTH] = 12;
  r.exits.door[DIR_NORTH] = DOOR_CLOSED;
  r.exits.exit_area[DIR_EAST] = 2;
  r.exits.door[DIR_EAST] = DOOR_LOCKED;
  r.exits.exit[DIR_UP] = 4;
  r.exits.door[DIR_UP] = DOOR_OPEN;
  r.exits.door[DIR_DOWN] = DOOR_OPEN;  // a door but no exit
  players[5].area = 1;
  players[5].room = 3;
  struct Case {
    int dir;
    bool open;
  };
  const Case cases[] = {{DIR_NORTH, false}, {DIR_EAST, false}, {DIR_UP, true}, {DIR_DOWN, false},
                        {DIR_WEST, false},  {-1, false},       {6, false}};
  for (const Case& c : cases) {
    ::area = ::room = 0;
    // Each call sets the globals area and room to the player's place, 1/3, whatever they held
    // before. Of the listed directions, only up is open.
    EXPECT_EQ(TestDostupExits(5, c.dir), c.open) << c.dir;
    EXPECT_EQ(::area, 1);
    EXPECT_EQ(::room, 3);
  }
  r.exits.door[DIR_NORTH] = DOOR_OPEN;
  EXPECT_TRUE(TestDostupExits(5, DIR_NORTH));
  r.exits.door[DIR_EAST] = DOOR_NONE;
  // Once its door is gone, the east exit that names only an area counts as open.
  EXPECT_TRUE(TestDostupExits(5, DIR_EAST));
  EXPECT_FALSE(TestDostupExits(60, DIR_NORTH));
  players[6].area = 4;
  players[6].room = 4;
  // Player 6 stands in area 4, which does not exist: the result is false and no area 4 is made.
  EXPECT_FALSE(TestDostupExits(6, DIR_NORTH));
  EXPECT_EQ(areas.count(4), 0u);
}

TEST_F(World0, TestDostupPlayer) {
  struct Case {
    int socket, reg, status;
    bool seen;
  };
  // A player is seen only with a nonzero socket, reg 1 and status 3. Each of the other rows
  // changes one of these and hides the player.
  const Case cases[] = {
      {5, 1, 3, true}, {0, 1, 3, false}, {5, 0, 3, false}, {5, 1, 2, false}, {5, 1, 1, false}};
  for (const Case& c : cases) {
    players[9].socket = c.socket;
    players[9].reg = c.reg;
    players[9].status = c.status;
    EXPECT_EQ(TestDostupPlayer(0, 9), c.seen);
  }
  EXPECT_FALSE(TestDostupPlayer(0, 60));
  EXPECT_FALSE(TestDostupPlayer(0, -1));
  // These checks return true here even though object 1 and mob 1 do not exist in the empty world.
  EXPECT_TRUE(TestDostupObj(0, 1));
  EXPECT_TRUE(TestDostupMob(0, 1));
  EXPECT_TRUE(TestObjFromInvPlayer(0, 1));
  EXPECT_TRUE(TestObjFromSnarPlayer(0, 1, true));
  EXPECT_TRUE(TestObjFromSnarMob(1, 1, false));
}

TEST_F(World0, CopiesLeaveOwnFields) {
  MOB src;
  src.uid = 3;
  src.moved = 1;
  src.name_1 = "волк";
  src.gold = 12;
  ListAppend(src.inventar.objs, src.inventar.kol_objs, 5);
  src.inventar.ves = 9;
  ListAppend(src.torg_list.Write().number_obj, src.torg_list.Write().kol, 7);
  src.torg_list.Write().price.Write(0) = 30;
  src.torg_list.Write().stock.Write(0) = -1;
  ListAppend(src.snar, src.kol_snar, 4);
  src.snaryajenie.ushi = 6;
  MOB dest;
  dest.uid = 10;
  // CopyMob takes names, money, inventory, trade list and worn slots. It keeps dest's uid of 10
  // and sets moved to 0 instead of copying the source's 1.
  CopyMob(dest, src);
  EXPECT_EQ(dest.uid, 10);
  EXPECT_EQ(dest.moved, 0);
  EXPECT_EQ(dest.name_1, "волк");
  EXPECT_EQ(dest.gold, 12);
  EXPECT_EQ(dest.inventar.objs[0], 5);
  EXPECT_EQ(dest.inventar.ves, 9);
  EXPECT_EQ(dest.torg_list->price[0], 30);
  EXPECT_EQ(dest.torg_list->stock[0], -1);
  EXPECT_EQ(dest.snar[0], 4);
  EXPECT_EQ(dest.snaryajenie.ushi, 6);

  SOSUD from, to;
  from.uid_nap = 2;
  from.name_4 = "воду";
  from.vmest = 900;
  from.kol_nap = 400;
  from.door = DOOR_CLOSED;
  from.plus.mv = 3;
  to.vmest = 100;
  to.kol_nap = 0;
  to.door = DOOR_OPEN;
  to.plus.sila = 1;
  // With false, the liquid's uid_nap, name_4 and plus.mv come across, while vmest, kol_nap, door
  // and plus.sila stay as they were in to. With true, vmest and door are copied as well.
  CopySosud(to, from, false);
  EXPECT_EQ(to.uid_nap, 2);
  EXPECT_EQ(to.name_4, "воду");
  EXPECT_EQ(to.plus.mv, 3);
  EXPECT_EQ(to.plus.sila, 1);
  EXPECT_EQ(to.vmest, 100);
  EXPECT_EQ(to.kol_nap, 0);
  EXPECT_EQ(to.door, DOOR_OPEN);
  CopySosud(to, from, true);
  EXPECT_EQ(to.vmest, 900);
  EXPECT_EQ(to.door, DOOR_CLOSED);
}

TEST_F(World0, LookupsNeverInsert) {
  // Each Find gives nullptr and each OrEmpty gives a fixed record. The emptiness checks below show
  // that none of them inserted anything.
  EXPECT_EQ(FindArea(3), nullptr);
  EXPECT_EQ(FindRoom(3, 1), nullptr);
  EXPECT_EQ(FindMob(1), nullptr);
  EXPECT_EQ(FindObj(1), nullptr);
  EXPECT_EQ(FindNap(1), nullptr);
  EXPECT_EQ(FindRace(0), nullptr);
  EXPECT_EQ(FindMobTemplate(3, 1), nullptr);
  EXPECT_EQ(AreaOrEmpty(3).name, "Божественный храм");
  EXPECT_EQ(RoomOrEmpty(3, 1).name, "Божественная плеяда лугов");
  EXPECT_EQ(MobOrEmpty(1).sost, "normal");
  EXPECT_EQ(ObjOrEmpty(1).sost, 100);
  EXPECT_EQ(RaceOrEmpty(0).name, "");
  EXPECT_EQ(NapOrEmpty(2).drink, 0);
  EXPECT_EQ(AreaNumberAt(0), 0);
  EXPECT_TRUE(areas.empty());
  EXPECT_TRUE(mobs.empty());
  EXPECT_TRUE(objs.empty());
  EXPECT_TRUE(races.empty());
  EXPECT_TRUE(naps.empty());

  races[0].name = "человек";
  races[1].name = "старая";
  // FindRace looks only below kol_races, so race 1 is in the table but is still reported missing.
  kol_races = 1;
  EXPECT_NE(FindRace(0), nullptr);
  EXPECT_EQ(FindRace(1), nullptr);  // past the count
  // FindObjTemplate matches by number, 4, while FindObjTemplateInArea matches by number_in_area,
  // 40.
  Proto(2, 4, 1, 1).number_in_area = 40;
  EXPECT_EQ(FindObjTemplate(2, 4)->number_in_area, 40);
  EXPECT_EQ(FindObjTemplateInArea(2, 40)->number, 4);
  EXPECT_EQ(FindObjTemplateInArea(2, 4), nullptr);
  number_areas[0] = 2;
  // AreaNumberAt reads number_areas only below ar, which is 1 here, so index 1 gives 0.
  ar = 1;
  EXPECT_EQ(AreaNumberAt(0), 2);
  EXPECT_EQ(AreaNumberAt(1), 0);
  EXPECT_EQ(FindPlayer(59), &players[59]);
  // Slot 59 is the last in the player table.
  EXPECT_EQ(FindPlayer(60), nullptr);
}

}  // namespace
