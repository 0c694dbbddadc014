/*
 * Checks the look at a room, its exits line, the lists of players and mobs in a room, the
 * description printers, the movement verbs and object case names. The RoomView fixture builds area
 * 1 room 10 with exits, objects, a mob and seven other characters. Each test calls an output
 * function for viewer slot 0 and compares the captured text. Tests also check that looking sets
 * the globals ::area and ::room to the viewer's place and adds no areas, rooms, objects or mobs.
 */
#include <gtest/gtest.h>

#include <string>

#include "foundation/player.h"
#include "foundation/world.h"
#include "output/room_view.h"
#include "support/fresh_test.h"
#include "support/output_capture.h"

using test_views::CapturedSlot;
using test_views::Colored;

namespace {

// Area 1, room 10 with doors and cross-area exits, two objects, a mob and
// four other characters of whom three are shown.
class RoomView : public test_support::FreshTest {
 protected:
  void SetUp() override {
    ROOM& r = areas[1].rooms[10];
    r.number = 10;
    r.name = "Площадь";
    r.desk.Write(0) = "Широкая площадь.";
    r.desk.Write(1) = "{GТрава{w растет.";
    r.desk.Write(2) = "stale line";
    // kol_desk 2 keeps the third line from being shown.
    r.kol_desk = 2;
    r.exits.exit[DIR_NORTH] = 11;
    r.exits.door[DIR_NORTH] = DOOR_OPEN;
    r.exits.exit[DIR_WEST] = 12;
    r.exits.door[DIR_WEST] = DOOR_CLOSED;
    r.exits.exit[DIR_EAST] = 13;  // both a room here and one in area 3
    r.exits.exit_area[DIR_EAST] = 3;
    r.exits.exit_area_room[DIR_EAST] = 1;
    r.exits.door[DIR_EAST] = DOOR_LOCKED;
    // Down leads only to another area, with no local room, and is still listed.
    r.exits.exit_area[DIR_DOWN] = 2;
    r.exits.exit_area_room[DIR_DOWN] = 5;
    r.objs.Write(0) = 5;
    // Id 0 marks an empty entry that the room view skips, whereas id 40 in
    // ObjectsAndMobsWithoutInstance still prints a blank line.
    r.objs.Write(1) = 0;
    r.objs.Write(2) = 6;
    r.objs.Write(3) = 9;  // past the count
    r.kol_objs = 3;
    r.mobs.Write(0) = 7;
    r.mobs.Write(1) = 0;
    r.mobs.Write(2) = 8;  // past the count
    r.kol_mobs = 2;

    objs[5].name_room = "Меч лежит здесь.";
    objs[6].name_room = "{GЗеленый камень{w";
    // name_6 of the object a character sits on supplies the furniture phrase, as in на кровати.
    objs[8].name_6 = "кровати";
    objs[9].name_room = "Невидимка";
    mobs[7].name_room = "Стражник стоит здесь.";
    mobs[7].name_1 = "стражник";
    mobs[8].name_room = "Невидимый моб";

    Player& me = viewer.player();
    me.name_1 = "Я";
    me.area = 1;
    me.room = 10;

    Place(1, "Иван");
    players[1].titul = "Сэр";
    players[1].main_titul = "Храбрый";
    Place(2, "Бог");
    // Admin 1 puts {D before Бог's name, and he is shown asleep on object 8.
    players[2].admin = 1;
    players[2].sost = "sleep";
    players[2].where_sit = 8;
    Place(3, "Петр");
    players[3].sost = "sit";
    Place(4, "Гость");
    players[4].reg = 0;  // not yet a registered character
    Place(5, "Далекий");
    // Room 11, STATUS_CREATE and socket 0 each keep a character out of the view, as reg 0 does
    // above.
    players[5].room = 11;
    Place(6, "Новичок");
    players[6].status = STATUS_CREATE;
    Place(7, "Тень");
    players[7].socket = 0;
  }
  // A character in the game in the viewer's room; his socket is never used.
  void Place(int k, const char* name) {
    Player& p = players[k];
    // A nonzero socket counts as connected; slot 7 shows that 0 hides a character.
    p.socket = 1000 + k;
    p.status = STATUS_PLAYING;
    p.reg = 1;
    p.area = 1;
    p.room = 10;
    p.name_1 = name;
  }

