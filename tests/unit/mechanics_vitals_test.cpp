// The hourly vitals as a table: the character's reserves and position, what
// he and the room read, and his values after the hour.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "mechanics/vitals.h"
#include "support/scripted_random.h"
#include "support/world_builder.h"

namespace {

using test_support::WorldBuilder;
using test_views::Colored;

// Ends every expected batch below: what the actor reads and what the room reads both close with
// this blank line, the prompt and a line end.
const std::string kPrompt = "\r\n>\r\n";

// Олег (slot 0) fed and watered at 10 of 100 hp, mana and mv, sober; the
// thresholds are 100 and the quarters 25. Анна (slot 1) beside him has
// reserves for a long time and sends nothing.
void Hut(WorldBuilder& w) {
  w.Room(1, 1, "Хижина");
  // Олег is slot 0 and Анна is slot 1 in the same room, so slot 1 reads whatever the room is told
  // about him.
  Player& oleg = w.Join(0, "Олег/Олега/Олегу/Олега/Олегом/Олеге", 1, 1);
  oleg.hp = oleg.mana = oleg.mv = 10;
  oleg.hpmax_n = oleg.manamax_n = oleg.mvmax_n = 100;
  // The table shows a fed hour taking 100 from each, so 500 becomes 400; a death brings both back
  // to 600, the maxima.
  oleg.eat = oleg.drink = 500;
  oleg.eatmax = oleg.drinkmax = 600;
  // Food exactly at this threshold already counts as hunger: the table's row with eat 100 brings
  // no hp gain.
  oleg.golod = oleg.jajda = 100;
  Player& anna = w.Join(1, "Анна", 1, 1);
  anna.hp = anna.hpmax_n = 100;
  // Her large reserves keep her own hunger and thirst out of slot 1, which then holds only the
  // room's messages.
  anna.eat = anna.drink = 100000;
}

// One row: a label for failure output, an optional change to Олег before the hour, and the texts
// slots 0 and 1 read.
struct VitalsCase {
  const char* what;
  std::function<void(Player&)> setup;
  std::string actor_reads;
  std::string room_reads;
  int hp, pyanka_n, eat, drink;  // Олег's after the hour
};

// From 10 hp a fed hour gives 15 standing, 20 seated and 25 asleep. An hp of -3 still rises to 2,
// while -20 dies, and a death leaves 1 hp with food and drink at 600.
TEST(MechanicsVitals, AnHourOfRegenerationHungerAndDeath) {
  const std::string died_in_hut =
      "{WОлег{w{w падает и... УМИРАЕТ.\r\n"
      "{WОлег{w вернулся из небытия.\r\n" +
      kPrompt;
  const std::vector<VitalsCase> cases = {
      {"fed, standing", nullptr, "", "", 15, 0, 400, 400},
      {"fed, seated", [](Player& p) { p.sost = "sit"; }, "", "", 20, 0, 400, 400},
      {"fed sleeper sobers",
       [](Player& p) {
         p.sost = "sleep";
         // Asleep, drunkenness falls from 150 to 0 with a message to both slots, and from 250 only
         // to 50 without one.
         p.pyanka_n = 150;
       },
       "Ты протрезвел.\r\n" + kPrompt, "{WОлег{w{w протрезвел.\r\n" + kPrompt, 25, 0, 400, 400},
      {"fed sleeper still drunk",
       [](Player& p) {
         p.sost = "sleep";
         p.pyanka_n = 250;
       },
       "", "", 25, 50, 400, 400},
      {"drunk standing, sobered by 100",
       [](Player& p) {
         // 140 less 100 lands on the base of 40, and the sobering is announced.
         p.pyanka = 40;
         p.pyanka_n = 140;
       },
       "Ты протрезвел.\r\n" + kPrompt, "{WОлег{w{w протрезвел.\r\n" + kPrompt, 15, 40, 400, 400},
      {"food at the threshold is hunger: no gain", [](Player& p) { p.eat = 100; },
       "Ты хочешь есть.\r\n" + kPrompt, "", 10, 0, 0, 400},
      {"hunger keeps him drunk",
       [](Player& p) {
         p.eat = 100;
         p.pyanka_n = 150;
       },
       "Ты хочешь есть.\r\n" + kPrompt, "", 10, 150, 0, 400},
      {"no food",
       [](Player& p) {
         p.hp = 50;
         p.eat = 0;
       },
       "Ты хочешь есть.\r\n" + kPrompt, "", 40, 0, 0, 400},
      {"both at a quarter",
       [](Player& p) {
         p.hp = 50;
         p.eat = 25;
         // Both at 25 drop to 0 and hp goes from 50 to 45, against 40 in the row where only food
         // is gone.
         p.drink = 25;
       },
       "Ты хочешь есть.\r\nТы хочешь пить.\r\n" + kPrompt, "", 45, 0, 0, 0},
      {"food at a quarter, water above",
       [](Player& p) {
         p.eat = 25;
         p.drink = 30;
       },
       "Ты хочешь есть.\r\nТы хочешь пить.\r\n" + kPrompt, "", 10, 0, 0, 0},
      {"a sleeper hears his thirst",
       [](Player& p) {
         p.sost = "sleep";
         p.drink = 150;
       },
       "Ты хочешь пить.\r\n" + kPrompt, "", 25, 0, 400, 50},
      {"capped at the maxima", [](Player& p) { p.hp = 98; }, "", "", 100, 0, 400, 400},
      {"fed at -3 lives", [](Player& p) { p.hp = -3; }, "", "", 2, 0, 400, 400},
      {"fed at -20 dies", [](Player& p) { p.hp = -20; }, "Ты умер.\r\n" + kPrompt, died_in_hut, 1,
       0, 600, 600},
      {"exhaustion at 3 hp",
       [](Player& p) {
         p.hp = 3;
         p.eat = 25;
         p.drink = 25;
       },
       "Ты хочешь есть.\r\nТы хочешь пить.\r\nТы умер от истощения.\r\n" + kPrompt, died_in_hut, 1,
       0, 600, 600},
  };
  for (const VitalsCase& c : cases) {
    WorldBuilder w;
    Hut(w);
    Player& oleg = players[0];
    if (c.setup) c.setup(oleg);
    // Drains what the building sent, so only the hour's output is compared.
    w.ReadAll();
    {
      test_support::ScriptedRandom draws({});
      PlayersParam();
    }
    EXPECT_EQ(w.Read(0), Colored(c.actor_reads)) << c.what;
    EXPECT_EQ(w.Read(1), Colored(c.room_reads)) << c.what;
    EXPECT_EQ(oleg.hp, c.hp) << c.what;
    EXPECT_EQ(oleg.pyanka_n, c.pyanka_n) << c.what;
    EXPECT_EQ(oleg.eat, c.eat) << c.what;
    EXPECT_EQ(oleg.drink, c.drink) << c.what;
  }
}

// A slot still at login neither hears its hunger nor loses hp, though its food is 0.
TEST(MechanicsVitals, OnlySlotsInTheGameLive) {
  WorldBuilder w;
  Hut(w);
  players[0].status = STATUS_LOGIN;  // still at the password question
  players[0].eat = 0;
  w.ReadAll();
  PlayersParam();
  EXPECT_EQ(w.Read(0), "");
  EXPECT_EQ(players[0].hp, 10);
}

}  // namespace
