/*
 * Tests for the table loaders. ReadRaces, ReadRacesMob and ReadNaps read records that open with
 * "#RACE name" or "#NAP number", hold "key value" lines and end with "break;". They fill the
 * global races, races_mob and naps tables, with counts in kol_races, kol_races_mob and kol_naps.
 * The cases pin how malformed input is handled: text before a header, a missing break;, a record
 * cut off by end of file, CRLF lines, overlong lines and huge numbers, some of them also checked
 * in the log. LoadRacePlayer and LoadRaceMob then copy race values onto a player slot or onto the
 * mob template being read.
 */
#include <sstream>

#include "foundation/player.h"
#include "foundation/world.h"
#include "store/tables.h"
#include "support/tables_world_fixture.h"

namespace {

using tables_test::WorldTest;

// Each helper feeds text to one reader under the file name that its log messages quote.
class TablesTest : public WorldTest {
 protected:
  void Races(const std::string& text) {
    std::istringstream in(text);
    ReadRaces(in, "races.bd");
  }
  void RacesMob(const std::string& text) {
    std::istringstream in(text);
    ReadRacesMob(in, "races_mob.bd");
  }
  void Naps(const std::string& text) {
    std::istringstream in(text);
    ReadNaps(in, "naps.bd");
  }
};

TEST_F(TablesTest, RacesInFileOrderWithDefaults) {
  Races(
      "junk before\n#RACE Человек\nhp 20\nbreak;\nstray 1\n#RACE Эльф\nbreak;\n"
      "#RACE Гном\nsila 7\nbreak;\n");
  // Lines before the first header, and lines between break; and the next header, are skipped.
  ASSERT_EQ(kol_races, 3);
  EXPECT_EQ(races[0].name, "Человек");
  EXPECT_EQ(races[0].hp, 20);
  EXPECT_EQ(races[1].name, "Эльф");
  EXPECT_EQ(races[1].hp, 0);
  // A key the record does not name keeps its default, and sost defaults to normal.
  EXPECT_EQ(races[1].sost, "normal");
  EXPECT_EQ(races[1].kol_desk, 0);
  EXPECT_EQ(races[2].sila, 7);
}

TEST_F(TablesTest, NoHeaderGivesEmptyTable) {
  Races("");
  // A header with no name starts no record, so its lines are skipped as well.
  Races("#RACE\nhp 5\nbreak;\n");
  EXPECT_EQ(kol_races, 0);
}

TEST_F(TablesTest, NameKeepsItsBlanks) {
  Races("#RACE  орк \nbreak;\n");
  ASSERT_EQ(kol_races, 1);
  EXPECT_EQ(races[0].name, " орк ");
}

TEST_F(TablesTest, NumberValues) {
  struct Case {
    const char* line;
    int hp;
  } cases[] = {
      {"hp 12abc", 12}, {"hp -5", -5}, {"hp abc", 0}, {"hp  7", 7},
      {"hp", 0},        {" hp 9", 0},  {"hp9", 0},
  };
  for (const Case& c : cases) {
    // Cleared on each round so that every case reads into races[0].
    races.clear();
    kol_races = 0;
    Races(std::string("#RACE x\n") + c.line + "\nbreak;\n");
    EXPECT_EQ(races[0].hp, c.hp) << c.line;
  }
}

TEST_F(TablesTest, HugeNumberSaturatesAndIsLogged) {
  Races("#RACE x\nhp 99999999999\nmana -99999999999\nbreak;\n");
  EXPECT_EQ(races[0].hp, 2147483647);
  EXPECT_EQ(races[0].mana, -2147483647 - 1);
  EXPECT_NE(Log().find("races.bd:2:"), std::string::npos);
}

TEST_F(TablesTest, TextValuesAreUntrimmed) {
  Races("#RACE x\nsost  sit\neffects a b \nbreak;\n");
  // Only the single blank after the key is removed; the rest of the line, spaces included, is the
  // value.
  EXPECT_EQ(races[0].sost, " sit");
  EXPECT_EQ(races[0].effects, "a b ");
}

TEST_F(TablesTest, DeskBlockKeepsBreakLineAndRecordGoesOn) {
  // Inside a desk block only ~ ends it, so break; is kept as a description line. Text after desk
  // on its own line is ignored.
  Races("#RACE x\ndesk whatever\nпервая\nbreak;\n~\nhp 3\nbreak;\n");
  ASSERT_EQ(kol_races, 1);
  ASSERT_EQ(races[0].kol_desk, 2);
  EXPECT_EQ(races[0].desk[0], "первая");
  EXPECT_EQ(races[0].desk[1], "break;");
  EXPECT_EQ(races[0].hp, 3);
}

TEST_F(TablesTest, SecondDeskBlockOverwritesFromTheStart) {
  // A second non-empty desk block writes again from index 0 and resets the count.
  Races("#RACE x\ndesk\na\nb\nc\n~\ndesk\nz\n~\nhelp\nh1\n~\nhelp\n~\nbreak;\n");
  EXPECT_EQ(races[0].kol_desk, 1);
  EXPECT_EQ(races[0].desk[0], "z");
  EXPECT_EQ(races[0].kol_help, 1);  // an empty second block changes nothing
  EXPECT_EQ(races[0].help[0], "h1");
}

TEST_F(TablesTest, MobRacesHaveTheirOwnKeys) {
  // The mob reader has no desk block, so the desk and ~ lines are skipped and the hp 30 between
  // them is read. align_d and eatmax are not mob keys.
  RacesMob("#RACE орк\ndesk\nhp 30\n~\nalign_mob -300\nalign_d 5\neatmax 9\nhelp\nh\n~\nbreak;\n");
  ASSERT_EQ(kol_races_mob, 1);
  const RACE& r = races_mob[0];
  EXPECT_EQ(r.hp, 30);  // "desk" opens no block here
  EXPECT_EQ(r.kol_desk, 0);
  EXPECT_EQ(r.align_mob, -300);
  EXPECT_EQ(r.align_d, 0);
  EXPECT_EQ(r.eatmax, 0);
  EXPECT_EQ(r.kol_help, 1);
}

TEST_F(TablesTest, PlayerRacesIgnoreAlignMob) {
  Races("#RACE x\nalign_mob 7\nalign_d 300\nalign_z -300\nbreak;\n");
  EXPECT_EQ(races[0].align_mob, 0);
  EXPECT_EQ(races[0].align_d, 300);
  EXPECT_EQ(races[0].align_z, -300);
}

TEST_F(TablesTest, MissingBreakMergesTheNextRecord) {
  // Without break; the second header is just another line of the first record, so b's hp
  // overwrites a's while the name stays a.
  Races("#RACE a\nhp 1\nsila 2\n#RACE b\nhp 5\nbreak;\n");
  ASSERT_EQ(kol_races, 1);
  EXPECT_EQ(races[0].name, "a");
  EXPECT_EQ(races[0].hp, 5);
  EXPECT_EQ(races[0].sila, 2);
}

TEST_F(TablesTest, RecordCutByEndOfFileCountsAndIsLogged) {
  // A record still open at end of file counts.
  Races("#RACE a\nbreak;\n#RACE b\nhp 4\n");
  ASSERT_EQ(kol_races, 2);
  EXPECT_EQ(races[1].hp, 4);
  EXPECT_NE(Log().find("races.bd"), std::string::npos);
}

TEST_F(TablesTest, CrLfFileRunsToItsEndAndIsLoggedOnce) {
  // With the CR kept, "break;\r" never matches "break;", so the first record runs to the end of
  // the file. Its name keeps the \r, the second hp overwrites the first, and the CR warning is
  // logged only once.
  Races("#RACE a\r\nhp 1\r\nbreak;\r\n#RACE b\r\nhp 2\r\nbreak;\r\n");
  ASSERT_EQ(kol_races, 1);
  EXPECT_EQ(races[0].name, "a\r");
  EXPECT_EQ(races[0].hp, 2);
  const std::string log = Log();
  const std::size_t first = log.find("carriage return");
  ASSERT_NE(first, std::string::npos);
  EXPECT_EQ(log.find("carriage return", first + 1), std::string::npos);
}

TEST_F(TablesTest, OverlongLineIsCutAndLaterLinesStillRead) {
  Races("#RACE a\neffects " + std::string(2000, 'x') + "\nhp 8\nbreak;\n");
  ASSERT_EQ(kol_races, 1);
  // Lines are cut at 999 bytes, so the value after the 8 bytes of "effects " is 991 long.
  EXPECT_EQ(races[0].effects.size(), 999u - 8u);
  EXPECT_EQ(races[0].hp, 8);
  EXPECT_NE(Log().find("races.bd:2:"), std::string::npos);
}

TEST_F(TablesTest, LiquidsKeyedByTheirNumber) {
  // A liquid is stored at naps[number], and number_naps lists the numbers in file order, repeats
  // included. A repeated number merges into the same entry, and a non-numeric number reads as 0.
  Naps(
      "#NAP 3\nname_1 вода\ndrink 5\nbreak;\n#NAP 3\npyanka 2\nbreak;\n#NAP x\nname_4 ничто\nbreak;\n");
  EXPECT_EQ(kol_naps, 3);
  EXPECT_EQ(number_naps[0], 3);
  EXPECT_EQ(number_naps[1], 3);
  EXPECT_EQ(number_naps[2], 0);
  EXPECT_EQ(naps[3].name_1, "вода");
  EXPECT_EQ(naps[3].drink, 5);
  EXPECT_EQ(naps[3].pyanka, 2);
  EXPECT_EQ(naps[3].number, 3);
  EXPECT_EQ(naps[0].name_4, "ничто");
}

TEST_F(TablesTest, LoadersReadTheDatabaseFiles) {
  // The loaders read fixed paths under database/.
  Write("database/naps.bd", "#NAP 1\nname_1 пиво\nbreak;\n");
  Write("database/races_mob.bd", "#RACE волк\nbreak;\n");
  Write("database/races.bd", "#RACE Человек\nbreak;\n#RACE Эльф\nbreak;\n");
  load_naps();
  load_races_mobs();
  load_races();
  EXPECT_EQ(naps[1].name_1, "пиво");
  EXPECT_EQ(kol_races_mob, 1);
  EXPECT_EQ(kol_races, 2);
}

TEST_F(TablesTest, MissingFilesLeaveTablesEmpty) {
  load_naps();
  load_races_mobs();
  load_races();
  EXPECT_EQ(kol_naps, 0);
  EXPECT_EQ(kol_races_mob, 0);
  EXPECT_EQ(kol_races, 0);
}

// --- LoadRacePlayer -----------------------------------------------------------

class LoadRacePlayerTest : public TablesTest {
 protected:
  // One elf race with every copied key set to a distinct value, so the source of each field can be
  // checked.
  void SetUp() override {
    TablesTest::SetUp();
    Races(
        "#RACE Эльф\nhp 11\nhpmax 12\nmana 13\nmanamax 14\nmv 15\nmvmax 16\n"
        "zashita 1\nmag_zashita 2\nmudrost 3\nmag_ataka 4\nataka 5\nintellect 6\n"
        "sila 7\nlovkost 8\nobayanie 9\ndikcia 10\npamyat 11\nalign_d 350\n"
        "align_z -350\neffects эф\nzakl за\nboy_umenia бу\nmirnie_umenia му\n"
        "stoikosti ст\nuyazvimosti уя\nneuyazvimosti не\narea 2\nroom 7\nsost sit\n"
        "go 1\nves 60\nsize 40\neatmax 100\ndrinkmax 90\npyanka 5\ngolod 10\njajda 11\n"
        "desk\nСтройный эльф.\n~\nhelp\nЭльфы...\n~\nbreak;\n");
  }
};

TEST_F(LoadRacePlayerTest, CopiesTheRace) {
  Player& p = players[4];
  p.level = 9;
  p.admin = 2;
  p.hpmax_n = 77;
  p.rasa = "Эльф";
  p.snaryajenie.golova = 12;
  LoadRacePlayer(4, 0);
  EXPECT_EQ(p.hp, 11);
  EXPECT_EQ(p.hpmax, 12);
  EXPECT_EQ(p.mana, 13);
  EXPECT_EQ(p.manamax, 14);
  EXPECT_EQ(p.mv, 15);
  EXPECT_EQ(p.mvmax, 16);
  EXPECT_EQ(p.zashita, 1);
  EXPECT_EQ(p.mag_zashita, 2);
  EXPECT_EQ(p.mudrost, 3);
  EXPECT_EQ(p.mag_ataka, 4);
  EXPECT_EQ(p.ataka, 5);
  EXPECT_EQ(p.intellect, 6);
  EXPECT_EQ(p.sila, 7);
  EXPECT_EQ(p.lovkost, 8);
  EXPECT_EQ(p.obayanie, 9);
  EXPECT_EQ(p.dikcia, 10);
  EXPECT_EQ(p.pamyat, 11);
  EXPECT_EQ(p.effects, "эф");
  EXPECT_EQ(p.zakl, "за");
  EXPECT_EQ(p.boy_umenia, "бу");
  EXPECT_EQ(p.mirnie_umenia, "му");
  EXPECT_EQ(p.stoikosti, "ст");
  EXPECT_EQ(p.uyazvimosti, "уя");
  EXPECT_EQ(p.neuyazvimosti, "не");
  EXPECT_EQ(p.area, 2);
  EXPECT_EQ(p.room, 7);
  EXPECT_EQ(p.sost, "sit");
  EXPECT_EQ(p.go, 1);
  EXPECT_EQ(p.ves, 60);
  EXPECT_EQ(p.size, 40);
  EXPECT_EQ(p.eatmax, 100);
  EXPECT_EQ(p.drinkmax, 90);
  EXPECT_EQ(p.pyanka, 5);
  EXPECT_EQ(p.golod, 10);
  EXPECT_EQ(p.jajda, 11);
  ASSERT_EQ(p.kol_desk, 1);
  EXPECT_EQ(p.desk[0], "Стройный эльф.");
  // Left alone: the caller's race name, level, immortality, current values, gear.
  EXPECT_EQ(p.rasa, "Эльф");
  EXPECT_EQ(p.level, 9);
  EXPECT_EQ(p.admin, 2);
  EXPECT_EQ(p.hpmax_n, 77);
  EXPECT_EQ(p.snaryajenie.golova, 12);
}

// A positive alignment becomes the race's align_d and a negative one its align_z; zero stays zero.
TEST_F(LoadRacePlayerTest, AlignmentBySign) {
  struct Case {
    int before, after;
  } cases[] = {{1, 350}, {-1, -350}, {0, 0}, {250, 350}, {-7, -350}};
  for (const Case& c : cases) {
    players[0].align = c.before;
    LoadRacePlayer(0, 0);
    EXPECT_EQ(players[0].align, c.after) << c.before;
  }
}

TEST_F(LoadRacePlayerTest, CarriedObjectsAreNoLongerListed) {
  Player& p = players[1];
  p.inventar.objs.Write(0) = 5;
  p.inventar.objs.Write(1) = 6;
  p.inventar.kol_objs = 2;
  p.inventar.ves = 30;
  p.inventar.vmest = 20;
  LoadRacePlayer(1, 0);
  EXPECT_EQ(p.inventar.kol_objs, 0);
  EXPECT_EQ(p.inventar.ves, 0);
  EXPECT_EQ(p.inventar.vmest, 0);
}

TEST_F(LoadRacePlayerTest, BadSlotOrRaceChangesNothing) {
  // Out-of-range slots and race indices return without changing anything.
  LoadRacePlayer(60, 0);
  LoadRacePlayer(-1, 0);
  LoadRacePlayer(0, 1);
  LoadRacePlayer(0, -1);
  EXPECT_EQ(players[0].hp, 0);
  EXPECT_EQ(races.size(), 1u);
}

// --- LoadRaceMob ---------------------------------------------------------------

TEST_F(TablesTest, LoadRaceMobAppliesEveryMatchInFileOrder) {
  RacesMob(
      "#RACE орк\nhp 30\nsila 4\nalign_mob -5\nbreak;\n#RACE волк\nhp 1\nbreak;\n"
      "#RACE орк\nhp 40\nbreak;\n");
  AREA& a = areas[3];
  a.number = 3;
  a.kol_mobs = 1;  // the template being read stands at index kol_mobs
  MOB& m = a.mobs[1];
  m.rasa = "орк";
  m.hp = 50;
  m.name_1 = "орк";
  m.kol_desk = 2;
  m.inventar.kol_objs = 3;
  m.inventar.ves = 9;
  // Each record whose name equals the mob's rasa is copied in file order. The second one's hp 40
  // and its default zeros replace the first one's values, while name_1 is left alone.
  LoadRaceMob(3);
  EXPECT_EQ(m.hp, 40);
  EXPECT_EQ(m.sila, 0);  // the later race gives every value it names, 0 included
  EXPECT_EQ(m.align, 0);
  EXPECT_EQ(m.kol_desk, 0);
  EXPECT_EQ(m.inventar.kol_objs, 0);
  EXPECT_EQ(m.inventar.ves, 0);
  EXPECT_EQ(m.name_1, "орк");
}

TEST_F(TablesTest, LoadRaceMobWithoutMatchKeepsTheTemplate) {
  RacesMob("#RACE орк\nhp 30\nbreak;\n");
  AREA& a = areas[3];
  a.number = 3;
  MOB& m = a.mobs[0];
  // The trailing blank makes the race name differ, so no record matches.
  m.rasa = "орк ";
  m.hp = 50;
  LoadRaceMob(3);
  EXPECT_EQ(m.hp, 50);
  LoadRaceMob(99);  // no such area: nothing inserted
  EXPECT_EQ(areas.count(99), 0u);
}

}  // namespace
