// Looking at the room and at what is in it, as a rule's table: the world,
// the line typed, what the looker reads and what the room reads.
#include <gtest/gtest.h>

#include "support/world_builder.h"

namespace {

using test_support::RuleCase;
using test_support::WorldBuilder;

// Олег (slot 0) carries a sword; Анна (slot 1), a guard and a bench are at
// the gate, which leads east into the lane.
void Gate(WorldBuilder& w) {
  w.Room(1, 1, "Ворота", {"Высокие ворота.", "За ними город."});
  w.Room(1, 2, "Переулок");
  w.Exit(1, 1, DIR_EAST, 2);
  MOB& guard = w.MobTemplate(1, 7, "Стражник/Стражника/Стражнику/Стражника/Стражником/Стражнике");
  guard.name_room = "Стражник стоит у ворот.";
  guard.hp = guard.hpmax = 10;
  guard.desk.Write(0) = "Суровый стражник.";
  guard.kol_desk = 1;
  OBJ& sword = w.ObjTemplate(1, 3, "Меч/Меча/Мечу/Меч/Мечом/Мече");
  sword.desk.Write(0) = "Острый меч.";
  sword.kol_desk = 1;
  w.ObjTemplate(1, 4, "Скамья").name_room = "Скамья стоит здесь.";
  w.Join(0, "Олег", 1, 1);
  w.Join(1, "Анна", 1, 1);
  w.PlaceMob(1, 1, 7);
  w.PlaceObj(1, 1, 4);
  w.GiveObj(0, 1, 3);
}

TEST(CommandsLook, TheRoomAndWhatIsInIt) {
  test_support::RunRuleCases(
      Gate, 0, 1,
      {
          RuleCase{"the room", nullptr, "см",
                   "{WВорота{w\r\nВысокие ворота.\r\nЗа ними город.\r\n\r\n{C[Выходы: восток]{w\r\n"
                   "    Скамья стоит здесь.\r\n{WАнна{w{w здесь.\r\n{YСтражник стоит у ворот.{w\r\n"
                   "\r\n>\r\n",
                   ""},
          RuleCase{"a mob", nullptr, "см стражник",
                   "Суровый стражник.\r\n{YСтражник {Cв прекрасном состоянии{w.\r\n\r\n>\r\n",
                   "{WОлег{w{w смотрит на {YСтражника{w.\r\n\r\n>\r\n"},
          RuleCase{"a carried object", nullptr, "см меч", "Острый меч.\r\n\r\n>\r\n",
                   "{WОлег{w{w смотрит на Меч.\r\n\r\n>\r\n"},
          RuleCase{"nothing of that name", nullptr, "см дракон", "Тут таких нет.\r\n\r\n>\r\n", ""},
          RuleCase{"asleep", [](WorldBuilder&) { players[0].sost = "sleep"; }, "см",
                   "Ты собираешься сделать это во сне?\r\n\r\n>\r\n", ""},
      });
}

}  // namespace
