// The "#OBJ" block and its sub-blocks, in area files and through
// ReadObjBlocks (the player's object file).
#include "foundation/obj.h"
#include "foundation/world.h"
#include "support/store_area_support.h"

namespace {

using area_test::AreaTest;

// Fixture that registers one drink before each case, so vessels can refer to it by uid_nap.
class ObjBlockTest : public AreaTest {
 protected:
  void SetUp() override {
    AreaTest::SetUp();
    // Drink number 2 is water, with two name forms, drink 10 and pyanka 1; it is stored under the
    // key 2 in naps.
    NAP water;
    water.name_1 = "вода";
    water.name_4 = "воду";
    water.drink = 10;
    water.pyanka = 1;
    water.number = 2;
    naps[2] = water;
  }
};

TEST_F(ObjBlockTest, IdentityFromHeaderAndKeys) {
  // With no keys, number and number_in_area come from the header 7, and number_area comes from
  // area 3. Keys override those last two one by one, and the earlier record a keeps its own
  // values.
  const OBJ& a = Obj("");
  EXPECT_EQ(a.number, 7);
  EXPECT_EQ(a.number_in_area, 7);
  EXPECT_EQ(a.number_area, 3);
  const OBJ& b = Obj("number_area 1\nnumber_in_area 40\n");
  EXPECT_EQ(b.number, 7);
  EXPECT_EQ(b.number_in_area, 40);
  EXPECT_EQ(b.number_area, 1);
  EXPECT_EQ(a.number_area, 3);
}

TEST_F(ObjBlockTest, SeatsAndSitAndFlags) {
  struct Case {
    const char* lines;
    int kol_mest, kol_mest_n;
  };
  // kol_mest_n follows kol_mest unless it is given. kol_mest 4 gives 4 and 4, an explicit 0 gives
  // 4 and 0, and with no key both stay 1.
  const Case cases[] = {{"kol_mest 4\n", 4, 4}, {"kol_mest 4\nkol_mest_n 0\n", 4, 0}, {"", 1, 1}};
  for (const Case& c : cases) {
    const OBJ& o = Obj(c.lines);
    EXPECT_EQ(o.kol_mest, c.kol_mest) << c.lines;
    EXPECT_EQ(o.kol_mest_n, c.kol_mest_n) << c.lines;
  }
  // sit 5 reads as true and sit 0 as false.
  EXPECT_TRUE(Obj("sit 5\n").sit);
  EXPECT_FALSE(Obj("sit 0\n").sit);
  EXPECT_EQ(Obj("flags ne_vzyat\n").flags, "ne_vzyat, ");
  EXPECT_EQ(Obj("").flags, ", ");
}

TEST_F(ObjBlockTest, ContainerWithContents) {
  // door lock becomes DOOR_LOCKED, and rescore is stored on the object itself. The OBJ list holds
  // 31 and 32, and after the two ~ lines ves is an object key again.
  const OBJ& o = Obj(
      "type container\ncontainer\nvmest 100\ndoor lock\nkey 12\nrescore no\nOBJ\n31\n32\n~\n~\nves 9\n");
  EXPECT_EQ(o.container->vmest, 100);
  EXPECT_EQ(o.container->door, DOOR_LOCKED);
  EXPECT_EQ(o.container->key, 12);
  EXPECT_EQ(o.rescore, "no");
  ASSERT_EQ(o.container->size_inv, 2);
  EXPECT_EQ(o.container->objs.at(0), 31);
  EXPECT_EQ(o.container->objs.at(1), 32);
  EXPECT_EQ(o.ves, 9);
}

TEST_F(ObjBlockTest, VesselTakesItsLiquid) {
  const OBJ& a = Obj(
      "sosud\nuid_nap 2\nname_1 вино\nname_nap вода\nvmest -1\nkol_nap -1\nplus\nhp 3\nmana 2\nzashita 5\n~\n~\n");
  EXPECT_EQ(a.sosud->name_1, "вода");
  EXPECT_EQ(a.sosud->name_4, "воду");
  EXPECT_EQ(a.sosud->drink, 10);
  EXPECT_EQ(a.sosud->pyanka, 1);
  EXPECT_EQ(a.sosud->name_nap, "вода");
  EXPECT_EQ(a.sosud->vmest, -1);
  EXPECT_EQ(a.sosud->plus.hp, 3);
  EXPECT_EQ(a.sosud->plus.mana, 2);
  EXPECT_EQ(a.sosud->plus.zashita, 0);
  // uid_nap 0 keeps the block's own name_1 and drink 4.
  const OBJ& own = Obj("sosud\nuid_nap 0\nname_1 вино\ndrink 4\n~\n");
  EXPECT_EQ(own.sosud->name_1, "вино");
  EXPECT_EQ(own.sosud->drink, 4);
  // An unknown uid_nap 9 clears name, drink and pyanka, and adds no entry to naps.
  const OBJ& none = Obj("sosud\nuid_nap 9\nname_1 вино\ndrink 4\npyanka 2\n~\n");
  EXPECT_EQ(none.sosud->name_1, "");
  EXPECT_EQ(none.sosud->drink, 0);
  EXPECT_EQ(none.sosud->pyanka, 0);
  EXPECT_EQ(naps.count(9), 0u);
}

TEST_F(ObjBlockTest, DoorWordsInEveryPart) {
  // open, close and lock map to the same door values in containers, vessels and portals. An
  // unknown word leaves 0 and writes a log entry.
  const OBJ& o = Obj("container\ndoor open\n~\nsosud\ndoor close\n~\nportal\ndoor lock\n~\n");
  EXPECT_EQ(o.container->door, DOOR_OPEN);
  EXPECT_EQ(o.sosud->door, DOOR_CLOSED);
  EXPECT_EQ(o.portal->door, DOOR_LOCKED);
  const OBJ& odd = Obj("container\ndoor ajar\n~\n");
  EXPECT_EQ(odd.container->door, 0);
  EXPECT_NE(Log().find("unknown door word"), std::string::npos);
}

TEST_F(ObjBlockTest, PortalLists) {
  // Each desk_ list inside the portal ends at its own ~, and a line starting with $__ is kept
  // whole. A list that is not given stays at 0, and what_to_snar after the portal's ~ belongs to
  // the object.
  const OBJ& o = Obj(
      "portal\narea 0\nroom 5\ndesk_go\nидешь\n~\ndesk_go_out_all\n$__ пришел\nи стоит\n~\n~\nwhat_to_snar ruki\n");
  EXPECT_EQ(o.portal->area, 0);
  EXPECT_EQ(o.portal->room, 5);
  EXPECT_EQ(o.portal->kol_desk_go, 1);
  EXPECT_EQ(o.portal->kol_desk_go_out_all, 2);
  EXPECT_EQ(o.portal->desk_go_out_all.at(0), "$__ пришел");
  EXPECT_EQ(o.portal->kol_desk_go_to_all, 0);
  EXPECT_EQ(o.what_to_snar, "ruki");
}

TEST_F(ObjBlockTest, BonusesAndDescription) {
  // Keys inside plus may be negative (hpmax -2), and two desk lines give kol_desk 2.
  const OBJ& o = Obj("plus\nadmin 1\nmv 4\nhpmax -2\n~\ndesk\nодна\nдве\n~\nlevel 3\n");
  EXPECT_EQ(o.plus.admin, 1);
  EXPECT_EQ(o.plus.mv, 4);
  EXPECT_EQ(o.plus.hpmax, -2);
  EXPECT_EQ(o.kol_desk, 2);
  EXPECT_EQ(o.level, 3);
}

TEST_F(ObjBlockTest, DeskWithBlankOpensNothing) {
  // "desk " with a trailing blank opens no list, so name_1 Меч is still read as an object key.
  const OBJ& o = Obj("desk \nname_1 Меч\n~\n");
  EXPECT_EQ(o.kol_desk, 0);
  EXPECT_EQ(o.name_1, "Меч");
}

TEST_F(ObjBlockTest, BreakWithBlankDoesNotEndTheBlock) {
  // "break; " with a trailing blank does not close object 1. The lines that follow, including
  // name_1 B, go on filling the same record, so the area ends with one object named B.
  Load("#AREA 3\nbreak;\n#OBJ 1\nname_1 A\nbreak; \n#OBJ 2\nname_1 B\nbreak;\n");
  EXPECT_EQ(areas[3].kol_objs, 1);
  EXPECT_EQ(areas[3].objs[0].name_1, "B");
}

TEST_F(ObjBlockTest, MissingSubBlockEndRunsToTheEndOfTheFile) {
  // With no ~, the desk list takes "break;" as its second line and runs to the end of input. The
  // object is still stored with its flag suffix, and the log records the early end.
  Load("#AREA 3\nbreak;\n#OBJ 1\ndesk\nстрока\nbreak;\n");
  EXPECT_EQ(areas[3].kol_objs, 1);
  EXPECT_EQ(areas[3].objs[0].kol_desk, 2);
  EXPECT_EQ(areas[3].objs[0].flags, ", ");
  EXPECT_NE(Log().find("end of file inside an object description"), std::string::npos);
}

TEST_F(ObjBlockTest, ObjectFileBlocksGoIntoTheGivenArea) {
  std::istringstream in(
      "#AREA 5\nbreak;\n#ROOM 1\nbreak;\n#OBJ 40\nname_1 Шлем\nnumber_area 2\nnumber_in_area 3\n"
      "flags ne_vzyat\nbreak;\n#OBJ 41\nbreak;\n");
  // Every block goes into area 0, the area passed in. The #AREA 5 header creates no area and
  // registers no area number, while the number_area and number_in_area keys and the header numbers
  // are kept.
  ReadObjBlocks(in, "database/objs/x", 0);
  const AREA& a = areas[0];
  ASSERT_EQ(a.kol_objs, 2);
  EXPECT_EQ(a.objs.at(0).number, 40);
  EXPECT_EQ(a.objs.at(0).number_area, 2);
  EXPECT_EQ(a.objs.at(0).number_in_area, 3);
  EXPECT_EQ(a.objs.at(0).flags, "ne_vzyat, ");
  EXPECT_EQ(a.objs.at(1).number, 41);
  EXPECT_EQ(areas.count(5), 0u);
  EXPECT_EQ(number_areas.size(), 0u);
}

TEST_F(ObjBlockTest, EveryBlockStartsFromAFreshRecord) {
  // Plants three desk lines and a two-entry container in slot 0. Reading a new block there must
  // start from a default record, so neither survives.
  areas[0].objs[0].kol_desk = 3;
  areas[0].objs[0].container.Write().size_inv = 2;
  std::istringstream in("#OBJ 1\nname_1 A\nbreak;\n");
  ReadObjBlocks(in, "x", 0);
  EXPECT_EQ(areas[0].objs[0].kol_desk, 0);
  EXPECT_EQ(areas[0].objs[0].container->size_inv, 0);
}

TEST_F(ObjBlockTest, SelfContainingContainerIsCutAtCreation) {
  // Object 1 lists itself as its own contents. When the room creates it, the container keeps one
  // entry and creation stays bounded, well under 40 objects.
  Load(
      "#AREA 3\nbreak;\n#OBJ 1\ntype container\ncontainer\nOBJ\n1\n~\n~\nbreak;\n#ROOM 1\nobj 1;\nbreak;\n");
  const ROOM& r = areas[3].rooms[1];
  ASSERT_EQ(r.kol_objs, 1);
  const OBJ& o = objs.at(r.objs.at(0));
  ASSERT_EQ(o.container->size_inv, 1);
  EXPECT_LT(objs.size(), 40u);
}

}  // namespace
