// The "#MOB" block: keys, the race and level lines in file order, sub-blocks.
#include "foundation/world.h"
#include "support/store_area_support.h"

namespace {

using area_test::AreaTest;

// Fixture that adds one race before each case, so a rasa line in a block has something to copy
// from.
class MobBlockTest : public AreaTest {
 protected:
  void SetUp() override {
    AreaTest::SetUp();
    // Registers "orc" with hp 30 and sila 4 as the only race; kol_races_mob must be 1 to match the
    // single filled slot.
    RACE orc;
    orc.name = "orc";
    orc.hp = 30;
    orc.sila = 4;
    races_mob[0] = orc;
    kol_races_mob = 1;
  }
};

TEST_F(MobBlockTest, HeaderGivesNumberAndIdentity) {
  // The header number 7 fills both number and number_in_area. The number_area key changes only
  // that field, and the record is still counted in area 3's mob count.
  const MOB& m = Mob("number_area 1\n");
  EXPECT_EQ(m.number, 7);
  EXPECT_EQ(m.number_in_area, 7);
  EXPECT_EQ(m.number_area, 1);
  EXPECT_EQ(areas[3].kol_mobs, 1);
}

TEST_F(MobBlockTest, RaceLineOverwritesLinesAboveIt) {
  // Lines apply in file order. The race copies its hp 30 over an hp 50 read earlier, and an hp
  // line after the race overrides the race.
  EXPECT_EQ(Mob("hp 50\nrasa orc\n").hp, 30);
  EXPECT_EQ(Mob("rasa orc\nhp 50\n").hp, 50);
}

TEST_F(MobBlockTest, RaceAfterInventoryEmptiesIt) {
  // The race line also clears the inventory read before it, so the count, weight and capacity all
  // go back to 0.
  const MOB& m = Mob("inventar\nvmest 10\nves 5\nOBJ\n12\n13\n~\n~\nrasa orc\n");
  EXPECT_EQ(m.inventar.kol_objs, 0);
  EXPECT_EQ(m.inventar.ves, 0);
  EXPECT_EQ(m.inventar.vmest, 0);
}

TEST_F(MobBlockTest, InventorySubBlock) {
  // The OBJ list ends at the first ~ with two entries, 12 and 13. The second ~ closes the
  // inventory, so name_1 is read as a mob key again.
  const MOB& m = Mob("inventar\nvmest 10\nves 5\nOBJ\n12\n13\n~\n~\nname_1 Заяц\n");
  EXPECT_EQ(m.inventar.vmest, 10);
  EXPECT_EQ(m.inventar.ves, 5);
  ASSERT_EQ(m.inventar.kol_objs, 2);
  EXPECT_EQ(m.inventar.objs.at(1), 13);
  EXPECT_EQ(m.name_1, "Заяц");
}

TEST_F(MobBlockTest, LevelRaisesFromTheLinesAbove) {
  // Two raises from sila 10 and mudrost 5 take hpmax from 20 to 60, manamax from 0 to 20 and mvmax
  // from 0 to 60. hp follows hpmax, and the stats stay as read.
  const MOB& m = Mob("sila 10\nmudrost 5\nhpmax 20\nlevel 2\n");
  EXPECT_EQ(m.hpmax, 60);
  EXPECT_EQ(m.hp, 60);
  EXPECT_EQ(m.manamax, 20);
  EXPECT_EQ(m.mvmax, 60);
  EXPECT_EQ(m.level, 2);
  EXPECT_EQ(m.sila, 10);
}

TEST_F(MobBlockTest, LevelNoSetsTheLevelAlone) {
  // level_no stores the level and applies no raises, so hpmax stays 0 even with sila 10.
  const MOB& m = Mob("sila 10\nlevel_no 7\n");
  EXPECT_EQ(m.level, 7);
  EXPECT_EQ(m.hpmax, 0);
}

TEST_F(MobBlockTest, HugeLevelAppliesAtMostAThousandRaises) {
  // The level is kept as written, but with sila 1 only kMaxLevelRaises raises apply, so hpmax ends
  // at twice that cap. The log entry cites test.are and the 1000 cap.
  const MOB& m = Mob("sila 1\nlevel 2000000000\n");
  EXPECT_EQ(m.level, 2000000000);
  EXPECT_EQ(m.hpmax, 2 * kMaxLevelRaises);
  EXPECT_NE(Log().find("test.are:5: level 2000000000 applies only 1000 raises"), std::string::npos);
}

TEST_F(MobBlockTest, FlagsGetTheirSuffix) {
  // Flags always end with ", ", so a block with no flags line still gets the bare suffix.
  EXPECT_EQ(Mob("flags ne_hodit\n").flags, "ne_hodit, ");
  EXPECT_EQ(Mob("").flags, ", ");
}

TEST_F(MobBlockTest, GoodsRows) {
  // A row without a stock copies its price (12 150 gives stock 150). A lone number gives price and
  // stock 9. A stock of -1 is kept as read.
  const MOB& m = Mob("torg_list\n12 150 -1\n14 20 3\n12 150\n9\n~\n");
  ASSERT_EQ(m.torg_list->kol, 4);
  EXPECT_EQ(m.torg_list->number_obj.at(0), 12);
  EXPECT_EQ(m.torg_list->price.at(0), 150);
  EXPECT_EQ(m.torg_list->stock.at(0), -1);
  EXPECT_EQ(m.torg_list->stock.at(1), 3);
  EXPECT_EQ(m.torg_list->price.at(2), 150);
  EXPECT_EQ(m.torg_list->stock.at(2), 150);
  EXPECT_EQ(m.torg_list->price.at(3), 9);
  EXPECT_EQ(m.torg_list->stock.at(3), 9);
}

TEST_F(MobBlockTest, GoodsHeaderWithBlankIsNoHeader) {
  // A trailing blank makes "torg_list " a different word, so the rows after it are not read as
  // goods.
  EXPECT_EQ(Mob("torg_list \n12 150 -1\n~\n").torg_list->kol, 0);
}

TEST_F(MobBlockTest, SnarListsAppend) {
  // Each snar sub-block appends to the list instead of replacing it: 21 and then 22 give two
  // entries.
  const MOB& m = Mob("snar\n21\n~\nname_1 X\nsnar\n22\n~\n");
  ASSERT_EQ(m.kol_snar, 2);
  EXPECT_EQ(m.snar.at(0), 21);
  EXPECT_EQ(m.snar.at(1), 22);
}

TEST_F(MobBlockTest, WearSlotsMoneyAndDescription) {
  // gold 5000000000 is kept past the int range and serebro keeps its minus sign. golova and
  // ves_snar go into the worn-slot record while ves stays on the mob, and type after the desk ~ is
  // a mob key again.
  const MOB& m = Mob(
      "golova 5\nves_snar 12\nves 70\ngold 5000000000\nserebro -3\ndesk\nстрока\n~\ntype shopper\n");
  EXPECT_EQ(m.snaryajenie.golova, 5);
  EXPECT_EQ(m.snaryajenie.ves_snar, 12);
  EXPECT_EQ(m.ves, 70);
  EXPECT_EQ(m.gold, 5000000000LL);
  EXPECT_EQ(m.serebro, -3);
  EXPECT_EQ(m.kol_desk, 1);
  EXPECT_EQ(m.type, "shopper");
}

TEST_F(MobBlockTest, SameNumberTwiceGivesTwoTemplatesAndCreationUsesTheFirst) {
  // Both #MOB 7 blocks count toward the area. The room's "mob 7" builds its mob from the first
  // one, named A.
  Load(
      "#AREA 3\nbreak;\n#MOB 7\nname_1 A\nbreak;\n#MOB 7\nname_1 B\nbreak;\n#ROOM 1\nmob 7;\nbreak;\n");
  EXPECT_EQ(areas[3].kol_mobs, 2);
  EXPECT_EQ(mobs.at(areas[3].rooms[1].mobs.at(0)).name_1, "A");
}

}  // namespace
