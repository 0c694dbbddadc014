// The command table: its order, its words and how a line is matched, and the
// precondition gate.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commands/gate.h"
#include "commands/interpreter.h"
#include "support/output_capture.h"

namespace {

// The first word of every row, in the order the lines are tested.
const char* const kOrder[] = {
    "сказ ",
    "крич ",
    "мол ",
    "ооц ",
    "откл ",
    "ария ",
    "локация ",
    "ария",
    "инфо",
    "reboot ",
    "создать ",
    "repop",
    "сброс",
    "ур ",
    "уничтожить ",
    "промт ",
    nullptr /* lower-case the line */,
    "см",
    "см ",
    "иссл ",
    "с",
    "з",
    "ю",
    "в",
    "х",
    "н",
    "где",
    "инв",
    "снар",
    "огл",
    "откр ",
    "закр ",
    "зап ",
    "отп ",
    "взять ",
    "пол ",
    "вык ",
    "есть ",
    "спис ",
    "купить ",
    "пить ",
    "вылить ",
    "наполнить ",
    "войти ",
    "од ",
    "сн ",
    "счет",
    "спать",
    "сесть",
    "встать",
    "кто",
    "промт",
    "время",
    "убить ",
    "сбежать",
    "!",
    "конец",
};

TEST(CommandsInterpreter, TheTableHoldsEveryCommandInItsOrder) {
  // The table size must equal kOrder, the marker row included. Row i's first word must equal
  // kOrder[i], and the nullptr entry marks the row whose form is kFormLowerCaseLine.
  ASSERT_EQ(kol_commands_table, static_cast<int>(sizeof(kOrder) / sizeof(kOrder[0])));
  for (int i = 0; i < kol_commands_table; ++i) {
    const Command& c = commands_table[i];
    if (kOrder[i] == nullptr) {
      EXPECT_EQ(c.form, kFormLowerCaseLine) << i;
      continue;
    }
    ASSERT_NE(c.words[0], nullptr) << i;
    EXPECT_EQ(std::string(c.words[0]), kOrder[i]) << i;
    // The walk calls every matching row's handler: every command row has one.
    EXPECT_NE(c.handler, nullptr) << i;
    // Immortal rows are exactly those between "откл " and "уничтожить ".
    EXPECT_EQ(c.immortal, i >= 4 && i <= 14) << i;
  }
}

TEST(CommandsInterpreter, EveryWordHasTheShapeOfItsForm) {
  for (int i = 0; i < kol_commands_table; ++i) {
    const Command& c = commands_table[i];
    bool prefix = false, whole = false;
    for (const char* w : c.words) {
      if (w == nullptr) break;
      // A word ending in a space is a prefix word and may hold no other space. Any other word is a
      // whole word and holds no space at all.
      std::string word = w;
      ASSERT_FALSE(word.empty());
      (word.back() == ' ' ? prefix : whole) = true;
      EXPECT_EQ(word.find(' '), word.back() == ' ' ? word.size() - 1 : std::string::npos) << word;
    }
    // The form must agree with the kinds of words present: prefix only, whole only, both, or none
    // for the marker row.
    switch (c.form) {
      case kFormPrefix: EXPECT_TRUE(prefix && !whole) << i; break;
      case kFormWhole: EXPECT_TRUE(whole && !prefix) << i; break;
      case kFormBoth: EXPECT_TRUE(whole && prefix) << i; break;
      case kFormLowerCaseLine: EXPECT_TRUE(!whole && !prefix) << i; break;
    }
  }
}

TEST(CommandsInterpreter, NoLineMatchesTwoRows) {
  for (int i = 0; i < kol_commands_table; ++i) {
    for (const char* w : commands_table[i].words) {
      if (w == nullptr) break;
      std::string line = w;
      // A prefix word needs an argument, so "x" is appended. Each word must then match its own row
      // and no other, so no line can reach two handlers.
      if (line.back() == ' ') line += "x";
      for (int j = 0; j < kol_commands_table; ++j)
        EXPECT_EQ(TestCommandWords(commands_table[j], line), i == j) << line << " row " << j;
    }
  }
}

TEST(CommandsInterpreter, OnlyTheFirstWordIsLowerCasedBeforeTheMarker) {
  // The first word is lower-cased only when a space follows it. "СКАЗ Привет Всем" keeps its
  // arguments' case, "СЕВЕР" is left for the marker row, and the empty line stays empty.
  EXPECT_EQ(PrepareCommandLine("СКАЗ Привет Всем"), "сказ Привет Всем");
  EXPECT_EQ(PrepareCommandLine("СЕВЕР"), "СЕВЕР");
  EXPECT_EQ(PrepareCommandLine(""), "");
}

// The index of the row whose first word is exactly first_word, or -1 when no row has it.
int Row(const char* first_word) {
  for (int i = 0; i < kol_commands_table; ++i)
    if (commands_table[i].words[0] != nullptr &&
        std::string(commands_table[i].words[0]) == first_word)
      return i;
  return -1;
}

struct MatchCase {
  const char* line;
  bool immortal;
  const char* row;  // first word of the matching row; nullptr: none
};

TEST(CommandsInterpreter, LinesReachTheirRow) {
  // Several spellings reach one row ("огл", "оглядеться"). Trailing words defeat a whole-word
  // move, "reboot" without a space cannot meet the prefix "reboot ", and immortal rows are skipped
  // when immortal is false.
  const MatchCase cases[] = {
      {"СЕВЕР", false, "с"},  // the whole line is lower-cased before the moves
      {"С", false, "с"},
      {"вверх", false, "х"},
      {"Н", false, "н"},
      {"север сейчас", false, nullptr},
      {"см", false, "см"},
      {"СМОТРЕТЬ", false, "см"},
      {"см меч", false, "см "},
      {"См 2.Меч", false, "см "},
      {"смеч", false, nullptr},
      {"иссл стражник", false, "иссл "},
      {"огл", false, "огл"},
      {"оглядеться", false, "огл"},
      {"инвентарь", false, "инв"},
      {"снаряжение", false, "снар"},
      {"где", false, "где"},
      {"спать", false, "спать"},
      {"спать скамья", false, "спать"},
      {"СЕСТЬ на", false, "сесть"},
      {"встать", false, "встать"},
      {"встать сейчас", false, nullptr},
      {"!", false, "!"},
      {"конец", false, "конец"},
      {"КОНЕЦ", false, "конец"},
      {"reboot now", false, nullptr},  // immortals only
      {"reboot now", true, "reboot "},
      {"REBOOT now", true, "reboot "},
      {"reboot", true, nullptr},
      {"ерунда", false, nullptr},
      {"", false, nullptr},
  };
  for (const MatchCase& c : cases) {
    // The line is prepared first, then matched with the immortal flag. A hit must return exactly
    // one row.
    std::vector<int> rows = MatchingCommands(PrepareCommandLine(c.line), c.immortal);
    if (c.row == nullptr) {
      EXPECT_TRUE(rows.empty()) << c.line;
    } else {
      ASSERT_EQ(rows.size(), 1u) << c.line;
      EXPECT_EQ(rows[0], Row(c.row)) << c.line;
    }
  }
}

TEST(CommandsInterpreter, AnImmortalTeleportArgumentIsNoMove) {
  // For an immortal, "ар с" is taken by the teleport row and never by the north move.
  for (int row : MatchingCommands(PrepareCommandLine("ар с"), true)) EXPECT_NE(row, Row("с"));
}

// The refusals in the table, named as they are shown.
const char* const S = "Ты собираешься сделать это во сне?";
const char* const U = "Может, лучше сначала встать?";
const char* const F = "Ты еще сражаешься!";

struct GateCase {
  const char* sost;
  int fight_count;
  GateKey key;
  bool admitted;
  const char* refusal;  // the line the actor reads when refused; nullptr: nothing
};

TEST(CommandsInterpreter, TheGateJudgesPositionAndFight) {
  // Read the cases per key. For kGateDelat a fight is reported ahead of sitting or sleeping, so
  // both positions in a fight get F. kGateRun requires a fight and then admits any of the three
  // positions. kGateScore and kGateSystem admit a sleeper even in a fight.
  const GateCase cases[] = {
      {"normal", 0, kGateLookRoom, true, nullptr},
      {"sit", 1, kGateLookRoom, true, nullptr},
      {"sleep", 1, kGateLookRoom, false, S},
      {"sleep", 0, kGateGde, false, S},
      {"sit", 1, kGateGde, true, nullptr},
      {"normal", 1, kGateDelat, true, nullptr},
      {"sit", 1, kGateDelat, false, F},
      {"sleep", 1, kGateDelat, false, F},
      {"sit", 0, kGateDelat, false, U},
      {"sleep", 0, kGateDelat, false, S},
      {"normal", 0, kGateGo, true, nullptr},
      {"normal", 1, kGateGo, false, F},
      {"sit", 0, kGateGo, false, U},
      {"sleep", 0, kGateGo, false, S},
      {"normal", 0, kGateRun, false, "Ты не сражаешься."},
      {"sit", 0, kGateRun, false, U},
      {"sleep", 0, kGateRun, false, S},
      {"sleep", 1, kGateRun, true, nullptr},
      {"sit", 1, kGateRun, true, nullptr},
      {"normal", 1, kGateBoy, true, nullptr},
      {"sit", 1, kGateBoy, false, U},
      {"sleep", 1, kGateBoy, false, S},
      {"sit", 1, kGateEat, true, nullptr},
      {"sleep", 0, kGateEat, false, S},
      {"sleep", 0, kGateDrink, false, S},
      {"sleep", 1, kGateScore, true, nullptr},
      {"sleep", 1, kGateSystem, true, nullptr},
      {"sit", 0, kGateSleep, true, nullptr},
      {"sleep", 1, kGateSleep, false, "Ты уже спишь."},
      {"normal", 1, kGateSleep, false, F},
      {"normal", 0, kGateSit, true, nullptr},
      {"sleep", 1, kGateSit, false, S},
      {"sit", 1, kGateSit, false, "Ты уже сидишь."},
      {"normal", 1, kGateSit, false, F},
      {"sit", 1, kGateStand, true, nullptr},
      {"sleep", 0, kGateStand, true, nullptr},
      {"normal", 1, kGateStand, false, "Ты уже стоишь."},
      // No gate, or a key the gate does not know: refused without a word.
      {"normal", 0, kGateNone, false, nullptr},
      {"normal", 0, static_cast<GateKey>(99), false, nullptr},
      // A position outside the three words: a refusal without a text of its own is an empty line.
      {"levitate", 0, kGateLookRoom, false, ""},
      {"levitate", 0, kGateGo, false, ""},
      {"levitate", 1, kGateGo, false, F},
      {"levitate", 0, kGateSleep, true, nullptr},
  };
  for (const GateCase& c : cases) {
    // Slot 0's player gets each case's position and fight count. Its output is taken after every
    // call, so one case's refusal cannot leak into the next.
    test_views::CapturedSlot actor(0);
    actor.player().sost = c.sost;
    actor.player().fight_count = c.fight_count;
    EXPECT_EQ(TestStartCommand(0, c.key), c.admitted)
        << c.sost << " " << c.fight_count << " " << c.key;
    // A refusal arrives as its line plus CRLF. An admission, or a refusal that has no text, writes
    // nothing at all.
    EXPECT_EQ(actor.Take(), c.refusal ? std::string(c.refusal) + "\r\n" : "")
        << c.sost << " " << c.fight_count << " " << c.key;
  }
}

}  // namespace
