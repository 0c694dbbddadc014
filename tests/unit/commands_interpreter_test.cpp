// The command table: its order, its words and how a line is matched, and the
// precondition gate.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commands/gate.h"
#include "commands/interpreter.h"
#include "foundation/foundation.h"
#include "unit/output_capture.h"

namespace {

// The first word of every row, in the order the lines are tested.
const char* const ORDER[] = {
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
  ASSERT_EQ(kol_commands_table, static_cast<int>(sizeof(ORDER) / sizeof(ORDER[0])));
  for (int i = 0; i < kol_commands_table; ++i) {
    const COMMAND& c = commands_table[i];
    if (ORDER[i] == nullptr) {
      EXPECT_EQ(c.form, FORM_LOWER_CASE_LINE) << i;
      continue;
    }
    ASSERT_NE(c.words[0], nullptr) << i;
    EXPECT_EQ(std::string(c.words[0]), ORDER[i]) << i;
    // Immortal rows are exactly those between "откл " and "уничтожить ".
    EXPECT_EQ(c.immortal, i >= 4 && i <= 14) << i;
  }
}

TEST(CommandsInterpreter, EveryWordHasTheShapeOfItsForm) {
  for (int i = 0; i < kol_commands_table; ++i) {
    const COMMAND& c = commands_table[i];
    bool prefix = false, whole = false;
    for (const char* w : c.words) {
      if (w == nullptr) break;
      std::string word = w;
      ASSERT_FALSE(word.empty());
      (word.back() == ' ' ? prefix : whole) = true;
      EXPECT_EQ(word.find(' '), word.back() == ' ' ? word.size() - 1 : std::string::npos) << word;
    }
    switch (c.form) {
      case FORM_PREFIX: EXPECT_TRUE(prefix && !whole) << i; break;
      case FORM_WHOLE: EXPECT_TRUE(whole && !prefix) << i; break;
      case FORM_BOTH: EXPECT_TRUE(whole && prefix) << i; break;
      case FORM_LOWER_CASE_LINE: EXPECT_TRUE(!whole && !prefix) << i; break;
    }
  }
}

TEST(CommandsInterpreter, NoLineMatchesTwoRows) {
  for (int i = 0; i < kol_commands_table; ++i) {
    for (const char* w : commands_table[i].words) {
      if (w == nullptr) break;
      std::string line = w;
      if (line.back() == ' ') line += "x";
      for (int j = 0; j < kol_commands_table; ++j)
        EXPECT_EQ(TestCommandWords(commands_table[j], line), i == j) << line << " row " << j;
    }
  }
}

TEST(CommandsInterpreter, OnlyTheFirstWordIsLowerCasedBeforeTheMarker) {
  EXPECT_EQ(PrepareCommandLine("СКАЗ Привет Всем"), "сказ Привет Всем");
  EXPECT_EQ(PrepareCommandLine("СЕВЕР"), "СЕВЕР");
  EXPECT_EQ(PrepareCommandLine(""), "");
}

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
  for (int row : MatchingCommands(PrepareCommandLine("ар с"), true)) EXPECT_NE(row, Row("с"));
}

// The refusals in the table, named as they are shown.
const char* const S = "Ты собираешься сделать это во сне?";
const char* const U = "Может, лучше сначала встать?";
const char* const F = "Ты еще сражаешься!";

struct GateCase {
  const char* sost;
  int fight_count;
  const char* key;
  bool admitted;
  const char* refusal;  // the line the actor reads when refused; nullptr: nothing
};

TEST(CommandsInterpreter, TheGateJudgesPositionAndFight) {
  const GateCase cases[] = {
      {"normal", 0, "look_room", true, nullptr},
      {"sit", 1, "look_room", true, nullptr},
      {"sleep", 1, "look_room", false, S},
      {"sleep", 0, "gde", false, S},
      {"sit", 1, "gde", true, nullptr},
      {"normal", 1, "delat", true, nullptr},
      {"sit", 1, "delat", false, F},
      {"sleep", 1, "delat", false, F},
      {"sit", 0, "delat", false, U},
      {"sleep", 0, "delat", false, S},
      {"normal", 0, "go", true, nullptr},
      {"normal", 1, "go", false, F},
      {"sit", 0, "go", false, U},
      {"sleep", 0, "go", false, S},
      {"normal", 0, "run", false, "Ты не сражаешься."},
      {"sit", 0, "run", false, U},
      {"sleep", 0, "run", false, S},
      {"sleep", 1, "run", true, nullptr},
      {"sit", 1, "run", true, nullptr},
      {"normal", 1, "boy", true, nullptr},
      {"sit", 1, "boy", false, U},
      {"sleep", 1, "boy", false, S},
      {"sit", 1, "eat", true, nullptr},
      {"sleep", 0, "eat", false, S},
      {"sleep", 0, "drink", false, S},
      {"sleep", 1, "score", true, nullptr},
      {"sleep", 1, "system", true, nullptr},
      {"sit", 0, "sleep", true, nullptr},
      {"sleep", 1, "sleep", false, "Ты уже спишь."},
      {"normal", 1, "sleep", false, F},
      {"normal", 0, "sit", true, nullptr},
      {"sleep", 1, "sit", false, S},
      {"sit", 1, "sit", false, "Ты уже сидишь."},
      {"normal", 1, "sit", false, F},
      {"sit", 1, "stand", true, nullptr},
      {"sleep", 0, "stand", true, nullptr},
      {"normal", 1, "stand", false, "Ты уже стоишь."},
      {"normal", 0, "fly", false, nullptr},
      // A position outside the three words: a refusal without a text of its own is an empty line.
      {"levitate", 0, "look_room", false, ""},
      {"levitate", 0, "go", false, ""},
      {"levitate", 1, "go", false, F},
      {"levitate", 0, "sleep", true, nullptr},
  };
  for (const GateCase& c : cases) {
    test_views::CapturedSlot actor(0);
    actor.player().sost = c.sost;
    actor.player().fight_count = c.fight_count;
    EXPECT_EQ(TestStartCommand(0, c.key), c.admitted)
        << c.sost << " " << c.fight_count << " " << c.key;
    EXPECT_EQ(actor.Take(), c.refusal ? std::string(c.refusal) + "\r\n" : "")
        << c.sost << " " << c.fight_count << " " << c.key;
  }
}

}  // namespace
