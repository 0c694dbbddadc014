// A small world for the end-to-end tests: relative path -> file contents
// (KOI8-R), ready for e2e::Server.
//
// server.ini: sec_in_hour=60 (tests override it with SetIniKey),
//   area_in_process=player_only, reboot=no, port 4023 (the harness sets it).
//
// Area 1 "Город" (database/areas/town.are), rooms:
//   101 "Площадь"  start room of every race. Objects: "Скамья" (furniture,
//       kol_mest 1, ne_vzyat), "Стальной меч" (#1) and "Ржавый меч" (#2),
//       both found as "меч" through dop_names, so "2.меч" is the rusty one.
//       Mob "Стражник" (#1, ne_hodit, wears "Шлем" from its snar list).
//       Exits: north 102, east 103, down -> area 2 room 201.
//   102 "Лавка"  mob "Торговец" (#2, type shopper, ne_hodit) selling
//       "Хлеб" (#4) for 20 silver without limit, "Фляга" (#5) for 50 silver
//       with 3 in stock, "Стальной меч" (#1) for 150 silver without limit.
//       Exit: south 101.
//   103 "Переулок"  object "Ключ" (#6). Exits: west 101; north 104 through
//       a locked door ("дверь", accusative "дверь") opened by key #6.
//   104 "Кладовая"  objects "Сундук" (#7, container, lid closed, no lock,
//       holds a "Хлеб") and "Шлем" (#8, type шлем). Exit: south 103 through
//       the same locked door (key #6).
// Area 2 "Лес" (database/areas/forest.are), rooms:
//   201 "Опушка"  object "Родник" (#1, endless vessel of water, ne_vzyat).
//       Exits: up -> area 1 room 101, east 202.
//   202 "Чаща"  mob "Заяц" (#1, wanders between 201 and 202) and object
//       "Арка" (#2, portal to area 1 room 101, open). Exit: west 201.
// The object "Фляга" holds 200 ml of water (liquid 1) out of 500.
//
// Player races (database/races.bd), in this order: "человек", "эльф",
//   "гном", "орк", "хоббит", "тролль" (small letters: the creation dialogue
//   compares the lower-cased answer); each starts in area 1 room 101.
// Mob races (database/races_mob.bd): "человек", "животное".
// Liquids (database/naps.bd): 1 "вода", 2 "пиво".
// Calendar names (database/list_time_world.bd) for every unit; the world
//   calendar (database/time_now_world_null.bd) starts at hour 8, day 1.
#pragma once

#include <map>
#include <string>

namespace e2e {

std::map<std::string, std::string> FixtureWorld();

}  // namespace e2e
