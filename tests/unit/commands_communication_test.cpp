// The communication and prompt commands as the interpreter runs them.
#include <gtest/gtest.h>

#include <string>

#include "commands/interpreter.h"
#include "foundation/connection_slot.h"
#include "support/fresh_test.h"
#include "support/output_capture.h"

using test_views::CapturedSlot;
using test_views::Colored;

namespace {

// Slot 2 is an admin, slots 4 and 6 share the name "Антон" and slot 1 has another, so a test can
// show which of two matching slots hears an answer.
class Answer : public test_support::FreshTest {
 protected:
  void SetUp() override {
    god.player().admin = 1;
    god.player().name_1 = "Зевс";
    god.player().promt = "G>";
    for (CapturedSlot* s : {&first, &second}) {
      s->player().name_1 = "Антон";
      s->player().promt = "A>";
    }
    // Only slot 4 has a dative name, and the god's echo prints it, which shows that slot 4 was the
    // one chosen.
    first.player().name_3 = "Антону";
    other.player().name_1 = "Борис";
  }
  CapturedSlot other{1};
  CapturedSlot god{2};
  CapturedSlot first{4};
  CapturedSlot second{6};
};

TEST_F(Answer, OnlyTheFirstMatchingSlotHearsIt) {
  HandleInput_status_3(2, "откл ан Держись, смертный");
  EXPECT_EQ(god.Take(), Colored("Ты говоришь {WАнтону{w: '{RДержись, смертный{w'.\r\n\r\nG>\r\n"));
  EXPECT_EQ(first.Take(), Colored("Боги говорят тебе: '{RДержись, смертный{w'\r\n\r\nA>\r\n"));
  EXPECT_EQ(second.Take(), "");
  EXPECT_EQ(other.Take(), "");
}

// A single word serves both as the name and as the text. Lower-case "антон" finds nobody, while
// "Ант", a prefix in matching case, reaches slot 4 as the text itself. With text after it, "ан"
// above matched regardless of case.
TEST_F(Answer, ANameAloneMustHaveTheExactCase) {
  HandleInput_status_3(2, "откл антон");
  EXPECT_EQ(god.Take(), Colored("\r\nG>\r\n"));  // no addressee: only the prompt
  EXPECT_EQ(first.Take(), "");
  HandleInput_status_3(2, "откл Ант");
  EXPECT_EQ(first.Take(), Colored("Боги говорят тебе: '{RАнт{w'\r\n\r\nA>\r\n"));
}

// A line naming the god himself reaches nobody, and he gets only his prompt.
TEST_F(Answer, TheImmortalNeverAnswersHimself) {
  HandleInput_status_3(2, "откл Зевс слышу");
  EXPECT_EQ(god.Take(), Colored("\r\nG>\r\n"));
}

TEST(SetPromt, KeptAsTypedAndBoundedByTheInputLine) {
  CapturedSlot p(0);
  HandleInput_status_3(0, "ПРОМТ {R%h{w Жизнь>");
  EXPECT_EQ(p.player().promt, "{R%h{w Жизнь>");
  // Input longer than kMaxLineLength is cut to exactly that many characters.
  HandleInput_status_3(0, "промт " + std::string(kMaxLineLength + 10, 'x'));
  EXPECT_EQ(p.player().promt, std::string(kMaxLineLength, 'x'));
}

}  // namespace

// What a player types is read as he typed it: a token in it names nobody
// and cuts nothing off.
TEST(Say, TypedTokensStayText) {
  CapturedSlot speaker(0);
  CapturedSlot listener(1);
  speaker.player().name_1 = "Антон";
  listener.player().name_1 = "Борис";
  listener.player().promt = "B>";
  for (const std::string typed : {"я $_1_name_1", "цена $5", "$OBJ_1_name_1 и $MOB_", "конец $_"}) {
    HandleInput_status_3(0, "сказ " + typed);
    EXPECT_EQ(listener.Take(), Colored("{WАнтон{w{w произносит '{G" + typed + "{w'.\r\n\r\nB>\r\n"))
        << typed;
    // Clears the speaker's own echo so that each pass reads only the listener.
    speaker.Take();
  }
}