  CapturedSlot viewer{0};
};

// North is open and plain. West (closed) and east (locked) are starred, and east appears twice:
// once for the local room and once for area 3.
const char* const kExitsLine = "{C[Выходы: север *запад* *восток* *восток* вниз]{w\r\n";

TEST_F(RoomView, WholeViewByteForByte) {
  std::size_t objects = objs.size(), creatures = mobs.size();
  CoutLocation(0);
  std::string expected =
      "{WПлощадь{w\r\n"
      "Широкая площадь.\r\n"
      "{GТрава{w растет.\r\n"
      "\r\n" +
      std::string(kExitsLine) +
      "    Меч лежит здесь.\r\n"
      "    {GЗеленый камень{w\r\n"
      "{W{gСэр{WИван{w{w , Храбрыйздесь.\r\n"
      "{D{DБог{w{w спит на кровати здесь.\r\n"
      "{WПетр{w{w сидит здесь.\r\n"
      "{YСтражник стоит здесь.{w\r\n";
  EXPECT_EQ(viewer.Take(), Colored(expected));
  // Looking sets the globals ::area and ::room to the viewer's place.
  EXPECT_EQ(::area, 1);
  EXPECT_EQ(::room, 10);
  EXPECT_EQ(objs.size(), objects);
  EXPECT_EQ(mobs.size(), creatures);
  // The lookups must not create areas or rooms.
  EXPECT_EQ(areas.size(), 1u);
  EXPECT_EQ(areas[1].rooms.size(), 1u);
}

TEST_F(RoomView, PositionsOnFloorAndFurniture) {
  // Only Петр keeps a socket, so his line is the last one before the mob's.
  for (int k = 1; k < MAX_PLAYERS; ++k)
    if (k != 3) players[k].socket = 0;
  // Each posture word is followed by здесь, with the furniture's name_6 in between when where_sit
  // is set; fly gives neither.
  const struct {
    const char* sost;
    int where_sit;
    const char* line;
  } cases[] = {
      {"normal", 0, "{WПетр{w{w здесь.\r\n"},
      {"sit", 0, "{WПетр{w{w сидит здесь.\r\n"},
      {"sit", 8, "{WПетр{w{w сидит на кровати здесь.\r\n"},
      {"sleep", 0, "{WПетр{w{w спит здесь.\r\n"},
      {"sleep", 8, "{WПетр{w{w спит на кровати здесь.\r\n"},
      {"fly", 0, "{WПетр{w{w \r\n"},
  };
  for (const auto& c : cases) {
    players[3].sost = c.sost;
    players[3].where_sit = c.where_sit;
    CoutLocation(0);
    std::string got = viewer.Take();
    std::string line = Colored(c.line);
    std::string mobs_line = Colored("{YСтражник стоит здесь.{w\r\n");
    // Guards the substr below against a result too short to hold both lines.
    ASSERT_GE(got.size(), line.size() + mobs_line.size());
    EXPECT_EQ(got.substr(got.size() - line.size() - mobs_line.size(), line.size()), line)
        << c.sost << " " << c.where_sit;
  }
}

// A sleeping viewer sees the room, objects and mob but no characters.
TEST_F(RoomView, SleepingViewerSeesNoPlayers) {
  viewer.player().sost = "sleep";
  CoutLocation(0);
  std::string expected = "{WПлощадь{w\r\nШирокая площадь.\r\n{GТрава{w растет.\r\n\r\n" +
                         std::string(kExitsLine) +
                         "    Меч лежит здесь.\r\n    {GЗеленый камень{w\r\n"
                         "{YСтражник стоит здесь.{w\r\n";
  EXPECT_EQ(viewer.Take(), Colored(expected));
}

TEST_F(RoomView, MissingRoomShowsDefaultsAndAddsNothing) {
  viewer.player().area = 4;
  viewer.player().room = 77;
  CoutLocation(0);
  // Default name, no description lines and no exits.
  EXPECT_EQ(viewer.Take(), Colored("{WБожественная плеяда лугов{w\r\n\r\n{C[Выходы: нет]{w\r\n"));
  EXPECT_EQ(areas.size(), 1u);
  EXPECT_EQ(areas[1].rooms.size(), 1u);
  // The globals take the missing place anyway.
  EXPECT_EQ(::area, 4);
  EXPECT_EQ(::room, 77);
}

// Ids with no record still take a line: four spaces for an object, and an empty coloured line for
// a mob.
TEST_F(RoomView, ObjectsAndMobsWithoutInstance) {
  ROOM& r = areas[1].rooms[10];
  r.objs.Write(1) = 40;  // no such object
  r.mobs.Write(1) = 41;  // no such mob
  std::size_t objects = objs.size(), creatures = mobs.size();
  CoutLocation(0);
  std::string got = viewer.Take();
  EXPECT_NE(got.find(Colored("    Меч лежит здесь.\r\n    \r\n    {GЗеленый камень{w\r\n")),
            std::string::npos);
  EXPECT_NE(got.find(Colored("{YСтражник стоит здесь.{w\r\n{Y{w\r\n")), std::string::npos);
  EXPECT_EQ(objs.size(), objects);
  EXPECT_EQ(mobs.size(), creatures);
}

TEST_F(RoomView, ExitsLine) {
  CoutExits(0);
  EXPECT_EQ(viewer.Take(), Colored(kExitsLine));

  EXITS& e = areas[1].rooms[10].exits;
  // A fresh EXITS has no exits, which gives нет.
  e = EXITS();
  CoutExits(0);
  EXPECT_EQ(viewer.Take(), Colored("{C[Выходы: нет]{w\r\n"));

  // Every direction in display order, plain then starred.
  for (int d = 0; d < NUM_DIRECTIONS; ++d) e.exit[d] = 20 + d;
  // The display order matches direction index order 0..5.
  CoutExits(0);
  EXPECT_EQ(viewer.Take(), Colored("{C[Выходы: север юг запад восток вниз вверх]{w\r\n"));
  // Doors alternate between 9 and DOOR_CLOSED; value 9, not one of the named door constants used
  // here, is starred as well.
  for (int d = 0; d < NUM_DIRECTIONS; ++d) e.door[d] = d % 2 ? DOOR_CLOSED : 9;
  CoutExits(0);
  EXPECT_EQ(viewer.Take(),
            Colored("{C[Выходы: *север* *юг* *запад* *восток* *вниз* *вверх*]{w\r\n"));
}

// CoutExits alone also sets the globals from the viewer's place and creates no room 11.
TEST_F(RoomView, ExitsSetTheCurrentLocation) {
  viewer.player().room = 11;
  ::area = 9;
  ::room = 9;
  CoutExits(0);
  EXPECT_EQ(::area, 1);
  EXPECT_EQ(::room, 11);
  EXPECT_EQ(areas[1].rooms.size(), 1u);
}

TEST_F(RoomView, PlayerLocationList) {
  // The list includes the sleeping immortal with plain {W and leaves out slots 4, 6 and 7 and the
  // viewer.
  CoutPlayerLocationEffects(0, 1, 10);
  EXPECT_EQ(viewer.Take(), Colored("        {WИван{w\r\n        {WБог{w\r\n        {WПетр{w\r\n"));
  CoutPlayerLocationEffects(0, 1, 11);
  EXPECT_EQ(viewer.Take(), Colored("        {WДалекий{w\r\n"));
  CoutPlayerLocationEffects(0, 2, 5);
  // An area and room with no record give nothing.
  EXPECT_EQ(viewer.Take(), "");
}

TEST_F(RoomView, MobLocationListKeepsEmptyEntries) {
  CoutMobLocationEffects(0, 1, 10);
  // Unlike the room view, the 0 entry is kept as an empty coloured line, while entries past
  // kol_mobs are not shown.
  EXPECT_EQ(viewer.Take(), Colored("        {Yстражник{w\r\n        {Y{w\r\n"));
  std::size_t creatures = mobs.size();
  CoutMobLocationEffects(0, 2, 5);  // a room that does not exist
  EXPECT_EQ(viewer.Take(), "");
  EXPECT_EQ(mobs.size(), creatures);
  EXPECT_EQ(areas.size(), 1u);
}

// Each printer stops at kol_desk; missing ids print nothing and create no record.
TEST_F(RoomView, Descriptions) {
  players[1].desk.Write(0) = "Высокий.";
  players[1].desk.Write(1) = "{RСильный.{w";
  players[1].kol_desk = 2;
  objs[5].desk.Write(0) = "Острый меч.";
  objs[5].kol_desk = 1;
  mobs[7].desk.Write(0) = "Суровый.";
  mobs[7].desk.Write(1) = "past the count";
  mobs[7].kol_desk = 1;
  CoutDeskPlayerEffects(0, 1);
  EXPECT_EQ(viewer.Take(), Colored("Высокий.\r\n{RСильный.{w\r\n"));
  CoutDeskObjEffects(0, 5);
  EXPECT_EQ(viewer.Take(), "Острый меч.\r\n");
  CoutDeskMobEffects(0, 7);
  EXPECT_EQ(viewer.Take(), "Суровый.\r\n");
  std::size_t objects = objs.size(), creatures = mobs.size();
  CoutDeskObjEffects(0, 99);
  CoutDeskMobEffects(0, 99);
  CoutDeskPlayerEffects(0, 75);
  EXPECT_EQ(viewer.Take(), "");
  EXPECT_EQ(objs.size(), objects);
  EXPECT_EQ(mobs.size(), creatures);
}

using MovementVerbs = test_support::FreshTest;

// go 0, 1 and 2 pick walking, flying and crawling verbs. The other modes tried, and any word
// besides to and out, give the error text.
TEST_F(MovementVerbs, PlayerByMode) {
  const struct {
    int go;
    const char* to;
    const char* out;
  } cases[] = {
      {0, "приходит", "уходит"},
      {1, "прилетает", "улетает"},
      {2, "приползает", "уползает"},
      {3, "ERROR_TEXT_GO_EFFECTS_FUNCTION", "ERROR_TEXT_GO_EFFECTS_FUNCTION"},
      {-1, "ERROR_TEXT_GO_EFFECTS_FUNCTION", "ERROR_TEXT_GO_EFFECTS_FUNCTION"},
  };
  for (const auto& c : cases) {
    players[2].go = c.go;
    EXPECT_EQ(TextGoEffects(2, "to"), c.to);
    EXPECT_EQ(TextGoEffects(2, "out"), c.out);
    EXPECT_EQ(TextGoEffects(2, "up"), "ERROR_TEXT_GO_EFFECTS_FUNCTION");
  }
}

// For out, a direction phrase is appended. The phrase order (north, west, south, east, up, down)
// differs from the exits line, and 6 adds none. Mode 5 still gets the phrase after the error text.
TEST_F(MovementVerbs, MobWithDirection) {
  mobs[3].go = 1;
  const char* const phrases[] = {" на север",  " на запад", " на юг",
                                 " на восток", " вверх",    " вниз"};
  for (int d = 0; d < NUM_DIRECTIONS; ++d) {
    EXPECT_EQ(TextGoEffectsMobs(3, "out", d), std::string("улетает") + phrases[d]);
    EXPECT_EQ(TextGoEffectsMobs(3, "to", d), "прилетает");
  }
  EXPECT_EQ(TextGoEffectsMobs(3, "out", 6), "улетает");
  mobs[3].go = 5;
  EXPECT_EQ(TextGoEffectsMobs(3, "out", 0), "ERROR_TEXT_GO_EFFECTS_FUNCTION на север");
  EXPECT_EQ(TextGoEffectsMobs(3, "to", 0), "ERROR_TEXT_GO_EFFECTS_FUNCTION");
  EXPECT_EQ(TextGoEffectsMobs(3, "up", 0), "ERROR_TEXT_GO_EFFECTS_FUNCTION");
  // An unknown mob walks.
  EXPECT_EQ(TextGoEffectsMobs(50, "out", 2), "уходит на юг");
  // Only mob 3 exists afterwards, so the unknown mob 50, shown walking, was not created.
  EXPECT_EQ(mobs.size(), 1u);
}

using ObjectNames = test_support::FreshTest;

// name_1..name_6 pick the six case fields. Other words, upper case included, give
// ERROR_TYPE_PEREM, and a missing object gives empty text without being created.
TEST_F(ObjectNames, ByCaseWord) {
  OBJ& o = objs[4];
  o.name_1 = "меч";
  o.name_2 = "меча";
  o.name_3 = "мечу";
  o.name_4 = "меч4";
  o.name_5 = "мечом";
  o.name_6 = "мече";
  EXPECT_EQ(GetNameObjEffects(4, "name_1"), "меч");
  EXPECT_EQ(GetNameObjEffects(4, "name_2"), "меча");
  EXPECT_EQ(GetNameObjEffects(4, "name_3"), "мечу");
  EXPECT_EQ(GetNameObjEffects(4, "name_4"), "меч4");
  EXPECT_EQ(GetNameObjEffects(4, "name_5"), "мечом");
  EXPECT_EQ(GetNameObjEffects(4, "name_6"), "мече");
  EXPECT_EQ(GetNameObjEffects(4, "name_7"), "ERROR_TYPE_PEREM");
  EXPECT_EQ(GetNameObjEffects(4, "NAME_1"), "ERROR_TYPE_PEREM");
  for (const char* c : {"name_1", "name_2", "name_3", "name_4", "name_5", "name_6"})
    EXPECT_EQ(GetNameObjEffects(12, c), "");
  EXPECT_EQ(objs.size(), 1u);
}

}  // namespace
