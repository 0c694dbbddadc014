// Moving, as a rule's table: the world, the line typed, what the mover reads
// and what the room he stands in reads.
#include <gtest/gtest.h>

#include "support/world_builder.h"

namespace {

using test_support::RuleCase;
using test_support::WorldBuilder;

// Олег (slot 0) and Анна (slot 1) on the square; the shop lies north of it.
void Square(WorldBuilder& w) {
  w.Room(1, 1, "Площадь", {"Тихая площадь."});
  w.Room(1, 2, "Лавка");
  w.Exit(1, 1, DIR_NORTH, 2);
  w.Join(0, "Олег/Олега/Олегу/Олега/Олегом/Олеге", 1, 1);
  w.Join(1, "Анна", 1, 1);
}

TEST(CommandsMove, ThroughAnExitOrRefused) {
  test_support::RunRuleCases(
      Square, 0, 1,
      {
          RuleCase{"north", nullptr, "с", "{WЛавка{w\r\n\r\n{C[Выходы: юг]{w\r\n\r\n>\r\n",
                   "{WОлег{w{w уходит на север.\r\n\r\n>\r\n"},
          RuleCase{"typed in capitals", nullptr, "СЕВЕР",
                   "{WЛавка{w\r\n\r\n{C[Выходы: юг]{w\r\n\r\n>\r\n",
                   "{WОлег{w{w уходит на север.\r\n\r\n>\r\n"},
          RuleCase{"down into another area",
                   [](WorldBuilder& w) {
                     w.Room(2, 5, "Опушка");
                     w.ExitToArea(1, 1, DIR_DOWN, 2, 5);
                   },
                   "вниз", "{WОпушка{w\r\n\r\n{C[Выходы: нет]{w\r\n\r\n>\r\n",
                   "{WОлег{w{w уходит вниз.\r\n\r\n>\r\n"},
          RuleCase{"no exit", nullptr, "з", "Увы, ты не можешь идти туда.\r\n\r\n>\r\n", ""},
          RuleCase{"closed door",
                   [](WorldBuilder&) { areas[1].rooms[1].exits.door[DIR_NORTH] = 2; }, "с",
                   "Здесь закрыто.\r\n\r\n>\r\n", ""},
          RuleCase{"seated", [](WorldBuilder&) { players[0].sost = "sit"; }, "с",
                   "Может, лучше сначала встать?\r\n\r\n>\r\n", ""},
      });
}

TEST(CommandsMove, TheRoomEnteredSeesTheArrival) {
  WorldBuilder w;
  Square(w);
  w.Join(2, "Борис", 1, 2);
  w.ReadAll();
  w.Type(0, "север");
  EXPECT_EQ(w.Read(2), test_views::Colored("{WОлег{w{w приходит\r\n\r\n>\r\n"));
  EXPECT_EQ(players[0].room, 2);
}

}  // namespace
