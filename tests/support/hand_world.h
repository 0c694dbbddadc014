// The world of the carrying and wearing tests: a yard with three players and
// the things they take, put, drop, wear and take off.
#pragma once

#include <functional>
#include <initializer_list>
#include <vector>

#include "mechanics/wear.h"
#include "support/world_builder.h"

namespace hand_world {

using test_support::WorldBuilder;

// Object templates of area 1.
enum : int {
  kBag = 1,  // container for 10, weight 2, size 5, no lid
  kChest,    // container for 100, lid closed
  kApple,    // weight 1, size 3, keyword "красное"
  kPear,     // weight 1, size 4
  kLog,      // weight 50, size 20: no bag holds it
  kStone,    // "ne_vzyat, ", size 50
  kHelmet,   // "шлем": golova; weight 5, size 5
  kCap,      // "шапка": golova; weight 1, keyword "шлем"
  kSword,    // "меч": orug_p; weight 10, size 10, keyword "меч"
  kDagger,   // ruki by what_to_snar; weight 2, size 2, keyword "меч"
  kLight,    // "свет": osveshenie; weight 1
  kCoat,     // "плащ": plechi; weight 20, size 30
};

using Setup = std::function<void(WorldBuilder&)>;

inline OBJ& Thing(WorldBuilder& w, int number, const char* names, const char* type, int ves,
                  int size) {
  OBJ& o = w.ObjTemplate(1, number, names);
  o.type = type;
  o.ves = ves;
  o.size = size;
  return o;
}

// The yard (area 1, room 1): Олег (slot 0, sila and sila_n 10), Анна (slot 1)
// awake and Ира (slot 2) asleep; the current place is the yard, as the
// interpreter sets it before a line.
inline void Yard(WorldBuilder& w) {
  w.Room(1, 1, "Двор");
  Thing(w, kBag, "Мешок/Мешка/Мешку/Мешок/Мешком/Мешке", "container", 2, 5)
      .container.Write()
      .vmest = 10;
  OBJ& chest =
      Thing(w, kChest, "Сундук/Сундука/Сундуку/Сундук/Сундуком/Сундуке", "container", 0, 0);
  chest.container.Write().vmest = 100;
  chest.container.Write().door = DOOR_CLOSED;
  Thing(w, kApple, "Яблоко/Яблока/Яблоку/Яблоко/Яблоком/Яблоке", "eat", 1, 3).dop_names = "красное";
  Thing(w, kPear, "Груша/Груши/Груше/Грушу/Грушей/Груше", "eat", 1, 4);
  Thing(w, kLog, "Бревно/Бревна/Бревну/Бревно/Бревном/Бревне", "", 50, 20);
  Thing(w, kStone, "Камень/Камня/Камню/Камень/Камнем/Камне", "", 0, 50).flags = "ne_vzyat, ";
  Thing(w, kHelmet, "Шлем/Шлема/Шлему/Шлем/Шлемом/Шлеме", "шлем", 5, 5);
  Thing(w, kCap, "Колпак/Колпака/Колпаку/Колпак/Колпаком/Колпаке", "шапка", 1, 5).dop_names =
      "шлем";
  Thing(w, kSword, "Меч/Меча/Мечу/Меч/Мечом/Мече", "меч", 10, 10).dop_names = "меч";
  OBJ& dagger = Thing(w, kDagger, "Кинжал/Кинжала/Кинжалу/Кинжал/Кинжалом/Кинжале", "кинжал", 2, 2);
  dagger.dop_names = "меч";
  dagger.what_to_snar = "ruki";
  Thing(w, kLight, "Факел/Факела/Факелу/Факел/Факелом/Факеле", "свет", 1, 5);
  Thing(w, kCoat, "Плащ/Плаща/Плащу/Плащ/Плащом/Плаще", "плащ", 20, 30);
  Player& oleg = w.Join(0, "Олег", 1, 1);
  oleg.sila = oleg.sila_n = 10;
  w.Join(1, "Анна", 1, 1);
  w.Join(2, "Ира", 1, 1).sost = "sleep";
  ::area = 1;
  ::room = 1;
}

// Objects made from the templates, in this order: on the yard's floor,
// carried by Олег, or carried and put on.
inline Setup Floor(std::initializer_list<int> numbers) {
  return [list = std::vector<int>(numbers)](WorldBuilder& w) {
    for (int n : list) w.PlaceObj(1, 1, n);
  };
}
inline Setup Carried(std::initializer_list<int> numbers) {
  return [list = std::vector<int>(numbers)](WorldBuilder& w) {
    for (int n : list) w.GiveObj(0, 1, n);
  };
}
inline Setup Worn(std::initializer_list<int> numbers) {
  return [list = std::vector<int>(numbers)](WorldBuilder& w) {
    for (int n : list) {
      const int uid = w.GiveObj(0, 1, n);
      const INVENTAR& inv = players[0].inventar;
      OdetObjOnPlayer(0, uid, ListIndexOf(inv.objs, inv.kol_objs, uid), false, false, false);
    }
  };
}
inline Setup Then(Setup first, Setup second) {
  return [first, second](WorldBuilder& w) {
    first(w);
    second(w);
  };
}

}  // namespace hand_world
