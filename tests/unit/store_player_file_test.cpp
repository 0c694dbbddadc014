/*
 * Tests for the player file. PlayerFileText writes every Player field as a "key value" line in a
 * fixed order, with desk and inventar written as blocks closed by "~". ReadPlayerFile reads that
 * text back into a Player and leaves any field without a line untouched. The disk tests work
 * through SavePlayer and load_player on the global players array inside a scratch directory. They
 * check which characters get saved, the file modes, password rehashing, and that a process killed
 * through the atomic_file_before_rename hook leaves every character loadable.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <vector>

#include "foundation/text.h"
#include "store/atomic_file.h"
#include "store/password.h"
#include "store/player_file.h"
#include "support/fresh_test.h"
#include "support/read_file.h"
#include "support/work_dir.h"

namespace {

using test_support::ReadFile;

// Parses text into a default Player; "test" is the file name handed to the reader.
Player Read(const std::string& text) {
  Player p;
  std::istringstream in(text);
  ReadPlayerFile(in, "test", p);
  return p;
}

// Serialises p and fails the current test if PlayerFileText reports an error.
std::string Text(const Player& p) {
  std::string out;
  EXPECT_TRUE(PlayerFileText(p, out));
  return out;
}

int CountLines(const std::string& s) {
  int n = 0;
  for (char c : s) n += c == '\n';
  return n;
}

// A character with every field set to a distinct, mostly non-zero value, plus two desk lines and
// two carried objects, so a field written under the wrong key or skipped shows up on a round trip.
// mana and align are negative and gold is above the int range, to exercise signs and 64-bit
// values.
Player Sample() {
  Player p;
  p.hp = 50;
  p.hpmax = 60;
  p.mana = -7;
  p.manamax = 70;
  p.mv = 80;
  p.mvmax = 90;
  p.hpmax_n = 61;
  p.manamax_n = 71;
  p.mvmax_n = 91;
  p.name_1 = "Иван";
  p.name_2 = "Ивана";
  p.name_3 = "Ивану";
  p.name_4 = "Ивана";
  p.name_5 = "Иваном";
  p.name_6 = "Иване";
  EXPECT_TRUE(HashPassword("секрет", p.pass));
  p.zashita = 1;
  p.mag_zashita = 2;
  p.mudrost = 3;
  p.mag_ataka = 4;
  p.ataka = 5;
  p.intellect = 6;
  p.sila = 7;
  p.lovkost = 8;
  p.obayanie = 9;
  p.align = -350;
  p.rasa = "человек";
  p.dikcia = 10;
  p.pamyat = 11;
  p.zashita_n = 21;
  p.mag_zashita_n = 22;
  p.mudrost_n = 23;
  p.mag_ataka_n = 24;
  p.ataka_n = 25;
  p.intellect_n = 26;
  p.sila_n = 27;
  p.lovkost_n = 28;
  p.obayanie_n = 29;
  p.align_n = -30;
  p.dikcia_n = 31;
  p.pamyat_n = 32;
  p.level_n = 33;
  p.heroes = 2;
  p.titul = "Славный";
  // The trailing blank must survive the round trip.
  p.main_titul = "из Велморы ";
  p.gold = 5000000000LL;
  p.serebro = 42;
  p.area = 1;
  p.room = 3;
  p.sost = "sit";
  p.qp = 1;
  p.opit = 900;
  p.level = 4;
  p.prakt = 5;
  p.tren = 6;
  p.stoikosti = "огонь";
  p.uyazvimosti = "вода";
  p.neuyazvimosti = "";
  p.clas = "W";
  p.effects = "e";
  p.zakl = "z";
  p.boy_umenia = "меч";
  p.mirnie_umenia = "m";
  p.PETS = 0;
  p.promt = "{R%h{w/%H> ";
  p.sex = "м";
  p.color = 1;
  p.reg = 1;
  p.admin = 0;
  p.go = 1;
  p.desk.Write(0) = "Высокий и сильный.";
  p.desk.Write(1) = "  с бородой";
  p.kol_desk = 2;
  p.inventar.objs.Write(0) = 17;
  p.inventar.objs.Write(1) = 23;
  p.inventar.kol_objs = 2;
  p.inventar.ves = 12;
  p.inventar.vmest = 7;
  p.snaryajenie.golova = 31;
  p.snaryajenie.letaet = 32;
  p.snaryajenie.ushi = 33;
  p.snaryajenie.ves_snar = 9;
  p.eatmax = 100;
  p.eat = 50;
  p.drinkmax = 100;
  p.drink = 40;
  p.pyanka = 20;
  p.pyanka_n = 3;
  p.golod = 10;
  p.jajda = 10;
  p.ves = 70;
  p.size = 60;
  p.ves_n = 71;
  p.size_n = 61;
  p.where_sit = 99;
  return p;
}

}  // namespace

TEST(StorePlayerFile, SaveLoadSaveIsIdentical) {
  Player p = Sample();
  std::string first = Text(p);
  // 111 lines for an empty character, plus one for each desk line and one for each carried object.
  EXPECT_EQ(CountLines(first), 111 + 2 + 2);
  EXPECT_EQ(first.compare(0, 8, "#PLAYER\n"), 0);
  EXPECT_NE(first.find("\ngold 5000000000\n"), std::string::npos);
  EXPECT_NE(first.find("\ngolova 31\nletaet 32\nushi 33\nves_snar 9\n"), std::string::npos);
  EXPECT_NE(first.find("\ninventar\nvmest 7\nves 12\nOBJ\n17\n23\n~\n~\n"), std::string::npos);
  EXPECT_NE(first.find("\nwhere_sit 99\n"), std::string::npos);

  Player back = Read(first);
  EXPECT_EQ(back.where_sit, 0);  // written, never read
  EXPECT_EQ(back.sost, "sit");
  EXPECT_EQ(back.gold, 5000000000LL);
  EXPECT_EQ(back.snaryajenie.letaet, 32);
  EXPECT_EQ(back.promt, p.promt);
  EXPECT_EQ(back.main_titul, "из Велморы ");
  // Set back by hand so that the second save can be compared byte for byte with the first.
  back.where_sit = 99;
  EXPECT_EQ(Text(back), first);
}

// Every key, in the writer's order, with the exact bytes of its line.
TEST(StorePlayerFile, WritesEveryKeyInOrder) {
  Player p = Sample();
  // The pass line is built from the sample's own hash, because the salt differs on every run.
  const std::string expected =
      "#PLAYER\nhp 50\nhpmax 60\nmana -7\nmanamax 70\nmv 80\nmvmax 90\n"
      "hpmax_n 61\nmanamax_n 71\nmvmax_n 91\n"
      "name_1 Иван\nname_2 Ивана\nname_3 Ивану\nname_4 Ивана\nname_5 Иваном\nname_6 Иване\n"
      "pass " +
      p.pass +
      "\n"
      "zashita 1\nmag_zashita 2\nmudrost 3\nmag_ataka 4\nataka 5\nintellect 6\nsila 7\n"
      "lovkost 8\nobayanie 9\nalign -350\n"
      "rasa человек\ndikcia 10\npamyat 11\n"
      "zashita_n 21\nmag_zashita_n 22\nmudrost_n 23\nmag_ataka_n 24\nataka_n 25\n"
      "intellect_n 26\nsila_n 27\nlovkost_n 28\nobayanie_n 29\nalign_n -30\ndikcia_n 31\n"
      "pamyat_n 32\nlevel_n 33\n"
      "heroes 2\ntitul Славный\nmain_titul из Велморы \n"
      "gold 5000000000\nserebro 42\narea 1\nroom 3\nsost sit\n"
      "qp 1\nopit 900\nlevel 4\nprakt 5\ntren 6\n"
      "stoikosti огонь\nuyazvimosti вода\nneuyazvimosti \nclas W\neffects e\nzakl z\n"
      "boy_umenia меч\nmirnie_umenia m\n"
      "PETS 0\npromt {R%h{w/%H> \nsex м\ncolor 1\nreg 1\nadmin 0\ngo 1\n"
      "desk\nВысокий и сильный.\n  с бородой\n~\n"
      "inventar\nvmest 7\nves 12\nOBJ\n17\n23\n~\n~\n"
      "osveshenie 0\nsheya 0\nplechi 0\ngrud 0\ntelo 0\npalci_lev 0\npalci_prav 0\n"
      "lev_zapyastie 0\nprav_zapyastie 0\nbedra 0\nnogi 0\nstupni 0\norug_p 0\norug_l 0\n"
      "ruki 0\ngolova 31\nletaet 32\nushi 33\nves_snar 9\n"
      "eatmax 100\neat 50\ndrinkmax 100\ndrink 40\npyanka 20\npyanka_n 3\ngolod 10\n"
      "jajda 10\nves 70\nsize 60\nves_n 71\nsize_n 61\nwhere_sit 99\n";
  EXPECT_EQ(Text(p), expected);
}

TEST(StorePlayerFile, EmptyCharacter) {
  Player p;
  p.reg = 1;
  std::string text = Text(p);
  EXPECT_EQ(CountLines(text), 111);
  // Empty blocks still write their headers and terminators: desk closes with ~, and inventar
  // writes vmest, ves and an empty OBJ list, each closed by ~.
  EXPECT_NE(text.find("\ndesk\n~\ninventar\nvmest 0\nves 0\nOBJ\n~\n~\n"), std::string::npos);
  EXPECT_NE(text.find("\npass \n"), std::string::npos);  // empty stays empty
  Player back = Read(text);
  EXPECT_EQ(back.kol_desk, 0);
  EXPECT_EQ(back.inventar.kol_objs, 0);
}

TEST(StorePlayerFile, KeysAndNumbers) {
  // A value is its leading number with extra spaces skipped, clamped on overflow. A key must be
  // lowercase and followed by a blank.
  struct Case {
    const char* text;
    long long gold;
    int hp;
  } cases[] = {
      {"gold 12abc\n", 12, 0},
      {"gold abc\n", 0, 0},
      {"gold -3\n", -3, 0},
      {"gold    7\n", 7, 0},
      {"hp 5\nhp 9\n", 0, 9},                     // the later line wins
      {"hp5\nHP 5\nhp\n", 0, 0},                  // no blank, capitals: nothing
      {"hp 99999999999999999999\n", 0, INT_MAX},  // saturates
      {"hp -99999999999999999999\n", 0, INT_MIN},
      {"gold 999999999999999999999999\n", LLONG_MAX, 0},
  };
  for (const Case& c : cases) {
    Player p = Read(c.text);
    EXPECT_EQ(p.gold, c.gold) << c.text;
    EXPECT_EQ(p.hp, c.hp) << c.text;
  }
}

// The reader assigns only the fields named in the text. Unknown lines, blank lines and a stray ~
// are skipped, and where_sit is never read.
TEST(StorePlayerFile, MissingKeysKeepTheSlotsValues) {
  Player p;
  p.reg = 0;
  p.hp = 13;
  std::istringstream in("name_1 Иван\nunknown line\n\n~\nwhere_sit 5\n");
  ReadPlayerFile(in, "test", p);
  EXPECT_EQ(p.reg, 0);
  EXPECT_EQ(p.hp, 13);
  EXPECT_EQ(p.name_1, "Иван");
  EXPECT_EQ(p.where_sit, 0);
}

TEST(StorePlayerFile, TextValuesNeverAddLines) {
  Player p = Sample();
  // Line breaks inside text values are dropped on write, so the embedded "reg 0" and "admin 5"
  // stay part of their values instead of turning into keys.
  p.promt = "a\nreg 0\r\nb";
  p.desk.Write(1) = "line\nadmin 5";
  std::string text = Text(p);
  // The same 115 lines as Sample: the breaks add no lines.
  EXPECT_EQ(CountLines(text), 115);
  Player back = Read(text);
  EXPECT_EQ(back.promt, "areg 0b");
  EXPECT_EQ(back.reg, 1);
  EXPECT_EQ(back.admin, 0);
  EXPECT_EQ(back.desk[1], "lineadmin 5");
}

TEST(StorePlayerFile, CrLfFileReadsLikeLf) {
  Player p = Sample();
  std::string lf = Text(p), crlf;
  // Turns every LF into CRLF; the reader has to drop each CR before it stores the value.
  for (char c : lf) {
    if (c == '\n') crlf += '\r';
    crlf += c;
  }
  Player back = Read(crlf);
  back.where_sit = p.where_sit;
  EXPECT_EQ(Text(back), lf);
}

TEST(StorePlayerFile, LongLinesDoNotCutOffWhatFollows) {
  Player p = Sample();
  // A very long value must be read whole, and the keys after it must still parse.
  p.titul = std::string(50000, 'x');
  Player back = Read(Text(p));
  EXPECT_EQ(back.titul.size(), 50000u);
  EXPECT_EQ(back.main_titul, p.main_titul);
  EXPECT_EQ(back.ves_n, p.ves_n);
}

// A file that ends inside a desk or OBJ block keeps what was read so far. In r, the ~ ends the
// inventar block, so the later ves goes to the player and not to the inventory.
TEST(StorePlayerFile, BlocksEndAtTheEndOfTheFile) {
  Player p = Read("hp 4\ndesk\none\ntwo");
  EXPECT_EQ(p.hp, 4);
  EXPECT_EQ(p.kol_desk, 2);
  EXPECT_EQ(p.desk[1], "two");
  Player q = Read("inventar\nvmest 3\nOBJ\n5\n6");
  EXPECT_EQ(q.inventar.kol_objs, 2);
  EXPECT_EQ(q.inventar.vmest, 3);
  EXPECT_EQ(q.ves, 0);
  Player r = Read("inventar\nves 8\n~\nves 70\n");
  EXPECT_EQ(r.inventar.ves, 8);
  EXPECT_EQ(r.ves, 70);
}

// Saving and loading through the real folders, in a scratch working directory.
class StorePlayerFileDisk : public test_support::FreshTest {
 protected:
  void SetUp() override {
    // Each test runs in a scratch directory that holds the two folders a save writes to.
    ASSERT_TRUE(work_.Enter("velmora_players", {"database/players", "database/objs"}));
  }
  void TearDown() override { work_.Leave(); }
  test_support::WorkDir work_;
  // Puts a slot in the state these saves require: a socket, playing status and registered.
  static void InGame(int slot) {
    players[slot].socket = 5;
    players[slot].status = STATUS_PLAYING;
    players[slot].reg = 1;
  }
};

TEST_F(StorePlayerFileDisk, SavesOnlyARegisteredCharacterInTheGame) {
  players[0].name_1 = "Иван";
  players[0].pass = "секрет";
  SavePlayer(0);  // not in the game
  InGame(0);
  players[0].reg = 0;
  SavePlayer(0);  // not registered
  EXPECT_FALSE(std::ifstream("database/players/ivan").good());
  players[0].reg = 1;
  SavePlayer(0);
  std::string text = ReadFile("database/players/ivan");
  ASSERT_FALSE(text.empty());
  // A character with no objects still gets an object file holding area 0 and the record end.
  EXPECT_EQ(ReadFile("database/objs/ivan"), "#AREA 0\nbreak;\n");
  struct stat st;
  ASSERT_EQ(stat("database/players/ivan", &st), 0);
  // Both files are readable and writable by the owner only.
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  ASSERT_EQ(stat("database/objs/ivan", &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  // The clear password never reaches the file; the slot now holds the hash.
  EXPECT_EQ(text.find("секрет"), std::string::npos);
  EXPECT_TRUE(IsPasswordHash(players[0].pass));
  EXPECT_NE(text.find("\npass " + players[0].pass + "\n"), std::string::npos);
  SavePlayer(0);
  EXPECT_EQ(ReadFile("database/players/ivan"), text);  // no new salt at each save
}

TEST_F(StorePlayerFileDisk, LoadOfAMissingFileLeavesTheSlot) {
  players[1].hp = 77;
  EXPECT_FALSE(load_player(1, "nobody"));
  // Neither load succeeds, and a failed load leaves the slot's fields as they were.
  EXPECT_FALSE(load_player(1, "../etc"));
  EXPECT_EQ(players[1].hp, 77);
}

TEST_F(StorePlayerFileDisk, OlderClearPasswordLogsInOnceAndIsRehashed) {
  // A file in the older form, with the password in clear text.
  std::ofstream("database/players/ivan") << "#PLAYER\nname_1 Иван\npass старый\nreg 1\n";
  ASSERT_TRUE(LoadPlayerFile(2, HashNamePlayer("Иван")));
  // Loading keeps the clear password; it is replaced only once a right guess goes through
  // CheckPassword.
  EXPECT_EQ(players[2].pass, "старый");
  EXPECT_FALSE(CheckPassword(players[2].pass, "новый"));
  ASSERT_TRUE(CheckPassword(players[2].pass, "старый"));
  LoadPlayerObjs(2, HashNamePlayer("Иван"));
  InGame(2);
  SavePlayer(2);
  std::string text = ReadFile("database/players/ivan");
  EXPECT_EQ(text.find("старый"), std::string::npos);
  Player again;
  // The slot is cleared first, so the values come from the load and not from state left over.
  players[3] = again;
  ASSERT_TRUE(load_player(3, "ivan"));
  EXPECT_TRUE(IsPasswordHash(players[3].pass));
  EXPECT_TRUE(CheckPassword(players[3].pass, "старый"));
}

namespace {
// Called just before a rename. Killing the process there leaves the new content unrenamed, so the
// old files stay in place.
void DieAtRename(const std::string&) { raise(SIGKILL); }
}  // namespace

TEST_F(StorePlayerFileDisk, KillBeforeTheRenamesKeepsTheOldPair) {
  players[0].name_1 = "Иван";
  players[0].hp = 10;
  InGame(0);
  SavePlayer(0);
  std::string old_player = ReadFile("database/players/ivan");
  std::string old_objs = ReadFile("database/objs/ivan");

  players[0].hp = 20;
  // The save runs in a child process so that the kill does not end the test process.
  pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    atomic_file_before_rename = DieAtRename;
    SavePlayer(0);
    _exit(0);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  ASSERT_TRUE(WIFSIGNALED(status));
  EXPECT_EQ(ReadFile("database/players/ivan"), old_player);
  EXPECT_EQ(ReadFile("database/objs/ivan"), old_objs);
  // The reader takes the old file and never looks at the temporary.
  EXPECT_TRUE(std::ifstream(TempPathFor("database/players/ivan")).good());
  players[1] = Player();
  ASSERT_TRUE(load_player(1, "ivan"));
  EXPECT_EQ(players[1].hp, 10);
}

namespace {
// Counts hook calls down; the call that brings it to 0 kills the process.
int renames_left = 0;
void DieAtCountedRename(const std::string&) {
  if (--renames_left == 0) raise(SIGKILL);
}
}  // namespace

TEST_F(StorePlayerFileDisk, KillInABurstOfSixtySavesLeavesEveryCharacterLoadable) {
  const char* const letters[] = {"а", "б", "в", "г", "д", "е", "к", "л"};
  std::string hash;
  ASSERT_TRUE(HashPassword("секрет", hash));
  std::vector<std::string> names;
  std::set<std::string> keys;
  for (int slot = 0; slot < MAX_PLAYERS; ++slot) {
    // Two letters picked by the slot number give each slot its own name. The set below checks that
    // their file keys are distinct as well.
    names.push_back(std::string("Ив") + letters[slot / 8] + letters[slot % 8]);
    players[slot].name_1 = names.back();
    players[slot].pass = hash;
    players[slot].hp = 10;
    InGame(slot);
    keys.insert(HashNamePlayer(names.back()));
    SavePlayer(slot);
  }
  ASSERT_EQ(keys.size(), names.size());

  for (Player& p : players) p.hp = 20;
  // The kill comes between the object file and the player file of the 31st.
  pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    // Each save makes two hook calls, one for the object file and then one for the player file.
    // Calls 1 to 60 finish 30 characters, call 61 renames the 31st's object file, and call 62
    // kills before its player file.
    renames_left = 62;
    atomic_file_before_rename = DieAtCountedRename;
    for (int slot = 0; slot < MAX_PLAYERS; ++slot) SavePlayer(slot);
    _exit(0);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  ASSERT_TRUE(WIFSIGNALED(status));

  // The first 30 are new, the 31st has new objects and its old player file.
  for (int i = 0; i < MAX_PLAYERS; ++i) {
    SCOPED_TRACE(names[i]);
    players[0] = Player();
    // load_player is given the key that HashNamePlayer makes from the name.
    ASSERT_TRUE(load_player(0, HashNamePlayer(names[i])));
    EXPECT_EQ(players[0].name_1, names[i]);
    // Index 30 is the 31st character, so its player file is the old one, with hp 10.
    EXPECT_EQ(players[0].hp, i < 30 ? 20 : 10);
  }
}
