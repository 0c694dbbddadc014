// Talking over the socket: say to the room, shout to the area, pray to the
// immortals and their answer, speech out of character.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "support/client.h"
#include "support/info_steps.h"
#include "support/login_steps.h"

namespace {

using e2e::Client;
using info_e2e::Do;
using info_e2e::Has;
using info_e2e::kPrompt;

class Talk : public info_e2e::TwoPlayers {
 protected:
  // What `listener` receives up to the other player's next out-of-character
  // line, which reaches everybody: whatever came before it was all he heard.
  std::string HeardBeforeMark(Client& listener, const std::string& mark) {
    const bool anton_listens = &listener == anton.get();
    Do(anton_listens ? *boris : *anton, "ооц " + mark);
    std::string got = listener.ReadUntil(
        std::string("[OOC] ") + (anton_listens ? "Борис" : "Антон") + ": '" + mark + "'.\r\n");
    listener.ReadUntil(kPrompt);
    return got;
  }
};

TEST_F(Talk, SayReachesTheRoomAndKeepsTheCase) {
  std::string own = Do(*anton, "сказ Привет, Борис!");
  EXPECT_TRUE(Has(own, "Ты произносишь 'Привет, Борис!'\r\n")) << own;
  EXPECT_FALSE(Has(own, "произносит")) << own;
  std::string heard = boris->ReadUntil(kPrompt);
  EXPECT_TRUE(Has(heard, "Антон произносит 'Привет, Борис!'.\r\n\r\n")) << heard;
  EXPECT_TRUE(Has(Do(*anton, "СКАЗАТЬ еще раз"), "Ты произносишь 'еще раз'")) << "any case";
  EXPECT_TRUE(Has(boris->ReadUntil(kPrompt), "Антон произносит 'еще раз'."));
}

TEST_F(Talk, SayStaysInTheRoomShoutFillsTheArea) {
  Do(*boris, "с");  // to the shop, still in area 1
  anton->ReadFor(100);
  std::string heard = HeardBeforeMark(*boris, "раз");
  EXPECT_FALSE(Has(heard, "произносит")) << heard;

  EXPECT_TRUE(Has(Do(*anton, "сказ тихо"), "Ты произносишь 'тихо'"));
  heard = HeardBeforeMark(*boris, "два");
  EXPECT_FALSE(Has(heard, "тихо")) << heard;

  std::string own = Do(*anton, "крич Эй, ТОРГОВЕЦ");
  EXPECT_TRUE(Has(own, "Ты кричишь 'Эй, ТОРГОВЕЦ'\r\n")) << own;
  heard = boris->ReadUntil(kPrompt);
  EXPECT_TRUE(Has(heard, "Антон кричит 'Эй, ТОРГОВЕЦ'.\r\n")) << heard;
}

TEST_F(Talk, NeitherSayNorShoutLeavesTheArea) {
  Do(*boris, "н");  // down into the forest, area 2
  anton->ReadFor(100);
  Do(*anton, "крич ауууу");
  Do(*anton, "сказ тутошний");
  std::string heard = HeardBeforeMark(*boris, "метка");
  EXPECT_FALSE(Has(heard, "ауууу")) << heard;
  EXPECT_FALSE(Has(heard, "тутошний")) << heard;
  // And back: a shout from the forest does not reach the town.
  Do(*boris, "крич из леса");
  heard = HeardBeforeMark(*anton, "метка2");
  EXPECT_FALSE(Has(heard, "из леса")) << heard;
}

TEST_F(Talk, SleeperHearsNoSayButOutOfCharacter) {
  Do(*boris, "спать");
  anton->ReadFor(100);
  Do(*anton, "сказ проснись");
  std::string heard = HeardBeforeMark(*boris, "ооц-метка");
  EXPECT_FALSE(Has(heard, "проснись")) << heard;
}

TEST_F(Talk, OutOfCharacterReachesEveryoneTheSpeakerToo) {
  std::string own = Do(*anton, "ооц Всем привет");
  EXPECT_TRUE(Has(own, "[OOC] Антон: 'Всем привет'.\r\n")) << own;
  EXPECT_TRUE(Has(boris->ReadUntil(kPrompt), "[OOC] Антон: 'Всем привет'.\r\n"));
}

TEST_F(Talk, PrayerReachesTheImmortalWhoAnswers) {
  boris->SendLine("конец");
  ASSERT_TRUE(boris->WaitClosed(3000));
  anton->ReadFor(150);
  info_e2e::MakeImmortal(*server, "Борис");
  boris = std::make_unique<Client>(server->port);
  e2e::Login(*boris, "Борис", "secret2");
  anton->ReadFor(150);

  std::string own = Do(*anton, "мол Помогите мне");
  EXPECT_TRUE(Has(own, "Ты говоришь богам: 'Помогите мне'\r\n")) << own;
  std::string heard = boris->ReadUntil(kPrompt);
  EXPECT_TRUE(Has(heard, "Антон говорит богам: 'Помогите мне'\r\n")) << heard;

  // The immortal's own prayer reaches no one (he is the only immortal).
  EXPECT_TRUE(Has(Do(*boris, "мол тест"), "Ты говоришь богам: 'тест'"));
  heard = HeardBeforeMark(*boris, "после");
  EXPECT_FALSE(Has(heard, "говорит богам")) << heard;

  // The name's first letter is made capital when a text follows.
  own = Do(*boris, "откл ан Держись");
  EXPECT_TRUE(Has(own, "Ты говоришь Антон: 'Держись'.\r\n")) << own;
  heard = anton->ReadUntil(kPrompt);
  EXPECT_TRUE(Has(heard, "Боги говорят тебе: 'Держись'\r\n\r\n")) << heard;

  // A name alone is its own text; nobody matching gets nothing.
  Do(*boris, "откл Антон");
  EXPECT_TRUE(Has(anton->ReadUntil(kPrompt), "Боги говорят тебе: 'Антон'"));
  std::string silent = Do(*boris, "откл Никто тут");
  EXPECT_FALSE(Has(silent, "Ты говоришь")) << silent;
  EXPECT_FALSE(Has(silent, "Чего?")) << silent;

  // A mortal has no answer command.
  EXPECT_TRUE(Has(Do(*anton, "откл Борис привет"), "Чего?"));
}

}  // namespace
