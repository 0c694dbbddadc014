// Entering portals: the target, the refusals, the travel lines with the
// traveller put in for "$__", the move and the view of the destination.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "commands/portal.h"
#include "support/world_builder.h"

namespace {

using test_support::RuleCase;
using test_support::WorldBuilder;

// Template numbers in area 1: the portal, and a mirror that answers to the word портал without
// being one.
constexpr int kPortal = 12;
constexpr int kMirror = 13;

// The view of the empty pass and the prompt of the interpreter's tail.
const char* const kPassView = "{WПеревал{w\r\n\r\n{C[Выходы: нет]{w\r\n\r\n>\r\n";

// Returns the writable portal record of whichever object is listed first in the temple, which
// after Temple is the placed portal.
PORTAL& Portal() {
  return objs[ListGet(areas[1].rooms[1].objs, areas[1].rooms[1].kol_objs, 0)].portal.Write();
}

// Appends each line and bumps count in step, so a list and its kol_ field stay in agreement.
void AddLines(List<SharedText>& list, int& count, const std::vector<const char*>& lines) {
  for (const char* line : lines) ListAppend(list, count, std::string(line));
}

// The temple (area 1 room 1) with a portal to the pass (area 3 room 1);
// Олег (slot 0) and Анна (slot 1) in the temple.
void Temple(WorldBuilder& w) {
  // Only the portal is placed in the room; the mirror stays a template that cases create on their
  // own, and its dop_names holds портал so that a search for the word finds it.
  w.Room(1, 1, "Храм");
  w.Room(3, 1, "Перевал");
  OBJ& portal = w.ObjTemplate(1, kPortal, "Портал/Портала/Порталу/портал");
  portal.type = "portal";
  portal.dop_names = "портал";
  portal.portal.Write().area = 3;
  portal.portal.Write().room = 1;
  OBJ& mirror = w.ObjTemplate(1, kMirror, "Зеркало");
  mirror.type = "зеркало";
  mirror.dop_names = "портал зеркало";
  w.PlaceObj(1, 1, kPortal);
  w.Join(0, "Олег/Олега/Олегу/Олега/Олегом/Олеге", 1, 1);
  w.Join(1, "Анна", 1, 1);
}

// Rows share Temple, with slot 0 typing and slot 1 watching. The traveller's own lines are printed
// as they stand, with $__name_4 left in, while the lines for the room get the traveller's name
// forms for every $__ token; closed and locked refuse alike, a count of 0 finds nothing, and only
// objects in the room can be entered.
TEST(CommandsPortal, EnteringAndItsRefusals) {
  const std::string fixed_view = std::string("Ты входишь в портал.\r\n\r\n") + kPassView;
  test_support::RunRuleCases(
      Temple, 0, 1,
      {
          RuleCase{"empty lists: the fixed lines", nullptr, "войти портал", fixed_view,
                   "{WОлег{w{w входит в портал.\r\n\r\n>\r\n"},
          RuleCase{"the portal's own lines, one prompt after them",
                   [](WorldBuilder&) {
                     PORTAL& p = Portal();
                     AddLines(p.desk_go, p.kol_desk_go, {"Свет принимает $__name_4.", "Ты там."});
                     AddLines(
                         p.desk_go_to_all, p.kol_desk_go_to_all,
                         {"$__name_1 шагает в свет.", "Свет гаснет за $__name_5 и $__name_5."});
                   },
                   "войти портал",
                   std::string("Свет принимает $__name_4.\r\nТы там.\r\n\r\n") + kPassView,
                   "Олег{w шагает в свет.\r\nСвет гаснет за Олегом{w и Олегом{w.\r\n\r\n>\r\n"},
          RuleCase{"the first match is judged",
                   [](WorldBuilder&) {
                     // Moving the portal to index 1 and the mirror to index 0 makes the mirror the
                     // first match, and that first match alone is judged.
                     ROOM& r = areas[1].rooms[1];
                     const int mirror = CreateObj(1, kMirror);
                     r.objs.Write(1) = r.objs[0];
                     r.objs.Write(0) = mirror;
                     ++r.kol_objs;
                   },
                   "войти портал", "Зеркало не портал.\r\n\r\n>\r\n", ""},
          RuleCase{"closed", [](WorldBuilder&) { Portal().door = DOOR_CLOSED; }, "войти портал",
                   "Здесь закрыто.\r\n\r\n>\r\n", ""},
          RuleCase{"locked", [](WorldBuilder&) { Portal().door = DOOR_LOCKED; }, "войти портал",
                   "Здесь закрыто.\r\n\r\n>\r\n", ""},
          RuleCase{"open", [](WorldBuilder&) { Portal().door = DOOR_OPEN; }, "войти портал",
                   fixed_view, "{WОлег{w{w входит в портал.\r\n\r\n>\r\n"},
          RuleCase{"nothing of that name", nullptr, "войти облако",
                   "Здесь этого не видно.\r\n\r\n>\r\n", ""},
          RuleCase{"a count of 0", nullptr, "войти 0.портал", "Здесь этого не видно.\r\n\r\n>\r\n",
                   ""},
          RuleCase{"a portal carried is not entered",
                   [](WorldBuilder& w) {
                     // Emptying the room's list before giving the portal to slot 0 leaves it only
                     // in the inventory.
                     areas[1].rooms[1].kol_objs = 0;
                     w.GiveObj(0, 1, kPortal);
                   },
                   "войти портал", "Здесь этого не видно.\r\n\r\n>\r\n", ""},
          RuleCase{"seated", [](WorldBuilder&) { players[0].sost = "sit"; }, "войти портал",
                   "Может, лучше сначала встать?\r\n\r\n>\r\n", ""},
          RuleCase{"the word alone", nullptr, "войти", "Чего?\r\n\r\n>\r\n", ""},
      });
}

// With the mirror first and the portal appended after it, 2.портал skips the mirror and moves slot
// 0 to area 3 room 1.
TEST(CommandsPortal, TheSecondMatchIsThePortal) {
  WorldBuilder w;
  Temple(w);
  ROOM& r = areas[1].rooms[1];
  const int portal = r.objs[0];
  r.objs.Write(0) = CreateObj(1, kMirror);
  ListAppend(r.objs, r.kol_objs, portal);
  w.Type(0, "войти 2.портал");
  EXPECT_EQ(players[0].area, 3);
  EXPECT_EQ(players[0].room, 1);
}

// Борис stands at the destination and reads the arrival; Глеб has the same room number 1 but his
// area is changed to 2, and he reads nothing. Each case also checks that slot 0's view of the pass
// does not list Борис.
TEST(CommandsPortal, TheDestinationReadsTheArrival) {
  struct Case {
    const char* what;
    std::vector<const char*> out_all;
    const char* reads;
  };
  const std::vector<Case> cases = {
      {"the fixed line", {}, "{WОлег{w{w неожиданно появляется здесь.\r\n\r\n>\r\n"},
      {"the portal's lines",
       {"Из вспышки выходит $__name_1.", "$__name_3 не по себе."},
       "Из вспышки выходит Олег{w.\r\nОлегу{w не по себе.\r\n\r\n>\r\n"},
  };
  for (const Case& c : cases) {
    WorldBuilder w;
    Temple(w);
    w.Join(2, "Борис", 3, 1);
    w.Join(3, "Глеб", 1, 1);
    players[3].area = 2;  // room 1 of another area: not the destination
    PORTAL& p = Portal();
    AddLines(p.desk_go_out_all, p.kol_desk_go_out_all, c.out_all);
    w.ReadAll();
    w.Type(0, "войти портал");
    EXPECT_EQ(w.Read(2), test_views::Colored(c.reads)) << c.what;
    EXPECT_EQ(w.Read(3), "") << c.what;
    EXPECT_EQ(w.Read(0).find("{WБорис"), std::string::npos) << c.what;
  }
}

// Entering keeps the fight count and its first entry and spends no mv.
TEST(CommandsPortal, AFightGoesOnAndNoPointsAreSpent) {
  WorldBuilder w;
  Temple(w);
  Player& p = players[0];
  p.fight_count = 1;
  p.fight_list.Write(0) = 77;
  p.mv = 5;
  p.mvmax_n = 10;
  w.Type(0, "войти портал");
  EXPECT_EQ(p.area, 3);
  EXPECT_EQ(p.fight_count, 1);
  EXPECT_EQ(p.fight_list[0], 77);
  EXPECT_EQ(p.mv, 5);
}

// An area of 0 is taken as the portal's own area 1, and the portal's record is left naming area 1
// afterwards.
TEST(CommandsPortal, AreaZeroIsThePortalsOwnAreaAndStaysNamed) {
  WorldBuilder w;
  Temple(w);
  w.Room(1, 4, "Келья");
  Portal().area = 0;
  Portal().room = 4;
  w.Type(0, "войти портал");
  EXPECT_EQ(players[0].area, 1);
  EXPECT_EQ(players[0].room, 4);
  EXPECT_EQ(Portal().area, 1);
}

// Neither area 9 nor room 99 of area 3 exists; slot 0's area and room still take those numbers, no
// map entry is added, and the view shown carries the name of the record RoomOrEmpty(0, 0) returns.
TEST(CommandsPortal, IntoNothingEntersTheEmptyRecordAndMakesNoEntry) {
  for (auto [to_area, to_room] : {std::pair{9, 4}, {3, 99}}) {
    WorldBuilder w;
    Temple(w);
    Portal().area = to_area;
    Portal().room = to_room;
    w.ReadAll();
    w.Type(0, "войти портал");
    EXPECT_EQ(players[0].area, to_area);
    EXPECT_EQ(players[0].room, to_room);
    EXPECT_EQ(areas.count(9), 0u);
    EXPECT_EQ(areas[3].rooms.count(99), 0u);
    EXPECT_NE(w.Read(0).find(test_views::Colored("{W" + RoomOrEmpty(0, 0).name + "{w")),
              std::string::npos);
  }
}

// With the target set to its own room, slot 1 reads the arrival line first and the departure line
// after it, and slot 0 stays in room 1.
TEST(CommandsPortal, IntoItsOwnRoomBothPassagesAreRead) {
  WorldBuilder w;
  Temple(w);
  Portal().area = 1;
  Portal().room = 1;
  w.ReadAll();
  w.Type(0, "войти портал");
  EXPECT_EQ(w.Read(1), test_views::Colored("{WОлег{w{w неожиданно появляется здесь.\r\n\r\n>\r\n"
                                           "{WОлег{w{w входит в портал.\r\n\r\n>\r\n"));
  EXPECT_EQ(players[0].room, 1);
}

// With number 7, each "$__" becomes "$_7_": "$___name_2" keeps one extra underscore as
// "$_7__name_2", "$$__" keeps its first dollar, and a "$_" not followed by a second underscore is
// left alone.
TEST(CommandsPortal, TheTravellerTokenInALine) {
  const std::pair<const char*, const char*> cases[] = {
      {"$__name_1 идет.", "$_7_name_1 идет."},
      {"$__name_2 и $__name_3", "$_7_name_2 и $_7_name_3"},
      {"$___name_2", "$_7__name_2"},
      {"$$__name_1", "$$_7_name_1"},
      {"$_ и $_x", "$_ и $_x"},
      {"", ""},
  };
  for (auto [line, out] : cases) EXPECT_EQ(PortalTravelLine(7, line), out) << line;
}

}  // namespace
