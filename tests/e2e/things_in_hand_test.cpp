// Things in hand over the socket: taking, putting into and taking out of a
// bag, dropping, wearing and removing, one object and all of them, as the
// actor and another player in the room read it; and the level-up of the tick.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "support/client.h"
#include "support/count.h"
#include "support/fixture_world.h"
#include "support/info_steps.h"
#include "support/login_steps.h"
#include "support/server.h"

namespace {

using e2e::Client;
using info_e2e::Do;
using info_e2e::Has;
using info_e2e::kPrompt;
using test_support::CountOf;

// An open bag on the square beside the bench and the two swords.
const char* const kBag = R"(#OBJ 9
name_1 Мешок
name_2 Мешка
name_3 Мешку
name_4 Мешок
name_5 Мешком
name_6 Мешке
name_room Холщовый мешок лежит здесь.
dop_names мешок
type container
ves 2
size 30
container
vmest 50
~
break;

)";

// Puts the bag's definition just before the "#MOB 1" record and places obj 9 after the square's
// three objects, so the bag is listed after them.
e2e::Files WorldWithABag() {
  e2e::Files files = e2e::FixtureWorld();
  std::string& town = files["database/areas/town.are"];
  town.insert(town.find("#MOB 1\n"), kBag);
  const std::string square_objects = "obj 3;\nobj 1;\nobj 2;\n";
  town.insert(town.find(square_objects) + square_objects.size(), "obj 9;\n");
  return files;
}

// Each test gets its own server with two freshly created characters in the same room. Антон acts,
// and Борис reads what others are shown.
class Hands : public ::testing::Test {
 protected:
  void SetUp() override {
    server = std::make_unique<e2e::Server>(WorldWithABag());
    // A failed ASSERT in SetUp ends the test before the clients connect.
    ASSERT_TRUE(server->Running());
    anton = std::make_unique<Client>(server->port);
    e2e::CreateCharacter(*anton, "Антон", "secret1");
    boris = std::make_unique<Client>(server->port);
    e2e::CreateCharacter(*boris, "Борис", "secret2");
    // Drains the arrival notice so that Антон's next reply starts clean.
    anton->ReadFor(150);  // Борис's arrival
  }
  // What Борис reads up to his next prompt.
  std::string Hears() { return boris->ReadUntil(kPrompt); }
  // What Борис reads for a bulk command: its lines and one prompt, no more.
  // Антон speaks next, so whatever the command sent Борис arrives before that.
  std::string HearsOnce() {
    std::string heard = Hears();
    Do(*anton, "сказ дальше");
    // If the bulk command had sent Борис a second prompt, this read would return that prompt
    // instead of the speech line and fail.
    EXPECT_EQ(Hears(), "Антон произносит 'дальше'.\r\n\r\n" + std::string(kPrompt))
        << "a second prompt";
    return heard;
  }

  // The members are pointers so they can be built in SetUp, where ASSERT works. Members are
  // destroyed in reverse order, so both clients close before the server.
  std::unique_ptr<e2e::Server> server;
  std::unique_ptr<Client> anton;
  std::unique_ptr<Client> boris;
};

TEST_F(Hands, TakeAndDrop) {
  // The adjective picks the steel sword out of the two swords on the square.
  std::string answer = Do(*anton, "взять стальной");
  EXPECT_TRUE(Has(answer, "Ты поднимаешь Стальной меч\r\n\r\n")) << answer;
  EXPECT_EQ(Hears(), "Антон поднимает Стальной меч.\r\n\r\n" + std::string(kPrompt));
  EXPECT_TRUE(Has(Do(*anton, "инв"), "        Стальной меч\r\n"));
  EXPECT_FALSE(Has(Do(*boris, "см"), "Стальной меч лежит здесь."));

  // These are the refusals: a fixed object, and a name absent from the room for both take and
  // drop.
  EXPECT_TRUE(Has(Do(*anton, "взять скамья"), "Скамью нельзя взять."));
  EXPECT_TRUE(Has(Do(*anton, "взять облако"), "Здесь этого не видно."));
  EXPECT_TRUE(Has(Do(*anton, "вык облако"), "Здесь этого не видно."));

  answer = Do(*anton, "выкинуть меч");
  EXPECT_TRUE(Has(answer, "Ты бросаешь Стальной меч\r\n")) << answer;
  EXPECT_EQ(Hears(), "Антон бросает Стальной меч.\r\n\r\n" + std::string(kPrompt));
  std::string view = Do(*boris, "см");
  EXPECT_TRUE(Has(view, "Холщовый мешок лежит здесь.\r\n    Стальной меч лежит здесь.")) << view;
  // The drop has emptied the inventory, since the bag was never taken.
  EXPECT_TRUE(Has(Do(*anton, "вык все"), "У тебя ничего нет."));
}

