// The door commands: exit doors by state and verb, both sides of a passage,
// the key of an exit, and the object fallback.
#include <gtest/gtest.h>

#include <functional>
#include <tuple>
#include <utility>
#include <vector>

#include "support/world_builder.h"

namespace {

using test_support::RuleCase;
using test_support::WorldBuilder;

// Template number of the key in area 1. The yard's locks store the same number as their key.
constexpr int kKey = 3;

// Exit table of a room, returned by reference so that setup code can change it in place.
EXITS& Exits(int area_number, int room_number) {
  return areas[area_number].rooms[room_number].exits;
}

// The accusative name is the one the messages print, as in "Ты открываешь ворота.".
void NameDoor(EXITS& e, int d, const std::string& accusative) {
  e.name_1.Write(d) = "дверь";
  e.name_4.Write(d) = accusative;
}

// Area 1: the yard (room 1) and the barn north of it (room 2), a closed door
// between them on both sides ("ворота" from the yard, "дверь сарая" from the
// barn), one lock, key 3 of area 1. Олег (slot 0) and Анна (slot 1) in the
// yard, Борис (slot 2) in the barn; Олег carries the key.
void Yard(WorldBuilder& w) {
  w.Room(1, 1, "Двор");
  w.Room(1, 2, "Сарай");
  w.Exit(1, 1, DIR_NORTH, 2);
  // Each side gets its own door state, key and name, so that one side can later be changed alone.
  for (auto [room, d, name] : {std::tuple{1, DIR_NORTH, "ворота"}, {2, DIR_SOUTH, "дверь сарая"}}) {
    EXITS& e = Exits(1, room);
    e.door[d] = DOOR_CLOSED;
    e.key[d] = kKey;
    NameDoor(e, d, name);
  }
  w.ObjTemplate(1, kKey, "Ключ").type = "ключ";
  // A closed container that serves the object fallback when the argument is not a direction.
  OBJ& chest = w.ObjTemplate(1, 10, "Сундук/Сундука/Сундуку/сундук");
  chest.type = "container";
  chest.container.Write().door = DOOR_CLOSED;
  w.Join(0, "Олег", 1, 1);
  w.GiveObj(0, 1, kKey);
  w.Join(1, "Анна", 1, 1);
  w.Join(2, "Борис", 1, 2);
}

// Changes only the yard side; the barn side keeps what Yard gave it. The cases read states as 0 no
// door, 1 open, 2 closed and 3 locked, and read key 0 as no lock.
void SetNear(int door, int key = kKey) {
  Exits(1, 1).door[DIR_NORTH] = door;
  Exits(1, 1).key[DIR_NORTH] = key;
}

// The key is Олег's only carried object, so a zero count leaves him without it.
void DropKey() { players[0].inventar.kol_objs = 0; }

// A refusal: the actor reads the answer and a prompt, and the room reads nothing.
RuleCase Refused(const char* what, std::function<void(WorldBuilder&)> setup, const char* line,
                 const char* answer) {
  return RuleCase{what, std::move(setup), line, std::string(answer) + "\r\n\r\n>\r\n", ""};
}

// A success: both texts end in the door's accusative name, and the room reads Олег's name in
// colour.
RuleCase Acts(const char* what, std::function<void(WorldBuilder&)> setup, const char* line,
              const char* actor_piece, const char* room_word) {
  return RuleCase{what, std::move(setup), line, std::string(actor_piece) + "ворота.\r\n\r\n>\r\n",
                  std::string("{WОлег{w{w ") + room_word + " ворота.\r\n\r\n>\r\n"};
}

TEST(CommandsDoors, EveryVerbAgainstEveryStateOfAnExitDoor) {
  // The state checks run before the lock and key checks. A locked door without a lock is still
  // "already locked", and unlocking a closed door without a lock gives "already unlocked".
  auto state = [](int door, int key = kKey) { return [=](WorldBuilder&) { SetNear(door, key); }; };
  auto keyless = [](int door) {
    return [=](WorldBuilder&) {
      SetNear(door);
      DropKey();
    };
  };
  const char* no_door = "Тут нет двери.";
  test_support::RunRuleCases(
      Yard, 0, 1,
      {
          Refused("open locked", state(3), "откр с", "Тут заперто."),
          Acts("open closed", state(2), "открыть север", "Ты открываешь ", "открывает"),
          Refused("open open", state(1), "откр с", "Тут открыто."),
          Refused("open none", state(0), "откр с", no_door),
          Refused("close locked", state(3), "закр с", "Тут закрыто."),
          Refused("close closed", state(2), "закрыть с", "Тут закрыто."),
          Acts("close open", state(1), "закр с", "Ты закрываешь ", "закрывает"),
          Refused("close none", state(0), "закр с", no_door),
          Refused("lock locked", state(3), "зап с", "Здесь уже заперто."),
          Refused("lock locked without a lock", state(3, 0), "запер с", "Здесь уже заперто."),
          Acts("lock closed", state(2), "запереть с", "Ты запираешь ", "запирает"),
          Refused("lock closed without a lock", state(2, 0), "зап с", "Здесь нет замка."),
          Refused("lock closed without the key", keyless(2), "зап с", "У тебя нет ключа."),
          Refused("lock open", state(1), "зап с", "Тут открыто."),
          Refused("lock none", state(0), "зап с", no_door),
          Acts("unlock locked", state(3), "отп с", "Ты отпираешь ", "отпирает"),
          Refused("unlock locked without a lock", state(3, 0), "отпер с", "Здесь нет замка."),
          Refused("unlock locked without the key", keyless(3), "отпереть с", "У тебя нет ключа."),
          Refused("unlock closed", state(2), "отп с", "Здесь уже отперто."),
          Refused("unlock closed without a lock", state(2, 0), "отп с", "Здесь уже отперто."),
          Refused("unlock open", state(1), "отп с", "Тут открыто."),
          Refused("unlock none", state(0), "отп с", no_door),
          Refused("no exit that way", nullptr, "откр з", no_door),
          Refused(
              "seated", [](WorldBuilder&) { players[0].sost = "sit"; }, "откр с",
              "Может, лучше сначала встать?"),
          RuleCase{"seated and fighting",
                   [](WorldBuilder&) {
                     // Fighting is reported before sitting, and the prompt then carries the fight
                     // mark.
                     players[0].sost = "sit";
                     players[0].fight_count = 1;
                   },
                   "откр с", "Ты еще сражаешься!\r\n\r\n> {R(БОЙ){w\r\n", ""},
          RuleCase{"a door without a name", [](WorldBuilder&) { Exits(1, 1).name_4.Write(0) = ""; },
                   "откр с", "Ты открываешь .\r\n\r\n>\r\n", "{WОлег{w{w открывает .\r\n\r\n>\r\n"},
          RuleCase{"the word alone", nullptr, "откр", "Чего?\r\n\r\n>\r\n", ""},
      });
}

// Starting from locked on both sides, each verb moves both sides to the same state: 2, 1, 2 and
// then 3 again.
TEST(CommandsDoors, EachVerbLeavesItsState) {
  struct Step {
    const char* line;
    int near;
  };
  WorldBuilder w;
  Yard(w);
  SetNear(DOOR_LOCKED);
  Exits(1, 2).door[DIR_SOUTH] = DOOR_LOCKED;
  for (Step s : {Step{"отп с", 2}, {"откр с", 1}, {"закр с", 2}, {"зап с", 3}}) {
    w.Type(0, s.line);
    EXPECT_EQ(Exits(1, 1).door[DIR_NORTH], s.near) << s.line;
    EXPECT_EQ(Exits(1, 2).door[DIR_SOUTH], s.near) << s.line;
  }
}

TEST(CommandsDoors, DownIsNamedThreeWaysAndNoOtherShortFormIsADirection) {
  // All three words name down.
  for (const char* word : {"н", "вниз", "вн"}) {
    WorldBuilder w;
    Yard(w);
    Exits(1, 1).exit[DIR_DOWN] = 2;
    Exits(1, 1).door[DIR_DOWN] = DOOR_CLOSED;
    w.Type(0, std::string("откр ") + word);
    EXPECT_EQ(Exits(1, 1).door[DIR_DOWN], DOOR_OPEN) << word;
  }
  WorldBuilder w;
  Yard(w);
  // Discards earlier output so that the read below holds only this command's answer.
  w.ReadAll();
  // "сев" is not a direction, so it falls to the object search and finds nothing, and the north
  // door stays closed.
  w.Type(0, "откр сев");
  EXPECT_EQ(w.Read(0), "Тут таких нет.\r\n\r\n>\r\n");
  EXPECT_EQ(Exits(1, 1).door[DIR_NORTH], DOOR_CLOSED);
}

// Both sides of the passage after one line, and what the room beyond reads.
struct PassageCase {
  const char* what;
  std::function<void(WorldBuilder&)> setup;
  const char* line;
  int near_after;
  int far_after;
  const char* beyond_reads;
};

// Each case builds a fresh yard, so one case's changes never reach the next.
void RunPassageCases(const std::vector<PassageCase>& cases) {
  for (const PassageCase& c : cases) {
    WorldBuilder w;
    Yard(w);
    if (c.setup) c.setup(w);
    w.ReadAll();
    w.Type(0, c.line);
    EXPECT_EQ(Exits(1, 1).door[DIR_NORTH], c.near_after) << c.what;
    EXPECT_EQ(Exits(1, 2).door[DIR_SOUTH], c.far_after) << c.what;
    EXPECT_EQ(w.Read(2), test_views::Colored(c.beyond_reads)) << c.what;
  }
}

// The far side follows only when its exit leads back to the yard and it held the near side's
// former state. For lock and unlock it must also have a lock with the same key. Only opening and
// closing are told beyond, using the far side's own name.
TEST(CommandsDoors, TheFarSideOfAPassage) {
  const char* told_open = "{WОлег{w{w открывает дверь сарая.\r\n\r\n>\r\n";
  auto both = [](int door) {
    return [=](WorldBuilder&) {
      Exits(1, 1).door[DIR_NORTH] = door;
      Exits(1, 2).door[DIR_SOUTH] = door;
    };
  };
  RunPassageCases({
      {"open: both sides, the far one told by its own name", nullptr, "откр с", 1, 1, told_open},
      {"close: both sides",
       [](WorldBuilder&) {
         Exits(1, 1).door[DIR_NORTH] = 1;
         Exits(1, 2).door[DIR_SOUTH] = 1;
       },
       "закр с", 2, 2, "{WОлег{w{w закрывает дверь сарая.\r\n\r\n>\r\n"},
      {"one-way: no exit back", [](WorldBuilder&) { Exits(1, 2).exit[DIR_SOUTH] = 0; }, "откр с", 1,
       2, ""},
      {"the way back leads elsewhere",
       [](WorldBuilder& w) {
         // A third room, which the barn's south exit now leads to instead of the yard.
         w.Room(1, 3, "Поле");
         Exits(1, 2).exit[DIR_SOUTH] = 3;
       },
       "откр с", 1, 2, ""},
      {"the far side already in the new state",
       [](WorldBuilder&) { Exits(1, 2).door[DIR_SOUTH] = DOOR_OPEN; }, "откр с", 1, 1, ""},
      {"the far side locked while the near one is closed",
       [](WorldBuilder&) { Exits(1, 2).door[DIR_SOUTH] = DOOR_LOCKED; }, "откр с", 1, 3, ""},
      {"lock: both sides, nobody beyond told", nullptr, "зап с", 3, 3, ""},
      {"unlock: both sides", both(DOOR_LOCKED), "отп с", 2, 2, ""},
      {"lock: another key beyond", [](WorldBuilder&) { Exits(1, 2).key[DIR_SOUTH] = 4; }, "зап с",
       3, 2, ""},
      {"unlock: no lock beyond",
       [=](WorldBuilder& w) {
         both(DOOR_LOCKED)(w);
         Exits(1, 2).key[DIR_SOUTH] = 0;
       },
       "отп с", 2, 3, ""},
      {"lock: key areas disagree as stored (0 and the area's own number)",
       [](WorldBuilder&) { Exits(1, 2).key_area[DIR_SOUTH] = 1; }, "зап с", 3, 2, ""},
      {"lock: key areas stored alike",
       [](WorldBuilder&) {
         // Within one area the key areas are compared as stored: 0 and 1 both mean area 1 yet do
         // not match, while 1 and 1 do.
         Exits(1, 1).key_area[DIR_NORTH] = 1;
         Exits(1, 2).key_area[DIR_SOUTH] = 1;
       },
       "зап с", 3, 3, ""},
  });
}

// Area 1 room 1 north into area 2 room 5 and back; Борис beyond in area 2,
// Глеб in room 5 of area 1, which is not beyond.
void AcrossAreas(WorldBuilder& w) {
  Yard(w);
  w.Room(2, 5, "Луг");
  w.Room(1, 5, "Кладовая");
  EXITS& near = Exits(1, 1);
  // The same-area exit is cleared so that the north exit leads only into area 2.
  near.exit[DIR_NORTH] = 0;
  w.ExitToArea(1, 1, DIR_NORTH, 2, 5);
  w.ExitToArea(2, 5, DIR_SOUTH, 1, 1);
  EXITS& back = Exits(2, 5);
  back.door[DIR_SOUTH] = DOOR_CLOSED;
  back.key[DIR_SOUTH] = kKey;
  back.key_area[DIR_SOUTH] = 1;
  NameDoor(back, DIR_SOUTH, "калитку");
  // Борис is moved by his position fields, so he stands in area 2 room 5 without joining there.
  players[2].area = 2;
  players[2].room = 5;
  // Глеб shares the room number but not the area, so he must read nothing.
  w.Join(3, "Глеб", 1, 5);
}

// Across areas, a stored key area 0 reads as the area of its own side. Near 0 becomes 1 and
// matches the far side's 1, but far 0 becomes 2 and the far side stays closed. A way back that
// names another area, or is a same-area exit, leaves the far side alone.
TEST(CommandsDoors, TheFarSideInAnotherArea) {
  struct Case {
    const char* what;
    std::function<void()> setup;
    const char* line;
    int near_after;
    int far_after;
    const char* beyond_reads;
  };
  const std::vector<Case> cases = {
      {"open: told in the area beyond", nullptr, "откр с", 1, 1,
       "{WОлег{w{w открывает калитку.\r\n\r\n>\r\n"},
      {"lock: key area 0 here reads as this area, 1 beyond", nullptr, "зап с", 3, 3, ""},
      {"lock: key area 0 beyond reads as the area beyond",
       [] { Exits(2, 5).key_area[DIR_SOUTH] = 0; }, "зап с", 3, 2, ""},
      {"the way back names another area", [] { Exits(2, 5).exit_area[DIR_SOUTH] = 3; }, "откр с", 1,
       2, ""},
      {"the way back is a same-area exit",
       [] {
         Exits(2, 5).exit_area[DIR_SOUTH] = 0;
         Exits(2, 5).exit_area_room[DIR_SOUTH] = 0;
         Exits(2, 5).exit[DIR_SOUTH] = 1;
       },
       "откр с", 1, 2, ""},
  };
  for (const Case& c : cases) {
    WorldBuilder w;
    AcrossAreas(w);
    if (c.setup) c.setup();
    w.ReadAll();
    w.Type(0, c.line);
    EXPECT_EQ(Exits(1, 1).door[DIR_NORTH], c.near_after) << c.what;
    EXPECT_EQ(Exits(2, 5).door[DIR_SOUTH], c.far_after) << c.what;
    EXPECT_EQ(w.Read(2), test_views::Colored(c.beyond_reads)) << c.what;
    EXPECT_EQ(w.Read(3), "") << c.what;
  }
}

// The north exit points at room 99, which area 1 lacks, and the east exit at area 42, which does
// not exist. Each door still opens on the near side, and looking for the far side adds no entry to
// either table.
TEST(CommandsDoors, ADoorIntoNothingHasNoFarSideAndMakesNoRoom) {
  WorldBuilder w;
  Yard(w);
  Exits(1, 1).exit[DIR_NORTH] = 99;
  w.ExitToArea(1, 1, DIR_EAST, 42, 1);
  Exits(1, 1).door[DIR_EAST] = DOOR_CLOSED;
  w.Type(0, "откр с");
  w.Type(0, "откр в");
  EXPECT_EQ(Exits(1, 1).door[DIR_NORTH], DOOR_OPEN);
  EXPECT_EQ(Exits(1, 1).door[DIR_EAST], DOOR_OPEN);
  EXPECT_EQ(areas[1].rooms.count(99), 0u);
  EXPECT_EQ(areas.count(42), 0u);
}

// The key of an exit: lock key_area 0 is the current area.
TEST(CommandsDoors, TheKeyThatFitsAnExitDoor) {
  struct Case {
    const char* what;
    std::function<void(WorldBuilder&)> setup;
    bool locks;
  };
  // Sets the area number of the carried key, which is the first inventory object.
  auto key_of_area = [](int number_area) {
    return [=](WorldBuilder&) { objs[players[0].inventar.objs[0]].number_area = number_area; };
  };
  // A key of area 0 fits only a lock of the current area, and a key of another area fits only a
  // lock whose key_area names that area. Only a key carried loose or held in the hands counts, not
  // one in a bag or on the floor.
  const std::vector<Case> cases = {
      {"a key of this area", nullptr, true},
      {"a key of area 0", key_of_area(0), true},
      {"a key of another area", key_of_area(2), false},
      {"a key of area 0 for a lock of another area",
       [=](WorldBuilder& w) {
         key_of_area(0)(w);
         Exits(1, 1).key_area[DIR_NORTH] = 2;
       },
       false},
      {"a key of the lock's area",
       [=](WorldBuilder& w) {
         key_of_area(2)(w);
         Exits(1, 1).key_area[DIR_NORTH] = 2;
       },
       true},
      {"held in the hands",
       [](WorldBuilder&) {
         // The key goes into the hands and out of the inventory list.
         players[0].snaryajenie.ruki = players[0].inventar.objs[0];
         DropKey();
       },
       true},
      {"inside a carried bag",
       [](WorldBuilder& w) {
         const int key = players[0].inventar.objs[0];
         DropKey();
         const int bag = w.GiveObj(0, 1, 10);
         // The key is put straight into the bag's contents list.
         ListAppend(objs[bag].container.Write().objs, objs[bag].container.Write().size_inv, key);
       },
       false},
      {"lying in the room",
       [](WorldBuilder& w) {
         DropKey();
         w.PlaceObj(1, 1, kKey);
       },
       false},
  };
  for (const Case& c : cases) {
    WorldBuilder w;
    Yard(w);
    if (c.setup) c.setup(w);
    w.ReadAll();
    w.Type(0, "зап с");
    EXPECT_EQ(w.Read(0),
              std::string(c.locks ? "Ты запираешь ворота." : "У тебя нет ключа.") + "\r\n\r\n>\r\n")
        << c.what;
    EXPECT_EQ(Exits(1, 1).door[DIR_NORTH], c.locks ? DOOR_LOCKED : DOOR_CLOSED) << c.what;
  }
}

// The carried chest is counted before the one on the floor, so "2.сундук" opens the lying one. A
// plain "сундук" then finds the carried chest, already closed, and is refused in lower case.
// Ordinals 0 and 3 and an unknown word find nothing, and a key has no doors to lock.
TEST(CommandsDoors, AnyOtherArgumentNamesACarriedObjectOrOneInTheRoom) {
  WorldBuilder w;
  Yard(w);
  const int carried = w.GiveObj(0, 1, 10);
  const int lying = w.PlaceObj(1, 1, 10);
  w.ReadAll();
  w.Type(0, "откр 2.сундук");
  EXPECT_EQ(w.Read(0), "Ты открываешь сундук.\r\n\r\n>\r\n");
  EXPECT_EQ(w.Read(1), test_views::Colored("{WОлег{w{w открывает сундук.\r\n\r\n>\r\n"));
  EXPECT_EQ(objs[lying].container->door, DOOR_OPEN);
  EXPECT_EQ(objs[carried].container->door, DOOR_CLOSED);
  w.Type(0, "закр сундук");
  EXPECT_EQ(w.Read(0), "тут закрыто.\r\n\r\n>\r\n");
  for (auto [line, answer] : {std::pair{"откр 0.сундук", "Тут таких нет."},
                              {"откр 3.сундук", "Тут таких нет."},
                              {"откр облако", "Тут таких нет."},
                              {"зап ключ", "Ключ не имеет дверей."}}) {
    w.Type(0, line);
    EXPECT_EQ(w.Read(0), std::string(answer) + "\r\n\r\n>\r\n") << line;
  }
}

// Unlike sitting, fighting while standing does not stop a door from opening.
TEST(CommandsDoors, StandingAndFightingADoorOpens) {
  WorldBuilder w;
  Yard(w);
  players[0].fight_count = 1;
  w.Type(0, "откр с");
  EXPECT_EQ(Exits(1, 1).door[DIR_NORTH], DOOR_OPEN);
}

}  // namespace
