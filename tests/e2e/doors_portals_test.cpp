// Doors and portals over the socket, in the sample world: Антон unlocks and
// opens the attic door of the tavern with the copper key and walks through,
// works the chest up there, and both travel by the temple's portal; Борис
// reads each step as the other player in the room, or beyond the door.
#include <gtest/gtest.h>

#include <initializer_list>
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

// What another player reads next: one message and his prompt.
std::string Hears(Client& c) { return c.ReadUntil(kPromptEnd); }

// The copper key of the forest (area 2, number 1) as the object file keeps a
// carried object, under the saved uid 1.
const char* const kKeyBlock =
    "#OBJ 1\n"
    "name_1 Медный ключ\nname_2 Медного ключа\nname_3 Медному ключу\n"
    "name_4 Медный ключ\nname_5 Медным ключом\nname_6 Медном ключе\n"
    "type ключ\nves 1\nsize 1\nnumber_area 2\nnumber_in_area 1\n"
    "dop_names ключ медный\nbreak;\n";

// Антон and Борис, humans, on the central square of Velmora.
class DoorsAndPortals : public ::testing::Test {
 protected:
  void SetUp() override {
    server = std::make_unique<e2e::Server>(e2e::SampleWorld());
    ASSERT_TRUE(server->Running());
    anton = Create("Антон", "secret1");
    boris = Create("Борис", "secret2");
    anton->ReadFor(150);  // Борис's arrival in the game
  }

  std::unique_ptr<Client> Create(const std::string& name, const std::string& password) {
    auto c = std::make_unique<Client>(server->port);
    e2e::NewCharacter who;
    who.name = name;
    who.password = password;
    who.race = "человек";
    e2e::CreateCharacter(*c, who);
    return c;
  }

  // Антон leaves, finds the key in his pack as his saved objects, and comes back.
  void GiveAntonTheKey() {
    anton->SendLine("конец");
    ASSERT_TRUE(anton->WaitClosed());
    Hears(*boris);
    const std::string name = HashNamePlayer("Антон");
    const std::string player_file = "database/players/" + name;
    std::string saved = server->ReadFile(player_file);
    const std::string empty_pack = "OBJ\n~\n~\n";
    const std::size_t at = saved.find(empty_pack);
    ASSERT_NE(at, std::string::npos) << saved;
    server->WriteFile(player_file, saved.replace(at, empty_pack.size(), "OBJ\n1\n~\n~\n"));
    const std::string obj_file = "database/objs/" + name;
    server->WriteFile(obj_file, server->ReadFile(obj_file) + kKeyBlock);
    anton = std::make_unique<Client>(server->port);
    e2e::Login(*anton, "Антон", "secret1");
    boris->ReadFor(150);
    ASSERT_TRUE(Has(Do(*anton, "инв"), "Медный ключ")) << "the key is not in the pack";
  }

  // Борис goes first, then Антон; each reads the other's leaving or coming.
  void WalkTogether(const char* way) {
    Do(*boris, way);
    Hears(*anton);
    Do(*anton, way);
    Hears(*boris);
  }

  // One line typed: what its typist reads, and what another player reads
  // (nobody else is told anything when `hearer` is null).
  struct Step {
    Client& typist;
    const char* line;
    const char* answer;
    Client* hearer = nullptr;
    const char* heard = "";
  };
  static void RunSteps(std::initializer_list<Step> steps) {
    for (const Step& s : steps) {
      std::string answer = Do(s.typist, s.line);
      EXPECT_TRUE(Has(answer, s.answer)) << s.line << ": " << answer;
      if (s.hearer == nullptr) continue;
      std::string heard = Hears(*s.hearer);
      EXPECT_EQ(heard.find(s.heard), 0u) << s.line << ": " << heard;
    }
  }

  std::unique_ptr<e2e::Server> server;
  std::unique_ptr<Client> anton;
  std::unique_ptr<Client> boris;
};

TEST_F(DoorsAndPortals, TheAtticDoorIsUnlockedOpenedAndWalkedThrough) {
  GiveAntonTheKey();
  WalkTogether("в");
  Client& a = *anton;
  Client& b = *boris;
  RunSteps({
      {a, "х", "Здесь закрыто.\r\n"},
      {a, "откр вверх", "Тут заперто.\r\n"},
      {b, "отп х", "У тебя нет ключа.\r\n"},
      {a, "отп вверх", "Ты отпираешь дверь чердака.\r\n", &b, "Антон отпирает дверь чердака.\r\n"},
      {a, "открыть х", "Ты открываешь дверь чердака.\r\n", &b,
       "Антон открывает дверь чердака.\r\n"},
      {a, "х", "Чердак таверны\r\n", &b, "Антон уходит вверх.\r\n"},
      // From the attic: the far side is the tavern's door, told by its own name.
      {a, "закр вн", "Ты закрываешь дверь.\r\n", &b, "Антон закрывает дверь чердака.\r\n"},
      {b, "откр х", "Ты открываешь дверь чердака.\r\n", &a, "Борис открывает дверь.\r\n"},
      {b, "х", "Чердак таверны\r\n", &a, "Борис приходит\r\n"},
  });
}

TEST_F(DoorsAndPortals, TheLockedChestInTheAttic) {
  GiveAntonTheKey();
  WalkTogether("в");
  Client& a = *anton;
  Client& b = *boris;
  RunSteps({{a, "отп х", "Ты отпираешь", &b, "Антон отпирает"},
            {a, "откр х", "Ты открываешь", &b, "Антон открывает"}});
  WalkTogether("х");
  RunSteps({
      {b, "см", "В углу стоит окованный железом сундук.\r\n"},
      {a, "откр сундук", "Тут заперто.\r\n"},
      {a, "закр сундук", "тут закрыто.\r\n"},
      {b, "отп сундук", "У тебя нет ключа.\r\n"},
      {a, "отп сундук", "Ты отпираешь сундук.\r\n", &b, "Антон отпирает сундук.\r\n"},
      {a, "отп сундук", "Здесь уже отперто.\r\n"},
      {a, "откр сундук", "Ты открываешь сундук.\r\n", &b, "Антон открывает сундук.\r\n"},
      {b, "иссл сундук", "Содержит:\r\n        Кольцо\r\n        Хлеб\r\n", &a,
       "Борис смотрит на сундук.\r\n"},
      {a, "зап сундук", "Тут открыто.\r\n"},
      {a, "откр шлем", "Шлем не имеет дверей.\r\n"},
      {a, "откр облако", "Тут таких нет.\r\n"},
  });
}

TEST_F(DoorsAndPortals, ThroughThePortalAndBack) {
  WalkTogether("з");
  Client& a = *anton;
  Client& b = *boris;
  RunSteps({
      {a, "войти жрец", "Здесь этого не видно.\r\n"},
      {a, "войти портал",
       "Ты шагаешь в сияние и выходишь на холодный горный перевал.\r\n\r\nГорный перевал\r\n", &b,
       "Антон шагает в портал и исчезает.\r\n"},
      {b, "войти портал", "Горный перевал\r\n", &a, "Борис появляется из вспышки света.\r\n"},
      {a, "войти каменный", "Ты входишь в портал и оказываешься в храме Велморы.\r\n\r\nХрам\r\n",
       &b, "Антон входит в каменный портал и исчезает.\r\n"},
  });
}

}  // namespace
