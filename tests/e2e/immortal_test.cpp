// An immortal at work over the socket: teleports, the area list, creation
// of an object and a mob into his room, repopulation, and the kill on the
// spot of a mob and of another player, as the others see it.
#include <gtest/gtest.h>

#include <string>

#include "support/info_steps.h"

namespace {

using e2e::Client;
using info_e2e::Do;
using info_e2e::Has;
using info_e2e::kPrompt;

// Антон, made immortal, and Борис, a mortal, on the square.
class Immortal : public info_e2e::TwoPlayers {
 protected:
  void SetUp() override {
    TwoPlayers::SetUp();
    anton->SendLine("конец");
    ASSERT_TRUE(anton->WaitClosed());
    info_e2e::MakeImmortal(*server, "Антон");
    anton = std::make_unique<Client>(server->port);
    e2e::Login(*anton, "Антон", "secret1");
    boris->ReadFor(150);  // Антон's leaving and coming back
  }
};

TEST_F(Immortal, TeleportsListsCreatesRepopulatesAndKills) {
  // Teleports: to room 1 of the forest, which it lacks (the empty default
  // room), to its rooms by number, and home to the square.
  EXPECT_TRUE(Has(Do(*anton, "ар 2"), "Божественная плеяда лугов"));
  EXPECT_TRUE(Has(Do(*anton, "лок 202"), "Чаща"));
  EXPECT_TRUE(Has(Do(*anton, "лок 201"), "Опушка"));
  Do(*anton, "ар 1");
  EXPECT_TRUE(Has(Do(*anton, "лок 101"), "Площадь"));
  EXPECT_EQ(boris->ReadFor(150), "");  // nobody else is told

  EXPECT_TRUE(Has(Do(*anton, "ар"),
                  "Подключенные арии:\r\n   1 - Город\r\n      Комнат: 4\r\n"
                  "   2 - Лес\r\n      Комнат: 2\r\n"));
  EXPECT_TRUE(Has(Do(*boris, "ар"), "Чего?"));

  // A key of the town and a hare of the forest appear on the square.
  EXPECT_EQ(Do(*anton, "создать ключ"), "\r\n" + std::string(kPrompt));
  Do(*anton, "создать заяц");
  EXPECT_TRUE(Has(Do(*anton, "создать дракон"), "Такой вещи в мире не существует."));
  std::string view = Do(*boris, "см");
  EXPECT_TRUE(Has(view, "Медный ключ лежит здесь.")) << view;
  EXPECT_TRUE(Has(view, "Серый заяц прячется в траве.")) << view;

  // The hare killed on the spot: its corpse lies on the square.
  // The death's prompt, then the command's.
  std::string own = Do(*anton, "уничтожить заяц");
  EXPECT_TRUE(Has(own, "Ты хладнокровно убиваешь Зайца.\r\nЗаяц падает и... УМИРАЕТ.")) << own;
  anton->ReadUntil(kPrompt);
  std::string seen = boris->ReadUntil(kPrompt);
  EXPECT_TRUE(Has(seen, "Антон хладнокровно убивает Зайца.\r\nЗаяц падает и... УМИРАЕТ.")) << seen;
  view = Do(*boris, "см");
  EXPECT_TRUE(Has(view, "Труп Зайца")) << view;
  EXPECT_FALSE(Has(view, "Серый заяц прячется в траве.")) << view;

  // The guard killed and brought back by the repopulation.
  Do(*anton, "уничтожить стражник");
  anton->ReadUntil(kPrompt);
  boris->ReadUntil("Стражник падает и... УМИРАЕТ.");
  boris->ReadUntil(kPrompt);
  EXPECT_FALSE(Has(Do(*boris, "см"), "Стражник зорко следит за порядком."));
  EXPECT_TRUE(Has(Do(*anton, "repop"), "Город оживает: вернулись его жители."));
  EXPECT_TRUE(Has(boris->ReadUntil(kPrompt), "Город оживает: вернулись его жители."));
  EXPECT_TRUE(Has(Do(*boris, "см"), "Стражник зорко следит за порядком."));

  // Борис (all his cases one word) killed in the forest wakes on the square, his race's home.
  Do(*boris, "н");
  anton->ReadUntil(kPrompt);  // Борис leaving the square
  Do(*anton, "ар 2");
  Do(*anton, "лок 201");
  boris->ReadFor(150);
  own = Do(*anton, "уничтожить борис");
  EXPECT_TRUE(Has(own, "Ты хладнокровно убиваешь Борис.\r\nБорис падает и... УМИРАЕТ.")) << own;
  // He wakes with 1 hit point, so with a prompt of his own.
  const char* const kDeadPrompt = "<1/50hp 1/30mana 1/80mv>\r\n";
  seen = boris->ReadUntil(kDeadPrompt);
  EXPECT_TRUE(Has(seen, "Антон хладнокровно убивает тебя.")) << seen;
  view = Do(*boris, "см", kDeadPrompt);
  EXPECT_TRUE(Has(view, "Площадь")) << view;
  view = Do(*anton, "см");
  EXPECT_TRUE(Has(view, "Опушка")) << view;
  EXPECT_TRUE(Has(view, "Труп Борис лежит здесь")) << view;
}

}  // namespace
