// Carrying: the take test and its limits, the put test of a container, the
// item-list index protocol of the walks, and the weights and volumes they keep.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "mechanics/carry.h"
#include "mechanics/wear.h"
#include "support/count.h"
#include "support/hand_world.h"

namespace {

using hand_world::kApple;
using hand_world::kBag;
using hand_world::kLog;
using hand_world::kPear;
using test_support::CountOf;
using test_support::WorldBuilder;
using test_views::Colored;

// Each test builds the hand-made yard into w; slot 0 is Oleg, and objects are placed in room 1 of
// area 1.
class Carry : public ::testing::Test {
 protected:
  void SetUp() override { hand_world::Yard(w); }
  Player& Oleg() { return players[0]; }
  const INVENTAR& Inv() { return players[0].inventar; }
  WorldBuilder w;
};

// The rows put each limit exactly at its edge and one unit past it, then stack failures to fix the
// order of checks: occupied, then the flag, then weight, then volume. The first failing check
// gives the only refusal line. For example, 900 carried plus a size of 100 fits, and a size of 101
// does not. The rows with INT_MAX check that sums past 32 bits neither wrap into a pass nor fail
// early.
TEST_F(Carry, TakeTestLimitsAtTheirEdgesInTheirOrder) {
  struct Case {
    const char* what;
    int inv_ves, inv_vmest, sila_n, ves, size;
    bool sit;
    const char* flags;
    const char* source;
    const char* refusal;  // "" when allowed
  } cases[] = {
      {"volume to the brim", 0, 900, 10, 1, 100, false, "", "room", ""},
      {"one unit too bulky", 0, 900, 10, 1, 101, false, "", "room",
       "Яблоко не вмещается тебе в карманы."},
      {"weight to the limit", 9000, 0, 2, 1000, 1, false, "", "room", ""},
      {"one unit too heavy", 9000, 0, 2, 1001, 1, false, "", "room",
       "У тебя не хватает сил поднять Яблоко."},
      {"weight before volume", 9000, 1000, 2, 1001, 1, false, "", "room",
       "У тебя не хватает сил поднять Яблоко."},
      {"flag before weight", 9000, 1000, 2, 1001, 1, false, "ne_vzyat, ", "room",
       "Яблоко нельзя взять."},
      {"occupied before the flag", 9000, 1000, 2, 1001, 1, true, "ne_vzyat, ", "room",
       "На Яблоке кто-то находится."},
      {"the flag does not hold a worn object", 0, 0, 2, 1, 1, false, "ne_vzyat, ", "snar", ""},
      {"a strength far beyond 32 bits", INT_MAX - 1, 0, 1000000, INT_MAX, 1, false, "", "room", ""},
      {"a weight far beyond 32 bits", INT_MAX, 0, INT_MAX, INT_MAX, 1, false, "", "room", ""},
      {"a volume beyond 32 bits", 0, INT_MAX, INT_MAX, 1, INT_MAX, false, "", "room",
       "Яблоко не вмещается тебе в карманы."},
      {"no strength at all", 0, 0, 0, 1, 0, false, "", "room",
       "У тебя не хватает сил поднять Яблоко."},
  };
  const int apple = w.PlaceObj(1, 1, kApple);
  for (const Case& c : cases) {
    Oleg().inventar.ves = c.inv_ves;
    Oleg().inventar.vmest = c.inv_vmest;
    Oleg().sila_n = c.sila_n;
    objs[apple].ves = c.ves;
    objs[apple].size = c.size;
    objs[apple].sit = c.sit;
    objs[apple].flags = c.flags;
    // An empty refusal means the take must succeed silently; otherwise exactly that line, ending
    // in CRLF, must be sent.
    const bool allowed = *c.refusal == '\0';
    EXPECT_EQ(TestObjToInvPlayer(0, apple, c.source), allowed) << c.what;
    EXPECT_EQ(w.Read(0), allowed ? "" : std::string(c.refusal) + "\r\n") << c.what;
  }
}

// At strength 1, 2990 worn plus 10 passes and 2991 plus 10 does not. Raising sila_n changes
// nothing, so this check reads sila and not the bonus total. With verbose false, the check sends
// no text either way.
TEST_F(Carry, WornWeightAndContainerCapacityAtTheirEdges) {
  struct Case {
    const char* what;
    int ves_snar, sila, sila_n, ves;
    bool allowed;
  } worn[] = {
      {"to the limit", 2990, 1, 1, 10, true},
      {"one unit more", 2991, 1, 1, 10, false},
      {"a strength bonus does not count", 2991, 1, 50, 10, false},
      {"a strength beyond 32 bits", INT_MAX - 5, 2000000, 1, INT_MAX, true},
  };
  const int apple = w.GiveObj(0, 1, kApple);
  for (const Case& c : worn) {
    Oleg().snaryajenie.ves_snar = c.ves_snar;
    Oleg().sila = c.sila;
    Oleg().sila_n = c.sila_n;
    objs[apple].ves = c.ves;
    EXPECT_EQ(TestObjToSnarPlayer(0, apple, false), c.allowed) << c.what;
    EXPECT_EQ(w.Read(0), "") << c.what;  // not verbose
  }
  Oleg().snaryajenie.ves_snar = 2991;
  Oleg().sila = 1;
  objs[apple].ves = 10;
  EXPECT_FALSE(TestObjToSnarPlayer(0, apple, true));
  EXPECT_EQ(w.Read(0), "У тебя не хватает сил удержать Яблоко.\r\n");

  struct Fill {
    int vmest_n, vmest, size;
    bool fits;
  } fills[] = {{7, 10, 3, true}, {8, 10, 3, false}, {INT_MAX, INT_MAX, 1, false}, {0, 0, 0, true}};
  const int bag = w.PlaceObj(1, 1, kBag);
  for (const Fill& f : fills) {
    objs[bag].container.Write().vmest_n = f.vmest_n;
    objs[bag].container.Write().vmest = f.vmest;
    objs[apple].size = f.size;
    w.ReadAll();
    // DropObjPlayer returns -1 once the object has left the walked list, and returns the position
    // it was given, here 0, when the put is refused.
    const int next = DropObjPlayer(0, apple, 0, false, false, bag, false);
    EXPECT_EQ(next, f.fits ? -1 : 0) << f.vmest_n;
    if (!f.fits) {
      EXPECT_EQ(w.Read(0), "Яблоко не влазит в Мешок.\r\n");
      continue;
    }
    EXPECT_EQ(ListGet(objs[bag].container->objs, objs[bag].container->size_inv, 0), apple);
    // Taking the apple back out restores the inventory and an empty bag for the next row.
    VzyatObjPlayer(0, apple, 0, false, false, bag, false);  // back for the next row
  }
}

// The bulk walk removes entries from the inventory while walking it. After each removal, the next
// object must still be visited once, so the log is refused and the pear is still put.
TEST_F(Carry, BulkPutIntoACarriedBagKeepsTheIndexProtocol) {
  w.GiveObj(0, 1, kApple);
  const int bag = w.GiveObj(0, 1, kBag);
  const int log = w.GiveObj(0, 1, kLog);  // does not fit
  w.GiveObj(0, 1, kPear);
  ASSERT_EQ(Inv().ves, 54);
  w.ReadAll();

  DropObjToContainerFromInvPlayer(0, bag, "все", true);

  EXPECT_EQ(w.Read(0), Colored("Ты кладешь Яблоко в Мешок\r\nБревно не влазит в Мешок.\r\n"
                               "Ты кладешь Грушу в Мешок\r\n"));
  // The observer in the room gets one line per object and a single prompt after the whole walk;
  // slot 2 gets nothing.
  EXPECT_EQ(w.Read(1), Colored("{WОлег{w{w кладет Яблоко в Мешок.\r\n"
                               "{WОлег{w{w кладет Грушу в Мешок.\r\n\r\n>\r\n"));
  EXPECT_EQ(w.Read(2), "");  // asleep
  ASSERT_EQ(Inv().kol_objs, 2);
  EXPECT_EQ(ListGet(Inv().objs, 2, 0), bag);
  EXPECT_EQ(ListGet(Inv().objs, 2, 1), log);
  // A carried bag keeps its contents' weight in the inventory total of 54. Their volume, now the
  // bag's vmest_n of 7, leaves the inventory volume, which drops from 32 to 25, and the bag's own
  // weight grows from 2 to 4.
  EXPECT_EQ(Inv().ves, 54);  // the weight stays carried inside the bag
  EXPECT_EQ(Inv().vmest, 25);
  EXPECT_EQ(objs.at(bag).container->size_inv, 2);
  EXPECT_EQ(objs.at(bag).container->vmest_n, 7);
  EXPECT_EQ(objs.at(bag).ves, 4);

  // Out again: the volume comes back, the weight is the same.
  VzyatObjFromContainerPlayer(0, bag, "Все", true);
  EXPECT_EQ(Inv().kol_objs, 4);
  EXPECT_EQ(Inv().ves, 54);
  EXPECT_EQ(Inv().vmest, 32);
  EXPECT_EQ(objs.at(bag).ves, 2);
  EXPECT_EQ(objs.at(bag).container->vmest_n, 0);
  EXPECT_EQ(w.Read(0), "Ты берешь Яблоко из Мешка\r\nТы берешь Грушу из Мешка\r\n");
  // Taking everything back sends the observer one prompt only. A second bulk take, in lower case,
  // finds the bag empty and sends the observer nothing.
  EXPECT_EQ(CountOf(w.Read(1), ">"), 1u);
  VzyatObjFromContainerPlayer(0, bag, "все", true);
  EXPECT_EQ(w.Read(0), "В Мешке ничего нет.\r\n");
  EXPECT_EQ(w.Read(1), "");
}

// A bag on the floor takes the apple out of the inventory entirely, so both weight and volume fall
// to 0. Taking the apple back restores 1 and 3, and its area field returns to 0 as a carried
// object.
TEST_F(Carry, ABagOnTheFloorMovesBothWeightAndVolume) {
  const int bag = w.PlaceObj(1, 1, kBag);
  const int apple = w.GiveObj(0, 1, kApple);
  DropObjToContainerFromInvPlayer(0, bag, "яблоко", false);
  EXPECT_EQ(Inv().ves, 0);
  EXPECT_EQ(Inv().vmest, 0);
  EXPECT_EQ(w.Read(1), Colored("{WОлег{w{w кладет Яблоко в Мешок.\r\n\r\n>\r\n"));
  VzyatObjFromContainerPlayer(0, bag, "1.ябл", false);
  EXPECT_EQ(Inv().ves, 1);
  EXPECT_EQ(Inv().vmest, 3);
  EXPECT_EQ(ListGet(Inv().objs, Inv().kol_objs, 0), apple);
  EXPECT_EQ(objs.at(apple).area, 0);
  EXPECT_EQ(w.Read(0), "Ты кладешь Яблоко в Мешок\r\nТы берешь Яблоко из Мешка\r\n");
  EXPECT_EQ(w.Read(1), Colored("{WОлег{w{w берет Яблоко из Мешка.\r\n\r\n>\r\n"));
}

TEST_F(Carry, TakingOutOfACarriedBagKeepsTheWeightTest) {
  const int bag = w.GiveObj(0, 1, kBag);
  const int apple = w.GiveObj(0, 1, kApple);
  DropObjToContainerFromInvPlayer(0, bag, "яблоко", true);
  // With strength 0, even an apple whose weight is already carried fails the take test, so it
  // stays at index 0 of the bag.
  Oleg().sila_n = 0;  // even the apple's own weight, carried already, is too much
  w.ReadAll();
  VzyatObjFromContainerPlayer(0, bag, "яблоко", true);
  EXPECT_EQ(w.Read(0), "У тебя не хватает сил поднять Яблоко.\r\n");
  EXPECT_EQ(ListGet(objs.at(bag).container->objs, 1, 0), apple);
}

// When nothing moves, the observer gets no line and no prompt, and the log stays in the inventory.
TEST_F(Carry, ABulkWalkThatMovesNothingPromptsNobody) {
  const int bag = w.PlaceObj(1, 1, kBag);
  const int log = w.GiveObj(0, 1, kLog);
  w.ReadAll();
  DropObjToContainerFromInvPlayer(0, bag, "все", false);
  EXPECT_EQ(w.Read(0), "Бревно не влазит в Мешок.\r\n");
  EXPECT_EQ(w.Read(1), "");
  EXPECT_EQ(ListGet(Inv().objs, 1, 0), log);

  // The log is not a container, so the call sends nothing at all.
  DropObjToContainerFromInvPlayer(0, log, "все", false);  // no container: nothing at all
  EXPECT_EQ(w.Read(0), "");

  players[0].inventar.Reset();
  const int carried = w.GiveObj(0, 1, kBag);
  DropObjToContainerFromInvPlayer(0, carried, "все", true);
  EXPECT_EQ(w.Read(0), "в Мешку ничего нет.\r\n");
  // A bag cannot be put into itself, so "мешок" finds no candidate and the inventory still holds
  // only the bag.
  DropObjToContainerFromInvPlayer(0, carried, "мешок", true);  // itself: not a candidate
  EXPECT_EQ(w.Read(0), "Здесь этого не видно.\r\n");
  EXPECT_EQ(Inv().kol_objs, 1);
}

// Entry 0 of the bag holds the value 0 ahead of a real apple, and size_inv counts both.
TEST_F(Carry, ContentsEntriesOfZeroAreNeitherWalkedNorCounted) {
  const int bag = w.PlaceObj(1, 1, kBag);
  const int apple = CreateObj(1, kApple);
  OBJ& box = objs[bag];
  box.container.Write().objs.Write(0) = 0;  // a prototype number that made nothing
  box.container.Write().objs.Write(1) = apple;
  box.container.Write().size_inv = 2;
  const size_t instances = objs.size();
  // The walk skips the zero entry, so the apple is the first match, and size_inv falls from 2 to
  // 1.
  VzyatObjFromContainerPlayer(0, bag, "1.", false);  // an empty name matches every object
  EXPECT_EQ(w.Read(0), "Ты берешь Яблоко из Мешка\r\n");
  EXPECT_EQ(box.container->size_inv, 1);
  VzyatObjFromContainerPlayer(0, bag, "все", false);
  EXPECT_EQ(w.Read(0), "В Мешке ничего нет.\r\n");
  // Neither walk created an objects record for uid 0.
  EXPECT_EQ(objs.size(), instances);  // no lookup made a record of uid 0
  EXPECT_EQ(objs.count(0), 0u);
}

// Each call is given a position whose entry is not the object, such as the pear at 5 or the apple
// "in" the bag. Each returns that position unchanged, moves nothing and sends nothing.
TEST_F(Carry, AnActionHandedAWrongPositionDoesNothing) {
  const int apple = w.PlaceObj(1, 1, kApple);
  const int pear = w.PlaceObj(1, 1, kPear);
  const int bag = w.GiveObj(0, 1, kBag);
  w.ReadAll();
  EXPECT_EQ(VzyatObjPlayer(0, apple, 1, true, false, 0, false), 1);
  EXPECT_EQ(VzyatObjPlayer(0, pear, 5, true, false, 0, false), 5);
  EXPECT_EQ(DropObjPlayer(0, bag, 1, true, false, 0, false), 1);
  EXPECT_EQ(VzyatObjPlayer(0, apple, 0, true, false, bag, true), 0);  // not in the bag
  EXPECT_EQ(VzyatObjPlayer(0, 0, 0, true, false, 0, false), 0);
  EXPECT_EQ(w.Read(0), "");
  EXPECT_EQ(w.Read(1), "");
  EXPECT_EQ(RoomOrEmpty(1, 1).kol_objs, 2);
  EXPECT_EQ(Inv().kol_objs, 1);

  // The floor removal uses the object's own place, which may differ from the
  // room walked: the entry there must be the object.
  objs[pear].room = 7;
  // The pear still lies at entry 1 of room 1, but its own room field now says 7, where that entry
  // is not the pear, so the take is refused.
  EXPECT_EQ(VzyatObjPlayer(0, pear, 1, true, false, 0, false), 1);
  EXPECT_EQ(Inv().kol_objs, 1);
  EXPECT_EQ(RoomOrEmpty(1, 1).kol_objs, 2);
}

// Area 1 is loaded but has no room 99, so the drop must create that room's record rather than lose
// the object.
TEST_F(Carry, ADropIntoAMissingRoomMakesItsRecord) {
  const int apple = w.GiveObj(0, 1, kApple);
  Oleg().area = ::area = 1;
  Oleg().room = ::room = 99;  // teleported where no area file made a room
  ASSERT_EQ(FindRoom(1, 99), nullptr);
  EXPECT_EQ(DropObjPlayer(0, apple, 0, true, false, 0, false), -1);
  ASSERT_NE(FindRoom(1, 99), nullptr);
  EXPECT_EQ(ListGet(FindRoom(1, 99)->objs, FindRoom(1, 99)->kol_objs, 0), apple);
  EXPECT_EQ(objs.at(apple).room, 99);
  // Area 42 has no loaded area. The drop makes its room record, but ar and the last area number
  // stay as they were.
  const int ar_before = ar;
  ::area = 42;
  ::room = 3;
  DropObjPlayer(0, w.GiveObj(0, 1, kPear), 0, true, false, 0, false);
  ASSERT_NE(FindRoom(42, 3), nullptr);
  EXPECT_EQ(ar, ar_before);  // no loaded area
  EXPECT_EQ(AreaNumberAt(ar - 1), 1);
  // The take removes the apple from its own room (1, 99), not from the current ::area and ::room,
  // and returns -1.
  EXPECT_EQ(VzyatObjPlayer(0, apple, 0, true, false, 0, false),
            -1);  // taken back from its own place
  EXPECT_EQ(FindRoom(1, 99)->kol_objs, 0);
}

}  // namespace
