// Shopping, eating and drinking in the sample world over the socket: Антон
// buys at the grocer's, eats, drinks from a flask and the fountain, fills and
// pours, and Борис, beside him, reads every step.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "foundation/text.h"
#include "support/client.h"
#include "support/login_steps.h"
#include "support/sample_world.h"
#include "support/server.h"

namespace {

using e2e::Client;
using e2e::kPromptEnd;

using e2e::Has;

using e2e::Do;

// One key's line of a saved player file set to another value.
void SetKey(std::string& file, const std::string& key, const std::string& value) {
  const std::size_t at = file.find("\n" + key + " ");
  ASSERT_NE(at, std::string::npos) << key;
  const std::size_t end = file.find('\n', at + 1);
  file.replace(at + 1, end - at - 1, key + " " + value);
}

class Grocer : public ::testing::Test {
 protected:
  void SetUp() override {
    e2e::Files files = e2e::SampleWorld();
    // No game hour passes during the test: hunger, thirst and mobs stay put.
    files["server.ini"] = e2e::SetIniKey(files["server.ini"], "sec_in_hour", "100000");
    server = std::make_unique<e2e::Server>(files);
    ASSERT_TRUE(server->Running());
    e2e::NewCharacter who;
    who.race = "человек";
    who.name = "Антон";
    who.password = "secret1";
    {
      Client first(server->port);
      e2e::CreateCharacter(first, who);
      first.SendLine("конец");
      ASSERT_TRUE(first.WaitClosed());
    }
    // A purse of one gold, half fed, thirsty, and room for many sips.
    const std::string path = "database/players/" + HashNamePlayer("Антон");
    std::string saved = server->ReadFile(path);
    SetKey(saved, "gold", "1");
    SetKey(saved, "eat", "1500");
    SetKey(saved, "drink", "500");
    server->WriteFile(path, saved);

    anton = std::make_unique<Client>(server->port);
    e2e::Login(*anton, "Антон", "secret1");
    boris = std::make_unique<Client>(server->port);
    who.name = "Борис";
    who.password = "secret2";
    e2e::CreateCharacter(*boris, who);
    anton->ReadFor(150);  // Борис's arrival in the game
  }

  // Both walk, Борис first, and what each read on the way is dropped.
  void WalkBoth(const std::string& direction) {
    Do(*boris, direction);
    Do(*anton, direction);
    boris->ReadFor(150);
    anton->ReadFor(150);
  }

  // What Борис reads of Антон's action: one line and his prompt.
  std::string Seen() { return boris->ReadUntil(kPromptEnd); }

  std::unique_ptr<e2e::Server> server;
  std::unique_ptr<Client> anton;
  std::unique_ptr<Client> boris;
};

TEST_F(Grocer, BuyEatDrinkFillAndPour) {
  WalkBoth("с");
  WalkBoth("с");  // the grocer's

  std::string got = Do(*anton, "спис бакалейщик");
  EXPECT_TRUE(Has(got,
                  "Ты просишь у бакалейщика список товаров:\r\n"
                  "[N\tУровень\tЦена\tКоличество ] Предмет\r\n"
                  "[1\t0\t0.10\tНе огранич.] Хлеб\r\n"
                  "[2\t0\t0.30\tНе огранич.] Бурдюк\r\n"
                  "[3\t0\t0.50\t10\t   ] Бутылка\r\n"))
      << got;
  EXPECT_TRUE(Has(Seen(), "Антон берет список товаров у бакалейщика.\r\n"));

  got = Do(*anton, "купить бакалейщик хлеб");
  EXPECT_TRUE(Has(got, "Ты покупаешь хлеб у бакалейщика за 0 золотых 10 серебряных монет.\r\n"))
      << got;
  EXPECT_TRUE(Has(Seen(), "Антон покупает у бакалейщика хлеб за 0 золотых 10 серебряных монет."));
  for (int i = 0; i < 2; ++i) {
    got = Do(*anton, "куп торговец бурдюк");
    EXPECT_TRUE(Has(got,
                    "Ты покупаешь бурдюк у бакалейщика за 0 золотых 30 серебряных "
                    "монет.\r\n"))
        << got;
    EXPECT_TRUE(Has(Seen(), "Антон покупает у бакалейщика бурдюк за 0 золотых 30"));
  }
  EXPECT_TRUE(Has(Do(*anton, "куп торговец бутылка"), "У тебя не хватает денег.\r\n"));
  got = Do(*anton, "инв");
  EXPECT_TRUE(Has(got, "        Хлеб\r\n        Бурдюк\r\n        Бурдюк\r\n")) << got;

  got = Do(*anton, "есть хлеб");
  EXPECT_TRUE(Has(got, "Ты съедаешь хлеб\r\n\r\n")) << got;
  EXPECT_TRUE(Has(Seen(), "Антон съедает хлеб.\r\n"));

  WalkBoth("ю");
  WalkBoth("ю");  // the square with its fountain

  got = Do(*anton, "нап бурдюк фонтан");
  EXPECT_TRUE(Has(got, "Ты наливаешь воду из фонтана в бурдюк.\r\n")) << got;
  EXPECT_TRUE(Has(Seen(), "Антон наливает воду из фонтана в бурдюк.\r\n"));

  got = Do(*anton, "пить бурдюк");
  EXPECT_TRUE(Has(got, "Ты пьешь воду из бурдюка.\r\nТы больше не чувствуешь жажды.\r\n")) << got;
  EXPECT_TRUE(Has(Seen(), "Антон пьет воду из бурдюка.\r\n"));

  got = Do(*anton, "пить фонтан");
  EXPECT_TRUE(Has(got, "Ты пьешь воду из фонтана.\r\n\r\n")) << got;
  EXPECT_TRUE(Has(Seen(), "Антон пьет воду из фонтана.\r\n"));

  got = Do(*anton, "выл бурдюк 2.бурдюк");
  EXPECT_TRUE(Has(got, "Ты переливаешь воду из бурдюка в бурдюк.\r\n")) << got;
  EXPECT_TRUE(Has(Seen(), "Антон переливает воду из бурдюка в бурдюк.\r\n"));
  EXPECT_TRUE(Has(Do(*anton, "пить бурдюк"), "Здесь пусто\r\n"));

  got = Do(*anton, "вылить 2.бурдюк наружу");
  EXPECT_TRUE(Has(got, "Ты выливаешь воду из бурдюка.\r\n")) << got;
  EXPECT_TRUE(Has(Seen(), "Антон выливает воду из бурдюка.\r\n"));
  EXPECT_TRUE(Has(Do(*anton, "выл 2.бурдюк нар"), "Здесь пусто.\r\n"));
}

}  // namespace
