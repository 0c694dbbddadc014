// Information over the socket: the who list, the time and the new day, the
// character sheet, and a prompt that outlives a quit and a login.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "foundation/text.h"
#include "support/client.h"
#include "support/fixture_world.h"
#include "support/info_steps.h"
#include "support/login_steps.h"
#include "support/server.h"

namespace {

using e2e::Client;
using e2e::Server;
using info_e2e::Do;
using info_e2e::Has;
using info_e2e::kPrompt;

// The hour the last calendar display in `text` shows; -1 without one.
int ShownHour(const std::string& text) {
  const std::string label = "Время суток(часов): ";
  const std::size_t at = text.rfind(label);
  if (at == std::string::npos) return -1;
  return std::stoi(text.substr(at + label.size()));
}

// The fixture world, its clock starting at `hour` and `sec_in_hour` seconds
// to the game hour; the forest lies `forest_plus` hours ahead of the town.
e2e::Files World(int hour, int sec_in_hour, int forest_plus = 0) {
  e2e::Files files = e2e::FixtureWorld();
  files["server.ini"] =
      e2e::SetIniKey(files["server.ini"], "sec_in_hour", std::to_string(sec_in_hour));
  std::string& clock = files["database/time_now_world_null.bd"];
  clock.replace(0, clock.find('\n'), "hour " + std::to_string(hour));
  std::string& forest = files["database/areas/forest.are"];
  const std::size_t at = forest.find("hour_plus 0\n");
  if (at != std::string::npos) forest.replace(at, 11, "hour_plus " + std::to_string(forest_plus));
  // Reserves for many hours: no hunger line or loss of hit points comes
  // between the clock's lines.
  std::string& races = files["database/races.bd"];
  for (std::size_t r = races.find("eatmax 100\ndrinkmax 100\n"); r != std::string::npos;
       r = races.find("eatmax 100\ndrinkmax 100\n", r))
    races.replace(r, 24, "eatmax 100000\ndrinkmax 100000\n");
  return files;
}

TEST(InfoWho, ImmortalsAreListedApart) {
  Server server(e2e::FixtureWorld());
  ASSERT_TRUE(server.Running());
  {
    Client zeus(server.port);
    e2e::CreateCharacter(zeus, "Зевс", "olymp1");
    Do(zeus, "конец", "");
    ASSERT_TRUE(zeus.WaitClosed(3000));
  }
  info_e2e::MakeImmortal(server, "Зевс");

  Client zeus(server.port);
  e2e::Login(zeus, "Зевс", "olymp1");
  Client anton(server.port);
  e2e::CreateCharacter(anton, "Антон", "secret1");
  const std::string race = e2e::FirstFixtureRace();
  const std::string list = "     [            ]           Антон , " + race +
                           "\r\n"
                           "\r\n"
                           "Бессмертные, находящиеся в мире:\r\n"
                           "\r\n"
                           "      Бессмертный             Зевс \r\n"
                           "\r\n"
                           "Всего игроков 2.\r\n"
                           "Максимум игроков на сегодня был 2.\r\n"
                           "\r\n" +
                           std::string(kPrompt);
  EXPECT_EQ(Do(anton, "кто"), list);
  zeus.ReadFor(150);  // Антон's arrival
  EXPECT_EQ(Do(zeus, "КТО"), list);
}

TEST(InfoTime, AGameHourLaterTheClockHasMovedOn) {
  Server server(World(8, 1));
  ASSERT_TRUE(server.Running());
  Client anton(server.port);
  e2e::CreateCharacter(anton, "Антон", "secret1");
  std::string first = Do(anton, "время", e2e::kPromptEnd);
  EXPECT_TRUE(Has(first,
                  "Тысячелетие: Первое, век: Начальный,\r\n"
                  "год: Медведя, 1 от начала мира,\r\n"
                  "Месяц: Снежный, январь, неделя: Новая,\r\n"
                  "день: Первый, понедельник, 1,\r\n"
                  "Время суток(часов): "))
      << first;
  const int hour = ShownHour(first);
  ASSERT_GE(hour, 8);
  std::string later;
  for (int tries = 0; tries < 30 && ShownHour(later) <= hour; ++tries) {
    anton.ReadFor(200);
    later = Do(anton, "вр", e2e::kPromptEnd);
  }
  EXPECT_GT(ShownHour(later), hour) << later;
}

TEST(InfoTime, ANewDayIsToldInItsAreaOnly) {
  // The town reaches midnight four game hours after the start; the forest,
  // five hours ahead, has passed its midnight already.
  Server server(World(20, 1, 5));
  ASSERT_TRUE(server.Running());
  Client boris(server.port);
  e2e::CreateCharacter(boris, "Борис", "secret2");
  Do(boris, "н", e2e::kPromptEnd);  // into the forest
  Client anton(server.port);
  e2e::CreateCharacter(anton, "Антон", "secret1");
  std::string news = anton.ReadUntil("Начинается новый день.\r\n", 8000);
  ASSERT_TRUE(Has(news, "Начинается новый день.")) << news;
  EXPECT_EQ(anton.ReadUntil(e2e::kPromptEnd),
            "Тысячелетие: Первое, век: Начальный,\r\n"
            "год: Медведя, 1 от начала мира,\r\n"
            "Месяц: Снежный, январь, неделя: Новая,\r\n"
            "день: Второй, вторник, 2,\r\n"
            "Время суток(часов): 0:00.\r\n"
            "\r\n" +
                std::string(kPrompt));
  // The same tick brought the forest no new day.
  std::string forest = boris.ReadFor(500);
  EXPECT_FALSE(Has(forest, "Начинается новый день.")) << forest;
}

TEST(InfoPrompt, SetShownAndKeptAcrossAQuitAndALogin) {
  Server server(e2e::FixtureWorld());
  ASSERT_TRUE(server.Running());
  const std::string mine = "50/50> Привет, Мир\r\n";
  {
    Client anton(server.port);
    e2e::CreateCharacter(anton, "Антон", "secret1");
    std::string set = Do(anton, "промт {R%h{w/%H> Привет, Мир", mine);
    EXPECT_EQ(set, "\r\n" + mine);  // nothing but the prompt, already the new one
    EXPECT_EQ(Do(anton, "промт", mine), "Текущий промт: %h/%H> Привет, Мир\r\n\r\n" + mine);
    EXPECT_EQ(Do(anton, "ПРОМТ", mine), "Текущий промт: %h/%H> Привет, Мир\r\n\r\n" + mine);
    anton.SendLine("конец");
    ASSERT_TRUE(anton.WaitClosed(3000));
  }
  EXPECT_TRUE(Has(server.ReadFile("database/players/" + HashNamePlayer("Антон")),
                  "\npromt {R%h{w/%H> Привет, Мир\n"));
  Client anton(server.port);
  e2e::Login(anton, "Антон", "secret1", mine);
  EXPECT_EQ(Do(anton, "промт", mine), "Текущий промт: %h/%H> Привет, Мир\r\n\r\n" + mine);
}

TEST(InfoScore, TheSheetAsleepOrAwake) {
  Server server(e2e::FixtureWorld());
  ASSERT_TRUE(server.Running());
  Client anton(server.port);
  e2e::CreateCharacter(anton, "Антон", "secret1");
  Do(anton, "спать");
  std::string sheet = Do(anton, "сч");
  EXPECT_TRUE(Has(sheet, " |___|   Антон, ")) << sheet;
  EXPECT_TRUE(Has(sheet, "| Состояние: спишь   |\r\n")) << sheet;
  EXPECT_TRUE(Has(sheet, "| Здор: 50/50(")) << sheet;
  EXPECT_TRUE(Has(sheet, "  \\" + std::string(63, '_') + "/\r\n")) << sheet;
  EXPECT_EQ(Do(anton, "СЧЕТ"), sheet);
}

}  // namespace
