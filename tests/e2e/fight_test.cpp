// Fighting in the sample world over the socket: a stray dog on the central
// square attacked until it dies, the gate of a fight, fleeing, and the game
// hours in which mobs wander and an unfed character starves.
#include <gtest/gtest.h>

#include <string>

#include "support/client.h"
#include "support/login_steps.h"
#include "support/sample_world.h"
#include "support/server.h"

namespace {

using e2e::Client;
using e2e::Server;

using e2e::Has;

// The first `from` at or after `at` in `text` becomes `to`.
void ReplaceFrom(std::string& text, std::size_t at, const std::string& from,
                 const std::string& to) {
  if (at != std::string::npos) at = text.find(from, at);
  if (at == std::string::npos)
    ADD_FAILURE() << "not in the sample world: " << from;
  else
    text.replace(at, from.size(), to);
}

// The sample world with `sec_in_hour` seconds to the game hour and, when
// they are given, humans of `human_hp` hit points and of `human_reserve`
// food and water, hungry and thirsty at a fifth of it.
e2e::Files World(int sec_in_hour, int human_hp, int human_reserve) {
  e2e::Files files = e2e::SampleWorld();
  files["server.ini"] =
      e2e::SetIniKey(files["server.ini"], "sec_in_hour", std::to_string(sec_in_hour));
  std::string& races = files["database/races.bd"];
  const std::size_t human = races.find("#RACE человек\n");
  if (human_hp > 0) {
    const std::string hp = std::to_string(human_hp);
    ReplaceFrom(races, human, "hp 60\nhpmax 60\n", "hp " + hp + "\nhpmax " + hp + "\n");
  }
  if (human_reserve > 0) {
    const std::string full = std::to_string(human_reserve);
    const std::string low = std::to_string(human_reserve / 5);
    ReplaceFrom(races, human, "eatmax 3000\ndrinkmax 3000\npyanka 40\ngolod 600\njajda 600\n",
                "eatmax " + full + "\ndrinkmax " + full + "\npyanka 40\ngolod " + low + "\njajda " +
                    low + "\n");
  }
  return files;
}

// A server of the sample world and a new human in it, Антон, who starts on
// the central square beside the stray dog.
struct Square {
  explicit Square(int sec_in_hour, int human_hp = 0, int human_reserve = 0)
      : server(World(sec_in_hour, human_hp, human_reserve)), anton(server.port) {
    e2e::NewCharacter who;
    who.name = "Антон";
    who.password = "secret1";
    who.race = "человек";
    e2e::CreateCharacter(anton, who);
  }
  Server server;
  Client anton;
};

// The prompt of a character who is not fighting, and the fight's marker.
const char* const kCalmPromptEnd = "mv>\r\n";
const char* const kFightPromptEnd = "mv> (БОЙ)\r\n";

// Game hours too long to pass during a test: the dog stays where it is.
const int kLongHour = 3600;

TEST(Fight, AttackTheDogUntilItDiesAndItsCorpseLiesOnTheSquare) {
  // The rounds draw from the real clock's seed: with his 60 hp the dog now and
  // then kills him first, so here he has enough to outlast any fight.
  Square square(kLongHour, 1000);
  Client& anton = square.anton;

  anton.SendLine("у собака");
  std::string first = anton.ReadUntil(kFightPromptEnd);
  EXPECT_TRUE(Has(first, "собаке.") || Has(first, "собаку.")) << first;

  anton.SendLine("у собака");
  EXPECT_FALSE(anton.ReadUntil("Ты уже сражаешься с собакой.\r\n").empty());
  anton.SendLine("с");
  EXPECT_FALSE(anton.ReadUntil("Ты еще сражаешься!\r\n").empty());

  // About a tenth of its 30 hp a round, a round every two seconds.
  std::string fight = anton.ReadUntil("Собака падает и... УМИРАЕТ.\r\n", 100000);
  ASSERT_TRUE(Has(fight, "УМИРАЕТ")) << fight;
  EXPECT_TRUE(Has(fight, "Ты берешь 0 золота 0 серебра.\r\n")) << fight;
  anton.ReadUntil(kCalmPromptEnd);

  anton.SendLine("см");
  std::string view = anton.ReadUntil(kCalmPromptEnd);
  EXPECT_TRUE(Has(view, "Центральная площадь")) << view;
  EXPECT_TRUE(Has(view, "Труп собаки лежит здесь")) << view;
  EXPECT_FALSE(Has(view, "Бродячая собака роется в мусоре.")) << view;
  anton.SendLine("у собака");
  EXPECT_FALSE(anton.ReadUntil("Тут таких нет.\r\n").empty());
}

TEST(Fight, FleeUntilItSucceeds) {
  Square square(kLongHour);
  Client& anton = square.anton;
  anton.SendLine("сбежать");
  EXPECT_FALSE(anton.ReadUntil("Ты не сражаешься.\r\n").empty());

  anton.SendLine("убить собака");
  anton.ReadUntil(kFightPromptEnd);
  // Each try succeeds with the chance 11/12 × 4/5.
  bool fled = false;
  for (int tries = 0; tries < 30 && !fled; ++tries) {
    anton.SendLine("сбежать");
    fled = !anton.TryReadUntil("Ты сбегаешь!\r\n", 1000).empty();
  }
  ASSERT_TRUE(fled);
  // The room he fled to, then his prompt without the fight's marker.
  std::string arrived = anton.ReadUntil(kCalmPromptEnd);
  EXPECT_TRUE(Has(arrived, "Рыночная улица") || Has(arrived, "Городские ворота") ||
              Has(arrived, "Таверна") || Has(arrived, "Храм"))
      << arrived;
  anton.SendLine("с");  // no fight holds him now
  EXPECT_FALSE(Has(anton.ReadUntil(kCalmPromptEnd), "Ты еще сражаешься!"));
}

TEST(Fight, GameHoursOfASecondWanderTheDogAndStarveTheUnfed) {
  // Reserves of two hours, not the world's day.
  Square square(1, 0, 200);
  Client& anton = square.anton;
  // The dog leaves the square through one of its four exits, 4 hours in 5.
  std::string hours = anton.ReadUntil("Собака уходит на ", 20000);
  EXPECT_TRUE(Has(hours, "Собака уходит на ")) << hours;
  // Hungry and thirsty after two hours, he then loses 10 hp an hour of his 60.
  hours += anton.ReadUntil("Ты умер от истощения.\r\n", 20000);
  EXPECT_TRUE(Has(hours, "Ты хочешь есть.\r\nТы хочешь пить.\r\n")) << hours;
  EXPECT_TRUE(Has(hours, "Ты умер от истощения.")) << hours;
  // He wakes on the square with 1 hp, fed again.
  std::string after = anton.ReadUntil(kCalmPromptEnd);
  EXPECT_TRUE(Has(after, "<1/60hp")) << after;
}

}  // namespace
