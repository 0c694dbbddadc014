// Lids and doors of objects: every verb against every state, the lock and
// key tests in their order, and where a fitting key may be.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "mechanics/doors.h"
#include "support/world_builder.h"

namespace {

using test_support::WorldBuilder;

// kChestArea is the area every template here belongs to; the other constants are object numbers
// inside it, and the chest's lock names kKey by number.
constexpr int kChestArea = 5;
constexpr int kChest = 10;
constexpr int kKey = 3;
constexpr int kBag = 4;
constexpr int kSword = 6;

using Verb = void (*)(int, int);

// Олег (slot 0) and Анна (slot 1) in the cellar of area 5; another area 7
// with a hall. A chest of area 5 locked by key 3 of area 5 stands in the
// cellar; Олег carries the key.
void Cellar(WorldBuilder& w) {
  w.Room(kChestArea, 1, "Погреб");
  w.Room(7, 1, "Зал");
  // The slash-separated forms feed different lines: the first is read in "Сундук не имеет дверей",
  // the lowercase fourth in "Ты открываешь сундук".
  OBJ& chest = w.ObjTemplate(kChestArea, kChest, "Сундук/Сундука/Сундуку/сундук");
  chest.type = "container";
  chest.dop_names = "сундук";
  // The template starts locked by kKey; the table test overwrites both fields on the placed
  // instance, and the carried-chest test checks that this template is left locked.
  chest.container.Write().door = DOOR_LOCKED;
  chest.container.Write().key = kKey;
  OBJ& key = w.ObjTemplate(kChestArea, kKey, "Ключ");
  key.type = "ключ";
  OBJ& bag = w.ObjTemplate(kChestArea, kBag, "Мешок");
  bag.type = "container";
  OBJ& sword = w.ObjTemplate(kChestArea, kSword, "Меч/Меча/Мечу/Меч");
  sword.type = "меч";
  // "меч" is none of the three types that pick a part, so every verb answers that the sword has no
  // doors and this closed state is left as it is.
  sword.container.Write().door = DOOR_CLOSED;  // a part its type does not choose
  w.PlaceObj(kChestArea, 1, kChest);
  w.Join(0, "Олег", kChestArea, 1);
  w.Join(1, "Анна", kChestArea, 1);
}

// Reads the uid of the chest instance back from the cellar's object list, where Cellar places
// nothing else.
int ChestUid() { return ListGet(areas[kChestArea].rooms[1].objs, 1, 0); }

// Where the dispatcher would have put the current location for the line.
void Act(Verb verb, int obj) {
  ::area = players[0].area;
  ::room = players[0].room;
  // Every verb takes a player slot and an object uid; slot 0 is Олег, and Анна in slot 1 only
  // reads what the room is told.
  verb(0, obj);
}

// One row of the verb-by-state table; door and door_after hold the raw states, which the rows read
// as 0 no door, 1 open, 2 closed and 3 locked.
struct LidCase {
  const char* what;
  Verb verb;
  int door;
  int lock;  // the part's key; 0 = no lock
  bool holds_key;
  const char* actor_reads;
  // What Анна reads; an empty string means the room is told nothing, as in each refusal row.
  const char* room_reads;
  int door_after;
};

TEST(MechanicsDoors, EveryVerbAgainstEveryStateOfALid) {
  const char* no_door = "Сундук не имеет дверей.\r\n";
  const char* no_lock = "Здесь нет замка.\r\n";
  const char* no_key = "У тебя нет ключа.\r\n";
  // The rows fix the order of the checks: a missing door wins over everything, then the open or
  // closed state, then the lock, then the key. "lock open without a lock" reads "Тут открыто"
  // rather than no_lock, and "unlock closed without a lock" with no key reads "Здесь уже отперто",
  // so the state is tested before both the lock and the key.
  const std::vector<LidCase> cases = {
      {"open locked", OpenDoorObj, 3, kKey, true, "Тут заперто.\r\n", "", 3},
      {"open closed", OpenDoorObj, 2, kKey, true, "Ты открываешь сундук.\r\n",
       "{WОлег{w{w открывает сундук.\r\n\r\n>\r\n", 1},
      {"open open", OpenDoorObj, 1, kKey, true, "Тут открыто.\r\n", "", 1},
      {"open none", OpenDoorObj, 0, kKey, true, no_door, "", 0},
      {"close locked", CloseDoorObj, 3, kKey, true, "тут закрыто.\r\n", "", 3},
      {"close closed", CloseDoorObj, 2, kKey, true, "тут закрыто.\r\n", "", 2},
      {"close open", CloseDoorObj, 1, kKey, true, "Ты закрываешь сундук.\r\n",
       "{WОлег{w{w закрывает сундук.\r\n\r\n>\r\n", 2},
      {"close none", CloseDoorObj, 0, kKey, true, no_door, "", 0},
      {"lock locked", LockDoorObj, 3, kKey, true, "Здесь уже заперто.\r\n", "", 3},
      {"lock locked without a lock", LockDoorObj, 3, 0, true, no_lock, "", 3},
      {"lock closed", LockDoorObj, 2, kKey, true, "Ты запираешь сундук.\r\n",
       "{WОлег{w{w запирает сундук.\r\n\r\n>\r\n", 3},
      {"lock closed without a lock", LockDoorObj, 2, 0, true, no_lock, "", 2},
      {"lock closed without the key", LockDoorObj, 2, kKey, false, no_key, "", 2},
      {"lock open", LockDoorObj, 1, kKey, true, "Тут открыто.\r\n", "", 1},
      {"lock open without a lock", LockDoorObj, 1, 0, true, "Тут открыто.\r\n", "", 1},
      {"lock none", LockDoorObj, 0, kKey, true, no_door, "", 0},
      {"unlock locked", OpenLockDoorObj, 3, kKey, true, "Ты отпираешь сундук.\r\n",
       "{WОлег{w{w отпирает сундук.\r\n\r\n>\r\n", 2},
      {"unlock locked without a lock", OpenLockDoorObj, 3, 0, true, no_lock, "", 3},
      {"unlock locked without the key", OpenLockDoorObj, 3, kKey, false, no_key, "", 3},
      {"unlock closed", OpenLockDoorObj, 2, kKey, true, "Здесь уже отперто.\r\n", "", 2},
      {"unlock closed without a lock", OpenLockDoorObj, 2, 0, false, "Здесь уже отперто.\r\n", "",
       2},
      {"unlock open", OpenLockDoorObj, 1, kKey, true, "Тут открыто.\r\n", "", 1},
      {"unlock none", OpenLockDoorObj, 0, 0, true, no_door, "", 0},
  };
  // A fresh world for each row, so one row's door state or key cannot carry over into the next.
  for (const LidCase& c : cases) {
    WorldBuilder w;
    Cellar(w);
    if (c.holds_key) w.GiveObj(0, kChestArea, kKey);
    OBJ& chest = objs[ChestUid()];
    // Set after Cellar so the row decides both the state and the lock; a lock of 0 leaves the lid
    // without one.
    chest.container.Write().door = c.door;
    chest.container.Write().key = c.lock;
    w.ReadAll();
    Act(c.verb, chest.uid);
    EXPECT_EQ(w.Read(0), test_views::Colored(c.actor_reads)) << c.what;
    EXPECT_EQ(w.Read(1), test_views::Colored(c.room_reads)) << c.what;
    EXPECT_EQ(objs[chest.uid].container->door, c.door_after) << c.what;
  }
}

// The object's type picks which of its three parts, sosud, portal or container, holds the door
// that a verb acts on.
TEST(MechanicsDoors, ThePartIsChosenByTheType) {
  struct TypeCase {
    const char* type;
    int* (*part)(OBJ&);
  };
  const TypeCase cases[] = {
      {"sosud", [](OBJ& o) { return &o.sosud.Write().door; }},
      {"portal", [](OBJ& o) { return &o.portal.Write().door; }},
      {"container", [](OBJ& o) { return &o.container.Write().door; }},
  };
  for (const TypeCase& c : cases) {
    WorldBuilder w;
    Cellar(w);
    OBJ& chest = objs[ChestUid()];
    chest.type = c.type;
    // All three parts start closed so that opening the wrong one would show: the chosen part must
    // read open and the other two must still read closed.
    chest.sosud.Write().door = chest.portal.Write().door = chest.container.Write().door =
        DOOR_CLOSED;
    w.ReadAll();
    Act(OpenDoorObj, chest.uid);
    EXPECT_EQ(w.Read(0), test_views::Colored("Ты открываешь сундук.\r\n")) << c.type;
    EXPECT_EQ(*c.part(objs[chest.uid]), DOOR_OPEN) << c.type;
    int others = 0;
    for (const int* door : {&objs[chest.uid].sosud->door, &objs[chest.uid].portal->door,
                            &objs[chest.uid].container->door})
      others += *door == DOOR_CLOSED;
    EXPECT_EQ(others, 2) << c.type;
  }

  WorldBuilder w;
  Cellar(w);
  const int sword = w.GiveObj(0, kChestArea, kSword);
  w.ReadAll();
  for (Verb verb : {OpenDoorObj, CloseDoorObj, LockDoorObj, OpenLockDoorObj}) {
    Act(verb, sword);
    EXPECT_EQ(w.Read(0), "Меч не имеет дверей.\r\n");
  }
  EXPECT_EQ(objs[sword].container->door, DOOR_CLOSED);
  EXPECT_EQ(w.Read(1), "");
}

// GiveObj makes a second chest instance in Олег's pack, separate from the one placed in the
// cellar.
TEST(MechanicsDoors, OnlyThisInstanceChangesAndACarriedOneIsToldToTheRoom) {
  WorldBuilder w;
  Cellar(w);
  const int carried = w.GiveObj(0, kChestArea, kChest);
  w.GiveObj(0, kChestArea, kKey);
  w.ReadAll();
  Act(OpenLockDoorObj, carried);
  EXPECT_EQ(w.Read(1), test_views::Colored("{WОлег{w{w отпирает сундук.\r\n\r\n>\r\n"));
  // Unlocking moves the lid from locked to closed, not to open.
  EXPECT_EQ(objs[carried].container->door, DOOR_CLOSED);
  EXPECT_EQ(objs[ChestUid()].container->door, DOOR_LOCKED);
  EXPECT_EQ(FindObjTemplate(kChestArea, kChest)->container->door, DOOR_LOCKED);
}

// Where the key is, and which area it and the lock belong to.
struct KeyCase {
  const char* what;
  std::function<void(WorldBuilder&)> setup;
  int stands_in;  // the area Олег stands in with the chest in his pack
  bool opens;
};

TEST(MechanicsDoors, TheKeyThatFitsALid) {
  // Creates a key instance and overwrites number_area, the area the key counts as belonging to
  // when it is matched against a lock.
  auto make_key = [](int number_area) {
    const int uid = CreateObj(kChestArea, kKey);
    objs[uid].number_area = number_area;
    return uid;
  };
  // Appends an already made uid to Олег's inventory list and raises its count; GiveObj would make
  // a fresh instance instead.
  auto carry = [](int uid) {
    INVENTAR& inv = players[0].inventar;
    ListAppend(inv.objs, inv.kol_objs, uid);
  };
  // Read together, the rows say that a key must carry the lock's number and the lock's key area,
  // which is the chest's area 5 unless key_area is set. A key of area 0 counts as the area stood
  // in, so it fits in area 5 but not in area 7. The inventory and the hands are searched; the ring
  // slot, a carried bag and the room floor are not.
  const std::vector<KeyCase> cases = {
      {"a key of the chest's area, carried into another area",
       [&](WorldBuilder&) { carry(make_key(kChestArea)); }, 7, true},
      {"a key of the area stood in does not fit a chest of area 5",
       [&](WorldBuilder&) { carry(make_key(7)); }, 7, false},
      {"a key of area 0 in the chest's own area", [&](WorldBuilder&) { carry(make_key(0)); },
       kChestArea, true},
      {"a key of area 0 in another area", [&](WorldBuilder&) { carry(make_key(0)); }, 7, false},
      {"the lock's own key area",
       [&](WorldBuilder&) {
         // At this point the chest is the only thing in Олег's pack, so this gives its lock key
         // area 9.
         for (int i = 0; i < players[0].inventar.kol_objs; ++i)
           objs[players[0].inventar.objs[i]].container.Write().key_area = 9;
         carry(make_key(9));
       },
       kChestArea, true},
      {"another number", [&](WorldBuilder&) { carry(CreateObj(kChestArea, kBag)); }, kChestArea,
       false},
      {"the second carried object fits",
       [&](WorldBuilder&) {
         // A key of area 8 fails, and the search goes on to the next carried object.
         carry(make_key(8));
         carry(make_key(kChestArea));
       },
       kChestArea, true},
      {"held in the hands",
       [&](WorldBuilder&) { players[0].snaryajenie.ruki = make_key(kChestArea); }, kChestArea,
       true},
      {"worn in another slot",
       [&](WorldBuilder&) { players[0].snaryajenie.palci_prav = make_key(kChestArea); }, kChestArea,
       false},
      {"inside a carried bag",
       [&](WorldBuilder& w) {
         const int bag = w.GiveObj(0, kChestArea, kBag);
         CONTAINER& c = objs[bag].container.Write();
         ListAppend(c.objs, c.size_inv, make_key(kChestArea));
       },
       kChestArea, false},
      {"lying in the room", [&](WorldBuilder& w) { w.PlaceObj(kChestArea, 1, kKey); }, kChestArea,
       false},
  };
  for (const KeyCase& c : cases) {
    WorldBuilder w;
    Cellar(w);
    const int chest = w.GiveObj(0, kChestArea, kChest);
    c.setup(w);
    players[0].area = c.stands_in;
    w.ReadAll();
    Act(OpenLockDoorObj, chest);
    EXPECT_EQ(w.Read(0), c.opens ? "Ты отпираешь сундук.\r\n" : "У тебя нет ключа.\r\n") << c.what;
    EXPECT_EQ(objs[chest].container->door, c.opens ? DOOR_CLOSED : DOOR_LOCKED) << c.what;
  }
}

// FindKeyPlayer takes a slot, a lock's key number and an area, and returns the uid of the fitting
// key or 0.
TEST(MechanicsDoors, TheKeySearchTakesTheFirstCarriedFitThenTheHands) {
  WorldBuilder w;
  Cellar(w);
  const int held = CreateObj(kChestArea, kKey);
  players[0].snaryajenie.ruki = held;
  ::area = kChestArea;
  EXPECT_EQ(FindKeyPlayer(0, kKey, kChestArea), held);
  const int first = w.GiveObj(0, kChestArea, kKey);
  w.GiveObj(0, kChestArea, kKey);
  // With two carried keys and one in the hands, the first carried key is returned, ahead of both
  // the second one and the held one.
  EXPECT_EQ(FindKeyPlayer(0, kKey, kChestArea), first);
  EXPECT_EQ(FindKeyPlayer(0, 0, kChestArea), 0);  // no lock: nothing is a key
  // No key held here fits a lock of area 7, so 0 comes back.
  EXPECT_EQ(FindKeyPlayer(0, kKey, 7), 0);
  EXPECT_EQ(objs[first].exists, true);  // a key is not used up
}

}  // namespace
