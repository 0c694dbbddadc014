// Targets "[N.]name": splitting, the name tests and the count across sources.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "foundation/obj.h"
#include "foundation/player.h"
#include "foundation/records.h"
#include "foundation/world.h"
#include "mechanics/targets.h"
#include "support/fresh_test.h"

namespace {

struct SplitCase {
  const char* text;
  int number;
  const char* name;
};

TEST(MechanicsTargets, SplitNumberName) {
  const SplitCase cases[] = {
      {"меч", 1, "Меч"},
      {"МЕЧ", 1, "Меч"},
      {"2.меч", 2, "Меч"},
      {"0.меч", 0, "Меч"},
      {"-1.меч", -1, "Меч"},
      {".меч", 0, "Меч"},
      {"abc.меч", 0, "Меч"},
      {"2.", 2, ""},
      {"", 1, ""},
      {"2меч", 1, "2меч"},
      {"3.ВСЕ", 3, "Все"},
      {"1.2.меч", 1, "2.меч"},
      {"99999999999999999999.меч", INT_MAX, "Меч"},
      {"-99999999999999999999.меч", INT_MIN, "Меч"},
      {"2147483648.меч", INT_MAX, "Меч"},
      {"-2147483648.меч", INT_MIN, "Меч"},
  };
  for (const SplitCase& c : cases) {
    NumberName split = SplitNumberName(c.text);
    EXPECT_EQ(split.number, c.number) << c.text;
    EXPECT_EQ(split.name, c.name) << c.text;
  }
}

TEST(MechanicsTargets, ReadNumberIsAtoiWithoutOverflow) {
  const std::pair<const char*, int> cases[] = {
      {"3", 3},
      {"  42abc", 42},
      {"+7", 7},
      {"-5", -5},
      {"now", 0},
      {"", 0},
      {"-", 0},
      {"2147483647", INT_MAX},
      {"2147483648", INT_MAX},
      {"-2147483649", INT_MIN},
      {"123456789012345678901234567890", INT_MAX},
  };
  for (const auto& [text, value] : cases) EXPECT_EQ(ReadNumber(text), value) << text;
}

TEST(MechanicsTargets, AllIsRecognisedInAnyCaseAndWithACount) {
  EXPECT_TRUE(TestNameAll(SplitNumberName("все")));
  EXPECT_TRUE(TestNameAll(SplitNumberName("ВсЕ")));
  EXPECT_TRUE(TestNameAll(SplitNumberName("5.все")));
  EXPECT_FALSE(TestNameAll(SplitNumberName("всем")));
}

TEST(MechanicsTargets, CommandArgumentIsTheTextAfterTheFirstBlank) {
  EXPECT_EQ(CommandArgument("см 2.меч"), "2.меч");
  EXPECT_EQ(CommandArgument("взять меч сундук"), "меч сундук");
  EXPECT_EQ(CommandArgument("см"), "");
}

// A room with, in source order: a sword carried by the actor, a guard, a
// coloured sword and a bench lying there, and two players (the actor first).
class TargetWorld : public test_support::FreshTest {
 protected:
  void SetUp() override {
    AREA& a = areas[1];
    a.number = 1;
    ROOM& r = a.rooms[1];
    r.number = 1;
    MakeObj(101, "Меч", "");
    MakeObj(102, "{RМеч{w длинный", "");
    MakeObj(103, "Скамья", "лавка деревянная");
    MakeObj(104, "меч короткий", "");
    MOB& guard = mobs[201];
    guard.uid = 201;
    guard.name_1 = "Стражник";
    guard.rasa = "человек";
    guard.dop_names = "страж";
    r.mobs.Write(0) = 201;
    r.kol_mobs = 1;
    r.objs.Write(0) = 102;
    r.objs.Write(1) = 103;
    r.objs.Write(2) = 104;
    r.kol_objs = 3;
    MakePlayer(0, "Иван");
    MakePlayer(1, "Игорь");
    players[0].inventar.objs.Write(0) = 101;
    players[0].inventar.kol_objs = 1;
    ::area = 1;
    ::room = 1;
  }
  static void MakeObj(int uid, const char* name, const char* keywords) {
    OBJ& o = objs[uid];
    o.uid = uid;
    o.name_1 = name;
    o.dop_names = keywords;
  }
  static void MakePlayer(int slot, const char* name) {
    Player& p = players[slot];
    p.socket = 900 + slot;  // never written to: the walk sends nothing
    p.status = STATUS_PLAYING;
    p.reg = 1;
    p.area = 1;
    p.room = 1;
    p.name_1 = name;
  }
};

struct FindCase {
  const char* argument;
  int kind;
  int id;
};

TEST_F(TargetWorld, CountsMatchesAcrossSourcesInOrder) {
  const FindCase cases[] = {
      {"меч", kTargetObj, 101},    // the inventory first
      {"2.меч", kTargetObj, 102},  // then the room; colour codes are no part of the name
      {"3.меч", kTargetNone, 0},   // a name_1 in small letters is not matched
      {"0.меч", kTargetNone, 0},
      {"-1.меч", kTargetNone, 0},
      {".меч", kTargetNone, 0},
      {"99999999999999999999.меч", kTargetNone, 0},
      {"-99999999999999999999.меч", kTargetNone, 0},
      {"2.", kTargetMob, 201},  // an empty name: the N-th candidate of all sources
      {"4.", kTargetObj, 103},
      {"6.", kTargetPlayer, 0},
      {"7.", kTargetPlayer, 1},
      {"8.", kTargetNone, 0},
      {"лавк", kTargetObj, 103},   // keywords
      {"ревян", kTargetObj, 103},  // inside a keyword
      {"чел", kTargetMob, 201},    // a mob by the start of its race
      {"трАж", kTargetMob, 201},   // keyword, any case
      {"ив", kTargetPlayer, 0},    // the actor himself
      {"иг", kTargetPlayer, 1},
      {"ван", kTargetNone, 0},  // players by the start of name_1 only
  };
  for (const FindCase& c : cases) {
    Target t = FindTarget(0, SplitNumberName(c.argument),
                          {kSourceInventory, kSourceRoomMobs, kSourceRoomObjs, kSourceRoomPlayers});
    EXPECT_EQ(t.kind, c.kind) << c.argument;
    if (c.kind != kTargetNone) {
      EXPECT_EQ(t.id, c.id) << c.argument;
    }
  }
}

TEST_F(TargetWorld, GivesTheSourceAndPositionOfTheTarget) {
  Target t = FindTarget(0, SplitNumberName("скам"), {kSourceRoomObjs});
  EXPECT_EQ(t.source, kSourceRoomObjs);
  EXPECT_EQ(t.index, 1);
}

TEST_F(TargetWorld, OnlyTheGivenSourcesAreSearched) {
  EXPECT_EQ(FindTarget(0, SplitNumberName("меч"), {kSourceRoomObjs}).id, 102);
  EXPECT_EQ(FindTarget(0, SplitNumberName("иван"), {kSourceRoomObjs}).kind, kTargetNone);
}

TEST_F(TargetWorld, StaleEntriesPastTheCountStayInvisible) {
  ROOM& r = areas[1].rooms[1];
  r.kol_objs = 1;  // 103 and 104 are left in the map past the count
  EXPECT_EQ(FindTarget(0, SplitNumberName("скам"), {kSourceRoomObjs}).kind, kTargetNone);
}

TEST_F(TargetWorld, PlayersElsewhereOrUnregisteredAreNoCandidates) {
  players[1].room = 2;
  EXPECT_EQ(FindTarget(0, SplitNumberName("иг"), {kSourceRoomPlayers}).kind, kTargetNone);
  players[1].room = 1;
  players[1].reg = 0;
  EXPECT_EQ(FindTarget(0, SplitNumberName("иг"), {kSourceRoomPlayers}).kind, kTargetNone);
}

TEST_F(TargetWorld, WornObjectsByWearSlot) {
  *SnarSlot(players[0].snaryajenie, WEAR_GOLOVA) = 104;
  objs[104].name_1 = "Шлем";
  Target t = FindTarget(0, SplitNumberName("шлем"), {kSourceEquipment});
  EXPECT_EQ(t.kind, kTargetObj);
  EXPECT_EQ(t.id, 104);
  EXPECT_EQ(t.index, WEAR_GOLOVA);
}

}  // namespace
