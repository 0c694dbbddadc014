// Playing over the socket: two players in the fixture world look, walk, name
// targets, sit and sleep, repeat lines and quit.
#include <gtest/gtest.h>

#include <string>

#include "support/client.h"
#include "support/info_steps.h"
#include "support/login_steps.h"

namespace {

using e2e::Client;
using info_e2e::Do;
using info_e2e::Has;
using info_e2e::kPrompt;

// The fixture logs in two players, anton and boris. Hears consumes exactly one message and its
// prompt, so each test drains the other player once per event it causes, and later reads then see
// no leftover text.
class Play : public info_e2e::TwoPlayers {
 protected:
  // What another player reads next: one message and his prompt.
  static std::string Hears(Client& c) { return c.ReadUntil(kPrompt); }
};

TEST_F(Play, LookShowsTheRoomWithTheOtherPlayer) {
  std::string view = Do(*anton, "см");
  EXPECT_TRUE(Has(view, "Площадь\r\n")) << view;
  EXPECT_TRUE(Has(view, "Просторная площадь в сердце города.")) << view;
  EXPECT_TRUE(Has(view, "[Выходы: север восток вниз]")) << view;
  EXPECT_TRUE(Has(view, "Деревянная скамья стоит у стены.")) << view;
  EXPECT_TRUE(Has(view, "Борис")) << view;
  EXPECT_TRUE(Has(view, "Стражник зорко следит за порядком.")) << view;
  EXPECT_TRUE(Has(view, "\r\n\r\n" + std::string(kPrompt)))
      << view;  // a blank line before the prompt
  // The full word in capitals gives the same screen as its abbreviation.
  EXPECT_EQ(Do(*anton, "СМОТРЕТЬ"), view);
}

TEST_F(Play, EveryExitWordAndItsAbbreviation) {
  struct Step {
    const char* word;
    const char* arrives;
  };
  // Each step starts where the previous one ended, so the order forms a round trip from the square
  // that covers full words, abbreviations and capitals.
  const Step walk[] = {
      {"с", "Лавка\r\n"},         {"ю", "Площадь\r\n"},     {"восток", "Переулок\r\n"},
      {"з", "Площадь\r\n"},       {"север", "Лавка\r\n"},   {"юг", "Площадь\r\n"},
      {"в", "Переулок\r\n"},      {"запад", "Площадь\r\n"}, {"н", "Опушка\r\n"},
      {"х", "Площадь\r\n"},       {"вниз", "Опушка\r\n"},   {"вверх", "Площадь\r\n"},
      {"ВОСТОК", "Переулок\r\n"}, {"З", "Площадь\r\n"},
  };
  for (const Step& s : walk) {
    std::string answer = Do(*anton, s.word);
    EXPECT_TRUE(Has(answer, s.arrives)) << s.word << ": " << answer;
  }
}

TEST_F(Play, RefusedDirectionsAndALockedDoor) {
  std::string answer = Do(*anton, "з");
  // A refused move ends with a blank line and the prompt, like every other answer.
  EXPECT_TRUE(Has(answer, "Увы, ты не можешь идти туда.\r\n\r\n" + std::string(kPrompt))) << answer;
  Do(*anton, "в");
  answer = Do(*anton, "с");
  EXPECT_TRUE(Has(answer, "Здесь закрыто.")) << answer;
  EXPECT_FALSE(Has(answer, "Кладовая")) << answer;
  // A direction followed by a further word is not taken as a move at all.
  EXPECT_TRUE(Has(Do(*anton, "север сразу"), "Чего?"));
}

TEST_F(Play, TheOtherPlayerReadsDepartureAndArrival) {
  Do(*anton, "с");
  // Departure names the direction; arrival names none.
  EXPECT_TRUE(Has(Hears(*boris), "Антон уходит на север.\r\n"));
  Do(*anton, "ю");
  EXPECT_TRUE(Has(Hears(*boris), "Антон приходит\r\n"));
  Do(*anton, "н");  // into the forest, another area
  EXPECT_TRUE(Has(Hears(*boris), "Антон уходит вниз.\r\n"));
  Do(*boris, "вниз");
  std::string seen = Hears(*anton);
  EXPECT_TRUE(Has(seen, "Борис приходит\r\n")) << seen;
  std::string view = Do(*boris, "см");
  EXPECT_TRUE(Has(view, "Опушка")) << view;
  EXPECT_TRUE(Has(view, "Антон")) << view;
}

TEST_F(Play, TargetsByCountKeywordAndRace) {
  std::string answer = Do(*anton, "см меч");
  EXPECT_TRUE(Has(answer, "Острый стальной клинок.")) << answer;
  EXPECT_TRUE(Has(Hears(*boris), "Антон смотрит на Стальной меч.\r\n"));

  // The number before the dot picks the second object that matches the word.
  Do(*anton, "см 2.меч");
  EXPECT_TRUE(Has(Hears(*boris), "Антон смотрит на Ржавый меч.\r\n"));

  Do(*anton, "см чел");  // the guard by its race
  EXPECT_TRUE(Has(Hears(*boris), "Антон смотрит на Стражника.\r\n"));

  answer = Do(*anton, "иссл стражник");
  EXPECT_TRUE(Has(answer, "Одето:")) << answer;
  EXPECT_TRUE(Has(answer, "Шлем")) << answer;
  Hears(*boris);

  Do(*anton, "см бор");
  // The player who is looked at reads "тебя" instead of his own name.
  std::string looked_at = Hears(*boris);
  EXPECT_TRUE(Has(looked_at, "Антон смотрит на тебя.\r\n")) << looked_at;

  // A zero, negative or missing count, a count past the matches and one too large for an int all
  // give the same answer.
  for (const char* nothing :
       {"см 0.меч", "см -1.меч", "см .меч", "см 3.меч", "см 99999999999999999999.меч"})
    EXPECT_TRUE(Has(Do(*anton, nothing), "Тут таких нет.")) << nothing;
  // "N." without a name: the N-th candidate of all sources (the guard first).
  Do(*anton, "см 1.");
  EXPECT_TRUE(Has(Hears(*boris), "Антон смотрит на Стражника.\r\n"));
  Do(*anton, "см 2.");
  EXPECT_TRUE(Has(Hears(*boris), "Антон смотрит на Скамью.\r\n"));
}

TEST_F(Play, InventoryEquipmentWhereAndLookAround) {
  std::string inv = Do(*anton, "инв");
  EXPECT_TRUE(Has(inv, "Твой инвентарь:\r\n        Пусто.\r\n")) << inv;
  EXPECT_TRUE(Has(Do(*anton, "снар"), "Твое снаряжение:"));
  EXPECT_TRUE(Has(Do(*anton, "где"), "Ты в городе Велмора.\r\n"));
  std::string around = Do(*anton, "огл");
  EXPECT_TRUE(Has(around, "Рядом:\r\n        Стражник\r\n        Борис\r\n")) << around;
  EXPECT_TRUE(Has(around, "Север:\r\n        Торговец\r\n")) << around;
  EXPECT_TRUE(Has(around, "Восток:\r\n")) << around;
  EXPECT_TRUE(Has(around, "Внизу:\r\n")) << around;
  Do(*anton, "в");
  around = Do(*anton, "огл");
  EXPECT_FALSE(Has(around, "Север:")) << around;  // behind a locked door
}

TEST_F(Play, SitSleepAndStandOnABenchWithOnePlace) {
  std::string answer = Do(*anton, "сесть скамья");
  EXPECT_TRUE(Has(answer, "Ты садишься на Скамью.\r\n")) << answer;
  EXPECT_TRUE(Has(Hears(*boris), "Антон садится на Скамью.\r\n"));

  // The bench has one place, so a second player can neither sit nor lie on it.
  EXPECT_TRUE(Has(Do(*boris, "сесть скамья"), "Здесь уже занято."));
  EXPECT_TRUE(Has(Do(*boris, "спать скамья"), "Здесь уже занято."));
  EXPECT_TRUE(Has(Do(*boris, "сесть меч"), "На Стальной меч нельзя сесть."));
  EXPECT_TRUE(Has(Do(*boris, "сесть облако"), "Здесь этого не видно."));
  EXPECT_TRUE(Has(Do(*anton, "сесть"), "Ты уже сидишь."));
  EXPECT_TRUE(Has(Do(*anton, "с"), "Может, лучше сначала встать?"));

  answer = Do(*anton, "спать скамья");  // his own seat: no second place needed
  EXPECT_TRUE(Has(answer, "Ты ложишься на Скамью и засыпаешь\r\n")) << answer;
  EXPECT_TRUE(Has(Hears(*boris), "Антон ложится на Скамью и засыпает.\r\n"));
  // While asleep, looking is refused.
  EXPECT_TRUE(Has(Do(*anton, "см"), "Ты собираешься сделать это во сне?"));
  EXPECT_TRUE(Has(Do(*anton, "спать"), "Ты уже спишь."));
  EXPECT_TRUE(Has(Do(*boris, "см"), "Антон спит на Скамье здесь."));

  Do(*boris, "с");  // a sleeper reads nothing of it
  answer = Do(*anton, "встать");
  // Anton was asleep when Boris left, so no departure line reached him.
  EXPECT_FALSE(Has(answer, "уходит")) << answer;
  EXPECT_TRUE(Has(answer, "Ты просыпаешься и встаешь.\r\n")) << answer;
  EXPECT_TRUE(Has(Do(*anton, "встать"), "Ты уже стоишь."));

  // Boris returns to the square; Hears drains the arrival line so that the next read sees only the
  // seating message.
  Do(*boris, "ю");
  Hears(*anton);
  answer = Do(*boris, "сесть скамья");  // the place is free again
  EXPECT_TRUE(Has(answer, "Ты садишься на Скамью.")) << answer;
  Hears(*anton);
  // Lying down without a name keeps the seat: he sleeps on the bench.
  EXPECT_TRUE(Has(Do(*boris, "спать"), "Ты ложишься и засыпаешь\r\n"));
  EXPECT_TRUE(Has(Hears(*anton), "Борис ложится и засыпает.\r\n"));
  EXPECT_TRUE(Has(Do(*anton, "см"), "Борис спит на Скамье здесь."));
  EXPECT_TRUE(Has(Do(*boris, "встать"), "Ты просыпаешься и встаешь."));
  EXPECT_TRUE(Has(Hears(*anton), "Борис просыпается и встает."));
  EXPECT_TRUE(Has(Do(*anton, "сесть скамья"), "Ты садишься на Скамью."));
  EXPECT_TRUE(Has(Do(*anton, "встать"), "Ты встаешь.\r\n"));
}

TEST_F(Play, RepeatAndUnknownLines) {
  std::string answer = Do(*anton, "!");  // nothing typed yet: only the prompt
  EXPECT_EQ(answer, kPrompt);
  answer = Do(*anton, "ерунда");
  EXPECT_EQ(answer, "Чего?\r\n\r\n" + std::string(kPrompt));
  EXPECT_EQ(Do(*anton, "!"), answer);
  Do(*anton, "с");
  EXPECT_TRUE(Has(Hears(*boris), "уходит на север"));
  answer = Do(*anton, "!");  // north again, from the shop: no exit
  EXPECT_TRUE(Has(answer, "Увы, ты не можешь идти туда.")) << answer;
  EXPECT_EQ(Do(*anton, ""), kPrompt);
  EXPECT_EQ(Do(*anton, "!"), kPrompt);                  // the empty line was stored
  EXPECT_TRUE(Has(Do(*anton, "reboot now"), "Чего?"));  // mortals have no immortal words
  // The refused immortal word leaves the server running.
  EXPECT_TRUE(server->Running());
}

TEST_F(Play, QuitClosesTheConnectionAndSendsNothingMore) {
  anton->SendLine("конец");
  EXPECT_TRUE(anton->WaitClosed());
  // Nothing arrived after the close.
  EXPECT_EQ(anton->pending, "");
  std::string heard = Hears(*boris);
  EXPECT_TRUE(Has(heard, "Антон покидает этот мир.")) << heard;
  EXPECT_FALSE(Has(Do(*boris, "см"), "Антон"));
}

TEST_F(Play, AnImmortalsRebootNowSavesAndStops) {
  anton->SendLine("конец");
  ASSERT_TRUE(anton->WaitClosed());
  const std::string file = "database/players/anton";
  std::string saved = server->ReadFile(file);
  size_t at = saved.find("admin 0\n");
  ASSERT_NE(at, std::string::npos) << saved;
  // While Anton is logged out, his saved file is edited to make him an immortal: the eight
  // characters of "admin 0\n" become "admin 1\n".
  server->WriteFile(file, saved.replace(at, 8, "admin 1\n"));

  Client again(server->port);
  e2e::Login(again, "Антон", "secret1");
  // Drains what Boris received while Anton left and came back, so that the next read starts clean.
  boris->ReadFor(150);           // Антон's leaving and coming back
  Do(*boris, "с");               // Борис moves, so that his save shows the new room
  again.SendLine("REBOOT now");  // the first word is lower-cased before the immortal words
  // The reboot must end the server with exit code 0 within the wait.
  EXPECT_EQ(server->WaitExit(5000), 0);
  std::string boris_file = server->ReadFile("database/players/boris");
  // The save made at reboot holds Boris's room after his move, not the one he logged in with.
  EXPECT_TRUE(Has(boris_file, "\nroom 102\n")) << boris_file;
}

}  // namespace