TEST_F(Hands, PutIntoAndTakeOutOfTheBag) {
  // Hears() consumes Борис's pickup notice, so the next read in this test returns the put.
  Do(*anton, "вз ржавый");
  Hears();
  EXPECT_TRUE(Has(Do(*anton, "пол ржавый"), "Куда положить?"));
  std::string answer = Do(*anton, "положить ржавый мешок");  // the bag on the floor
  EXPECT_TRUE(Has(answer, "Ты кладешь Ржавый меч в Мешок\r\n")) << answer;
  EXPECT_EQ(Hears(), "Антон кладет Ржавый меч в Мешок.\r\n\r\n" + std::string(kPrompt));
  answer = Do(*boris, "иссл мешок");
  EXPECT_TRUE(Has(answer, "Содержит:\r\n        Ржавый меч\r\n")) << answer;
  // Examining the bag shows Антон a line. Reading up to his prompt keeps it out of his next Do.
  anton->ReadUntil(kPrompt);  // Борис looking at the bag

  EXPECT_TRUE(Has(Do(*anton, "взять меч скамья"), "Скамья не контейнер."));
  answer = Do(*anton, "взять меч мешок");
  EXPECT_TRUE(Has(answer, "Ты берешь Ржавый меч из Мешка\r\n")) << answer;
  EXPECT_EQ(Hears(), "Антон берет Ржавый меч из Мешка.\r\n\r\n" + std::string(kPrompt));
  // The bag held only the rusty sword, so after taking it out the bag is empty.
  EXPECT_TRUE(Has(Do(*anton, "взять все мешок"), "В Мешке ничего нет."));
  EXPECT_TRUE(Has(Do(*anton, "взять меч сундук"), "Здесь этого не видно."));
}

TEST_F(Hands, WearShowsInTheEquipmentAndRemove) {
  Do(*anton, "взять стальной");
  Hears();
  std::string answer = Do(*anton, "од меч");
  EXPECT_TRUE(Has(answer, "Ты одеваешь Стальной меч.\r\n")) << answer;
  EXPECT_EQ(Hears(), "Антон одевает Стальной меч.\r\n\r\n" + std::string(kPrompt));
  answer = Do(*anton, "снар");
  EXPECT_TRUE(Has(answer, "Твое снаряжение:")) << answer;
  EXPECT_TRUE(Has(answer, " < оружие    > Стальной меч\r\n")) << answer;
  // The worn sword has left the inventory.
  EXPECT_TRUE(Has(Do(*anton, "инв"), "Пусто."));
  answer = Do(*boris, "иссл антон");
  EXPECT_TRUE(Has(answer, "Одето:")) << answer;
  EXPECT_TRUE(Has(answer, " < оружие    > Стальной меч\r\n")) << answer;
  // Consumes Антон's notice of being examined.
  anton->ReadUntil(kPrompt);

  // Once worn, the sword is no longer in the inventory, so a second "од" finds nothing.
  EXPECT_TRUE(Has(Do(*anton, "од меч"), "Здесь этого не видно."));
  answer = Do(*anton, "сн меч");
  EXPECT_TRUE(Has(answer, "Ты снимаешь Стальной меч.\r\n")) << answer;
  EXPECT_EQ(Hears(), "Антон снимает Стальной меч.\r\n\r\n" + std::string(kPrompt));
  EXPECT_FALSE(Has(Do(*anton, "снар"), "Стальной меч"));
  EXPECT_TRUE(Has(Do(*anton, "инв"), "        Стальной меч\r\n"));
  EXPECT_TRUE(Has(Do(*anton, "сн все"), "На тебе ничего нет."));
}

