// areas.lst, the frame of an area file, the "#AREA" and "#ROOM" blocks, exits
// and placement lines, and hostile files.
#include "foundation/obj.h"
#include "foundation/player.h"
#include "foundation/world.h"
#include "support/store_area_support.h"

namespace {

using area_test::AreaTest;

// Area 3 has three rooms. Room 12 names none, so it keeps the default name.
const char* kTwoRooms =
    "#AREA 3\nname Лес\nhour_plus -5\nbreak;\n"
    "#ROOM 10\nname Опушка\nbreak;\n"
    "#ROOM 11\nname Чаща\nbreak;\n"
    "#ROOM 12\nbreak;\n";

TEST_F(AreaTest, AreaListCountsEveryLineAndLeavesMissingFilesEmpty) {
  // Each list line takes a slot, so ar is 3. The missing file leaves slot 1 with number 0 and is
  // logged, and the last line needs no newline.
  Write("areas.lst", "a.are\nmissing.are\nb.are");
  Write("database/areas/a.are", "#AREA 1\nbreak;\n");
  Write("database/areas/b.are", "#AREA 2\nbreak;\n");
  load_areas();
  EXPECT_EQ(ar, 3);
  EXPECT_EQ(AreaNumberAt(0), 1);
  EXPECT_EQ(number_areas.count(1), 0u);
  EXPECT_EQ(AreaNumberAt(1), 0);
  EXPECT_EQ(AreaNumberAt(2), 2);
  EXPECT_NE(Log().find("database/areas/missing.are: cannot be read"), std::string::npos);
}

TEST_F(AreaTest, AreaListEndsAtTilde) {
  // The list stops at "~", so the file after it is never loaded.
  Write("areas.lst", "~\na.are\n");
  Write("database/areas/a.are", "#AREA 1\nbreak;\n");
  load_areas();
  EXPECT_EQ(ar, 0);
  EXPECT_EQ(FindArea(1), nullptr);
}

TEST_F(AreaTest, MissingAreaListIsLogged) {
  load_areas();
  EXPECT_EQ(ar, 0);
  EXPECT_NE(Log().find("areas.lst: cannot be read"), std::string::npos);
}

TEST_F(AreaTest, AreaBlockAndRoomCount) {
  // Three #ROOM blocks give kol_rooms 4, as one block gives 2 in later tests. The area's where and
  // room 12's name keep their defaults, and a clean file logs nothing.
  Load(kTwoRooms);
  const AREA& a = areas[3];
  EXPECT_EQ(a.number, 3);
  EXPECT_EQ(a.name, "Лес");
  EXPECT_EQ(a.hour_plus, -5);
  EXPECT_EQ(a.where, "Ты в счастливом краю цветов и магнолий");
  EXPECT_EQ(a.kol_rooms, 4);
  EXPECT_EQ(a.number_rooms.at(0), 10);
  EXPECT_EQ(a.number_rooms.at(2), 12);
  EXPECT_EQ(a.rooms.at(11).name, "Чаща");
  EXPECT_EQ(a.rooms.at(12).name, "Божественная плеяда лугов");
  EXPECT_EQ(AreaNumberAt(0), 3);
  EXPECT_EQ(Log(), "");
}

TEST_F(AreaTest, ExitLines) {
  // Parts split at ";". Down gets an exit into area 3, room 40, but no exit in its own area.
  // name_1 keeps the blank before ";", and south needs no final ";".
  Load(
      "#AREA 1\nbreak;\n#ROOM 5\n"
      "north exit 12; door lock; key 5; key_area 2; name_4 дубовую дверь;\n"
      "down exit_area 3; exit_area_room 40;\n"
      "west name_1 дверь ;\n"
      "south exit 7\n"
      "break;\n");
  const EXITS& e = areas[1].rooms[5].exits;
  EXPECT_EQ(e.exit[DIR_NORTH], 12);
  EXPECT_EQ(e.door[DIR_NORTH], DOOR_LOCKED);
  EXPECT_EQ(e.key[DIR_NORTH], 5);
  EXPECT_EQ(e.key_area[DIR_NORTH], 2);
  EXPECT_EQ(e.name_4[DIR_NORTH], "дубовую дверь");
  EXPECT_EQ(e.exit_area[DIR_DOWN], 3);
  EXPECT_EQ(e.exit_area_room[DIR_DOWN], 40);
  EXPECT_EQ(e.exit[DIR_DOWN], 0);
  EXPECT_EQ(e.name_1[DIR_WEST], "дверь ");
  EXPECT_EQ(e.exit[DIR_SOUTH], 7);
}

TEST_F(AreaTest, UnknownDoorAndYesNoWordsLeaveTheFieldAndAreLogged) {
  Load(
      "#AREA 1\nbreak;\n#ROOM 5\neast door ajar;\nnebo yes\nwindows  yes\nosveshenie yes\nbreak;\n");
  const ROOM& r = areas[1].rooms[5];
  EXPECT_EQ(r.exits.door[DIR_EAST], 0);
  EXPECT_EQ(r.nebo, 1);
  EXPECT_EQ(r.windows, 0);
  EXPECT_EQ(r.osveshenie, 1);
  EXPECT_NE(Log().find("test.are:4: unknown door word"), std::string::npos);
  EXPECT_NE(Log().find("test.are:6: neither"), std::string::npos);
}

// Two templates share object number 7, and the room asks for mob 99 and object 8, which no block
// defines.
const char* kPlacement =
    "#AREA 1\nbreak;\n"
    "#MOB 4\nname_1 Заяц\nbreak;\n"
    "#OBJ 7\nname_1 Первый\nbreak;\n"
    "#OBJ 7\nname_1 Второй\nbreak;\n"
    "#ROOM 20\nmob 4;\nmob 4;\nmob 99;\nobj 7;\nobj 8;\nbreak;\n";

TEST_F(AreaTest, PlacementLines) {
  Load(kPlacement);
  const ROOM& r = areas[1].rooms[20];
  ASSERT_EQ(r.kol_mobs, 2);
  EXPECT_EQ(r.mobs.at(1), r.mobs.at(0) + 1);
  EXPECT_EQ(r.kol_repop, 2);
  EXPECT_EQ(r.repop_numbers.at(0), 4);
  EXPECT_EQ(r.repop_numbers.at(1), 4);
  EXPECT_EQ(r.repop_mobs.at(1), r.mobs.at(1));
  EXPECT_EQ(mobs.size(), 2u);
  const MOB& m = mobs.at(r.mobs.at(0));
  EXPECT_EQ(m.area, 1);
  EXPECT_EQ(m.room, 20);
  ASSERT_EQ(r.kol_objs, 1);
  const OBJ& o = objs.at(r.objs.at(0));
  EXPECT_EQ(o.name_1, "Первый");
  EXPECT_EQ(o.area, 1);
  EXPECT_EQ(o.room, 20);
  EXPECT_NE(Log().find("test.are:15: no mob template 99"), std::string::npos);
  EXPECT_NE(Log().find("test.are:17: no object template 8"), std::string::npos);
}

TEST_F(AreaTest, RoomBlockEndsAtBreakWithBlankButMobBlockDoesNot) {
  // A blank after "break;" still ends the room block but not the mob block, so name_2 В lands in
  // mob 2.
  Load("#AREA 1\nbreak;\n#ROOM 1\nname A\nbreak; \n#MOB 2\nname_1 Б\nbreak; \nname_2 В\nbreak;\n");
  EXPECT_EQ(areas[1].rooms[1].name, "A");
  EXPECT_EQ(areas[1].kol_mobs, 1);
  EXPECT_EQ(areas[1].mobs[0].name_2, "В");
}

TEST_F(AreaTest, RoomWithoutBreakTakesInTheNextBlock) {
  // Without "break;", the #ROOM 2 line is read inside room 1, so room 1 takes name B and no room 2
  // exists.
  Load("#AREA 1\nbreak;\n#ROOM 1\nname A\n#ROOM 2\nname B\nbreak;\n");
  const AREA& a = areas[1];
  EXPECT_EQ(a.rooms.at(1).name, "B");
  EXPECT_EQ(a.rooms.count(2), 0u);
  EXPECT_EQ(a.kol_rooms, 2);
}

TEST_F(AreaTest, DescriptionAtEndOfFileStillCountsTheRoom) {
  // The description runs to the end of the file: both lines are kept, the room is counted, and the
  // cut is logged.
  Load("#AREA 1\nbreak;\n#ROOM 1\ndesk\nодна\nдве");
  const AREA& a = areas[1];
  EXPECT_EQ(a.rooms.at(1).kol_desk, 2);
  EXPECT_EQ(a.rooms.at(1).desk.at(1), "две");
  EXPECT_EQ(a.kol_rooms, 2);
  EXPECT_NE(Log().find("end of file inside a room description"), std::string::npos);
}

// Hostile and broken files.

TEST_F(AreaTest, HeaderZeroNegativeOrRepeatedIsNotLoaded) {
  const char* rejected[] = {"#AREA 0\nbreak;\n#ROOM 1\nbreak;\n", "#AREA -4\nbreak;\n", "#AREA\n",
                            "#AREA 1\nname Второй\nbreak;\n"};
  Load("#AREA 1\nname Первый\nbreak;\n");
  for (const char* text : rejected) Load(text);
  // Each Load takes a slot of the list, so ar is 5. The four rejected headers leave their slots at
  // 0, and the first area 1 keeps its name.
  EXPECT_EQ(ar, 5);
  EXPECT_EQ(AreaNumberAt(0), 1);
  for (int i = 1; i < 5; ++i) {
    EXPECT_EQ(number_areas.count(i), 0u) << i;
    EXPECT_EQ(AreaNumberAt(i), 0) << i;
  }
  EXPECT_EQ(areas[1].name, "Первый");
  EXPECT_EQ(areas.count(0), 0u);
  const std::string log = Log();
  EXPECT_NE(log.find("test.are:1: area number 0 is not above 0"), std::string::npos);
  EXPECT_NE(log.find("area number -4 is not above 0"), std::string::npos);
  EXPECT_NE(log.find("area 1 is already loaded"), std::string::npos);
}

TEST_F(AreaTest, RoomZeroIsIgnoredButANegativeNumberIsARoom) {
  Load("#AREA 1\nbreak;\n#ROOM 0\nname Нигде\nbreak;\n#ROOM -2\nname Подвал\nbreak;\n");
  const AREA& a = areas[1];
  EXPECT_EQ(a.rooms.count(0), 0u);
  EXPECT_EQ(a.rooms.at(-2).name, "Подвал");
  EXPECT_EQ(a.number_rooms.at(0), -2);
  EXPECT_EQ(a.kol_rooms, 2);
  EXPECT_NE(Log().find("test.are:3: room number 0 means no room"), std::string::npos);
}

TEST_F(AreaTest, BlocksBeforeTheAreaLineAndSecondAreaAreIgnored) {
  // The #ROOM and #MOB blocks before #AREA are dropped. #AREA 5 is ignored, so its name does not
  // apply; room 3 goes to area 2, which keeps its default name.
  Load(
      "#ROOM 1\nname X\nbreak;\n#MOB 1\nbreak;\n#AREA 2\nbreak;\n#AREA 5\nname Y\nbreak;\n#ROOM 3\nbreak;\n");
  EXPECT_EQ(areas[2].kol_mobs, 0);
  EXPECT_EQ(areas[2].name, "Божественный храм");
  EXPECT_EQ(areas[2].kol_rooms, 2);
  EXPECT_EQ(areas.count(5), 0u);
  EXPECT_NE(Log().find("block before the \"#AREA\" line ignored"), std::string::npos);
  EXPECT_NE(Log().find("second \"#AREA\" block ignored"), std::string::npos);
}

TEST_F(AreaTest, CarriageReturnsKeepTheirMeaningAndAreLoggedOnce) {
  // Values keep their trailing carriage return, and only the first such line is logged. "break;\r"
  // ends the room but not a mob block, so #MOB 1 runs to the end of the file and takes in #MOB 2.
  Load(
      "#AREA 1\r\nname Лес\r\nbreak;\r\n#ROOM 1\r\nname A\r\nbreak;\r\n"
      "#MOB 1\r\nname_1 Заяц\r\nbreak;\r\n#MOB 2\r\nbreak;\r\n");
  const AREA& a = areas[1];
  EXPECT_EQ(a.name, "Лес\r");
  EXPECT_EQ(a.rooms.at(1).name, "A\r");
  EXPECT_EQ(a.kol_mobs, 1);  // runs to the end of the file
  const std::string log = Log();
  EXPECT_NE(log.find("test.are:1: line ends with a carriage return"), std::string::npos);
  EXPECT_EQ(log.find("carriage return", log.find("carriage return") + 1), std::string::npos);
  EXPECT_NE(log.find("end of file inside a \"#MOB\" block"), std::string::npos);
}

TEST_F(AreaTest, HugeNumbersSaturate) {
  // Numbers past the int range clamp to INT_MAX or INT_MIN and are logged.
  Load("#AREA 99999999999999\nbreak;\n");
  EXPECT_EQ(AreaNumberAt(0), INT_MAX);
  Load("#AREA 2\nx -99999999999\nbreak;\n#ROOM 1\nnorth exit 99999999999;\nbreak;\n");
  EXPECT_EQ(areas[2].x, INT_MIN);
  EXPECT_EQ(areas[2].rooms[1].exits.exit[DIR_NORTH], INT_MAX);
  EXPECT_NE(Log().find("number out of range"), std::string::npos);
}

TEST_F(AreaTest, OverlongLineIsCutAndReadingGoesOn) {
  // The name gets 9999 minus 5 characters, the 5 being "name ". The rest of the long line is not
  // read as new lines, so where is still тут.
  Load("#AREA 1\nname " + std::string(20000, 'z') + "\nwhere тут\nbreak;\n");
  EXPECT_EQ(areas[1].name.size(), 9999u - 5u);
  EXPECT_EQ(areas[1].where, "тут");
  EXPECT_NE(Log().find("test.are:2: line too long"), std::string::npos);
}

TEST_F(AreaTest, ScriptSectionsAreCountedAndSkipped) {
  // Both #SCRIPT headers, numbered or not, count in sc, and their lines are skipped up to the next
  // block, so room 4 still loads.
  Load("#AREA 1\nbreak;\n#SCRIPT 1\nname X\n#SCRIPT\n#ROOM 4\nbreak;\n");
  EXPECT_EQ(sc, 2);
  EXPECT_EQ(areas[1].kol_rooms, 2);
}

}  // namespace
