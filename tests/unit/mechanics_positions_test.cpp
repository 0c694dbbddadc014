// Sitting, sleeping and standing: positions and the places of furniture.
#include <gtest/gtest.h>

#include "foundation/obj.h"
#include "foundation/player.h"
#include "foundation/world.h"
#include "mechanics/positions.h"
#include "support/fresh_test.h"

namespace {

// Uids of two furniture objects made directly in objs: the bench with two places and the sofa with
// one.
constexpr int kBench = 301;
constexpr int kSofa = 302;

class Positions : public test_support::FreshTest {
 protected:
  void SetUp() override {
    MakeFurniture(kBench, 2);
    MakeFurniture(kSofa, 1);
    for (int s = 0; s < 3; ++s) {
      // Socket 0: what they are told goes nowhere.
      players[s].area = 1;
      players[s].room = 1;
    }
  }
  // kol_mest is the total number of places and kol_mest_n the free ones; both start equal.
  static void MakeFurniture(int uid, int places) {
    OBJ& o = objs[uid];
    o.uid = uid;
    o.type = "mebel_sit";
    o.name_1 = "Скамья";
    o.name_4 = "скамью";
    o.kol_mest = places;
    o.kol_mest_n = places;
  }
};

TEST_F(Positions, TwoPlacesTakenAndGivenBack) {
  SitPlayer(0, kBench);
  EXPECT_EQ(objs.at(kBench).kol_mest_n, 1);
  SitPlayer(1, kBench);
  EXPECT_EQ(objs.at(kBench).kol_mest_n, 0);
  EXPECT_TRUE(objs.at(kBench).sit);

  SitPlayer(2, kBench);  // no place left: nothing changes
  EXPECT_EQ(players[2].sost, "normal");
  // Lying down on the full bench is refused the same way and leaves where_sit at 0.
  SleepPlayer(2, kBench);
  EXPECT_EQ(players[2].sost, "normal");
  EXPECT_EQ(players[2].where_sit, 0);
  EXPECT_EQ(objs.at(kBench).kol_mest_n, 0);

  StandPlayer(0);
  EXPECT_EQ(players[0].sost, "normal");
  EXPECT_EQ(players[0].where_sit, 0);
  EXPECT_EQ(objs.at(kBench).kol_mest_n, 1);
  // sit stays set while one place is still taken and clears only when both are free again.
  EXPECT_TRUE(objs.at(kBench).sit);
  StandPlayer(1);
  EXPECT_EQ(objs.at(kBench).kol_mest_n, 2);
  EXPECT_FALSE(objs.at(kBench).sit);
}

TEST_F(Positions, OnTheFloor) {
  // Furniture uid 0 is the floor: the position changes, but no seat is recorded.
  SitPlayer(0, 0);
  EXPECT_EQ(players[0].sost, "sit");
  SleepPlayer(0, 0);
  EXPECT_EQ(players[0].sost, "sleep");
  EXPECT_EQ(players[0].where_sit, 0);
  StandPlayer(0);
  EXPECT_EQ(players[0].sost, "normal");
}

TEST_F(Positions, SleepingOnTheFloorKeepsTheSeat) {
  SitPlayer(0, kSofa);
  // Lying on the floor while seated keeps the sofa place, which is given back only on standing.
  SleepPlayer(0, 0);
  EXPECT_EQ(players[0].sost, "sleep");
  EXPECT_EQ(players[0].where_sit, kSofa);
  EXPECT_EQ(objs.at(kSofa).kol_mest_n, 0);
  StandPlayer(0);
  EXPECT_EQ(objs.at(kSofa).kol_mest_n, 1);
  EXPECT_FALSE(objs.at(kSofa).sit);
}

TEST_F(Positions, LyingDownOnOnesOwnSeatNeedsNoSecondPlace) {
  SitPlayer(0, kSofa);
  // Lying on one's own seat takes no second place.
  SleepPlayer(0, kSofa);
  EXPECT_EQ(players[0].sost, "sleep");
  EXPECT_EQ(players[0].where_sit, kSofa);
  EXPECT_EQ(objs.at(kSofa).kol_mest_n, 0);
  StandPlayer(0);
  EXPECT_EQ(objs.at(kSofa).kol_mest_n, 1);
}

TEST_F(Positions, LyingDownOnOtherFurnitureGivesTheFirstSeatBack) {
  SitPlayer(0, kSofa);
  // The sofa place is given back and one bench place is taken.
  SleepPlayer(0, kBench);
  EXPECT_EQ(players[0].where_sit, kBench);
  EXPECT_EQ(objs.at(kSofa).kol_mest_n, 1);
  EXPECT_FALSE(objs.at(kSofa).sit);
  EXPECT_EQ(objs.at(kBench).kol_mest_n, 1);
  StandPlayer(0);
  EXPECT_EQ(objs.at(kBench).kol_mest_n, 2);
  EXPECT_EQ(objs.at(kSofa).kol_mest_n, 1);
}

TEST_F(Positions, NoPlaceOnTheOtherFurnitureKeepsTheFirstSeat) {
  SitPlayer(1, kSofa);  // the sofa is full
  SitPlayer(0, kBench);
  // The sofa has no free place, so the player stays seated on the bench.
  SleepPlayer(0, kSofa);
  EXPECT_EQ(players[0].sost, "sit");
  EXPECT_EQ(players[0].where_sit, kBench);
  EXPECT_EQ(objs.at(kBench).kol_mest_n, 1);
  EXPECT_EQ(objs.at(kSofa).kol_mest_n, 0);
}

TEST_F(Positions, StandingWhileStandingChangesNothing) {
  players[0].where_sit = kBench;  // not possible in play; shows nothing is given back
  StandPlayer(0);
  // A standing player gives nothing back and keeps where_sit.
  EXPECT_EQ(objs.at(kBench).kol_mest_n, 2);
  EXPECT_EQ(players[0].where_sit, kBench);
}

TEST_F(Positions, AnUnknownPositionStandsUpAndGivesThePlaceBack) {
  SitPlayer(0, kBench);
  // An unknown sost is stood up like a seated one, and the bench place is returned.
  players[0].sost = "levitate";
  StandPlayer(0);
  EXPECT_EQ(players[0].sost, "normal");
  EXPECT_EQ(objs.at(kBench).kol_mest_n, 2);
  EXPECT_FALSE(objs.at(kBench).sit);
}

}  // namespace