TEST_F(Hands, AllInEveryCommandGivesTheOthersOnePrompt) {
  // "все" goes through each object on the floor: the bench is refused, and the two swords and the
  // bag are taken.
  std::string answer = Do(*anton, "взять все");
  EXPECT_TRUE(Has(answer,
                  "Скамью нельзя взять.\r\nТы поднимаешь Стальной меч\r\n"
                  "Ты поднимаешь Ржавый меч\r\nТы поднимаешь Мешок\r\n\r\n"))
      << answer;
  EXPECT_EQ(HearsOnce(),
            "Антон поднимает Стальной меч.\r\nАнтон поднимает Ржавый меч.\r\n"
            "Антон поднимает Мешок.\r\n\r\n" +
                std::string(kPrompt));

  answer = Do(*anton, "од все");  // one weapon slot: the rusty sword is passed over
  EXPECT_TRUE(Has(answer, "Ты одеваешь Стальной меч.\r\nТы одеваешь Мешок.\r\n\r\n")) << answer;
  EXPECT_EQ(HearsOnce(),
            "Антон одевает Стальной меч.\r\nАнтон одевает Мешок.\r\n\r\n" + std::string(kPrompt));

  answer = Do(*anton, "сн все");  // slot order: the weapon before the held bag
  EXPECT_TRUE(Has(answer, "Ты снимаешь Стальной меч.\r\nТы снимаешь Мешок.\r\n\r\n")) << answer;
  EXPECT_EQ(HearsOnce(),
            "Антон снимает Стальной меч.\r\nАнтон снимает Мешок.\r\n\r\n" + std::string(kPrompt));

  answer = Do(*anton, "пол все мешок");
  EXPECT_TRUE(Has(answer, "Ты кладешь Ржавый меч в Мешок\r\nТы кладешь Стальной меч в Мешок\r\n"))
      << answer;
  EXPECT_EQ(HearsOnce(),
            "Антон кладет Ржавый меч в Мешок.\r\nАнтон кладет Стальной меч в Мешок.\r\n\r\n" +
                std::string(kPrompt));
  // Only the bag remains in the inventory, so "пол все мешок" moved both swords and never put the
  // bag into itself.
  answer = Do(*anton, "инв");
  EXPECT_TRUE(Has(answer, "Твой инвентарь:\r\n        Мешок\r\n\r\n")) << answer;

  answer = Do(*anton, "взять все мешок");
  EXPECT_TRUE(Has(answer, "Ты берешь Ржавый меч из Мешка\r\nТы берешь Стальной меч из Мешка\r\n"))
      << answer;
  // Only the number of take lines is checked here; HearsOnce still requires exactly one prompt.
  EXPECT_EQ(CountOf(HearsOnce(), " берет "), 2u);

  answer = Do(*anton, "вык все");
  EXPECT_TRUE(
      Has(answer, "Ты бросаешь Мешок\r\nТы бросаешь Ржавый меч\r\nТы бросаешь Стальной меч\r\n"))
      << answer;
  EXPECT_EQ(CountOf(HearsOnce(), " бросает "), 3u);
  EXPECT_TRUE(Has(Do(*anton, "инв"), "Пусто."));
}

TEST_F(Hands, UsedUpExperienceTurnsIntoLevelsAtTheTick) {
  // Leaving writes the player file. The file is edited while the character is offline, so the next
  // login reads the edited value.
  anton->SendLine("конец");
  ASSERT_TRUE(anton->WaitClosed());
  // Consumes Борис's notice of the departure.
  Hears();
  const std::string file = "database/players/anton";
  std::string saved = server->ReadFile(file);
  const size_t at = saved.find("\nopit ");
  ASSERT_NE(at, std::string::npos) << saved;
  // Replaces the whole opit line up to its newline, for example "\nopit 0" becomes "\nopit -1500",
  // and keeps the newline that follows.
  saved.replace(at, saved.find('\n', at + 1) - at, "\nopit -1500");
  server->WriteFile(file, saved);

  Client again(server->port);
  e2e::Login(again, "Антон", "secret1", kPrompt);
  // Each level-up report is read up to its "Тренировок:" line, then the rest up to the prompt.
  std::string got = again.ReadUntil("Тренировок:");
  got += again.ReadUntil("Тренировок:");
  got += again.ReadUntil(e2e::kPromptEnd);  // the maxima have grown
  EXPECT_EQ(CountOf(got, "Поздравляем! Вы достигли "), 2u) << got;
  EXPECT_TRUE(Has(got, "Вы получаете: 20 hp, 20 mana, 30 mv.\r\n")) << got;
  // Two levels at 20 hp, 20 mana and 30 mv each raise the maxima by 40, 40 and 60, from 50/30/80
  // to 90/70/140, while the current values stay put.
  EXPECT_TRUE(Has(got, "\r\n\r\n<50/90hp 30/70mana 80/140mv>\r\n")) << got;
}

}  // namespace
