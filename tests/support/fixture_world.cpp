/*
 * Builds the small test world as file texts kept in memory. Each constant is the exact content of
 * one file, and FixtureWorld maps a path relative to the server's directory to it. Race writes one
 * player-race record from a few varying stats, and Races joins six of them. Records in these texts
 * start with a '#' header and end with "break;", and their numbers refer to each other: rooms list
 * object and mob templates of their own area, and vessels name a liquid.
 */
#include "support/fixture_world.h"

namespace e2e {

namespace {

// The raw string starts right after its opening delimiter, so the first key has no blank line
// before it and every line, the last one too, ends in a newline.
const char* kServerIni = R"(reboot=no
area_in_process=player_only
time_area_process=0
auto_start_server=no
file_server_name=server.out
sec_in_hour=60
port=4023
)";

// Area file names, closed by "~"; each one has to stand under database/areas in the map below.
const char* kAreasList = R"(town.are
forest.are
~
)";

// Room 101 lists "obj 1" before "obj 2", and both swords carry "меч" in dop_names, so this order
// decides which sword "2.меч" finds. Each torg_list row is template, price and stock, with -1 for
// no limit: "5 50 3" sells the flask for 50 with 3 in stock. The chest's OBJ list puts bread #4
// inside, and the guard's snar list holds helmet #8. Room 101 leads down to area 2 room 201, which
// leads back up.
const char* kTown = R"(#AREA 1
name Город
where Ты в городе Велмора.
message_update Город оживает: вернулись его жители.
hour_plus 0
break;

#OBJ 1
name_1 Стальной меч
name_2 Стального меча
name_3 Стальному мечу
name_4 Стальной меч
name_5 Стальным мечом
name_6 Стальном мече
name_room Стальной меч лежит здесь.
dop_names меч стальной
type меч
level 1
ves 10
size 10
desk
Острый стальной клинок.
~
plus
ataka 2
~
break;

#OBJ 2
name_1 Ржавый меч
name_2 Ржавого меча
name_3 Ржавому мечу
name_4 Ржавый меч
name_5 Ржавым мечом
name_6 Ржавом мече
name_room Ржавый меч валяется здесь.
dop_names меч ржавый
type меч
level 1
ves 10
size 10
plus
ataka 1
~
break;

#OBJ 3
name_1 Скамья
name_2 Скамьи
name_3 Скамье
name_4 Скамью
name_5 Скамьей
name_6 Скамье
name_room Деревянная скамья стоит у стены.
dop_names скамья
type mebel_sit
flags ne_vzyat
kol_mest 1
ves 100
size 100
break;

#OBJ 4
name_1 Хлеб
name_2 Хлеба
name_3 Хлебу
name_4 Хлеб
name_5 Хлебом
name_6 Хлебе
name_room Краюха хлеба лежит здесь.
dop_names хлеб
type eat
eat_plus 10
ves 1
size 1
break;

#OBJ 5
name_1 Фляга
name_2 Фляги
name_3 Фляге
name_4 Флягу
name_5 Флягой
name_6 Фляге
name_room Кожаная фляга лежит здесь.
dop_names фляга
type sosud
ves 2
size 2
sosud
vmest 500
kol_nap 200
uid_nap 1
~
break;

#OBJ 6
name_1 Ключ
name_2 Ключа
name_3 Ключу
name_4 Ключ
name_5 Ключом
name_6 Ключе
name_room Медный ключ лежит здесь.
dop_names ключ
type ключ
ves 1
size 1
break;

#OBJ 7
name_1 Сундук
name_2 Сундука
name_3 Сундуку
name_4 Сундук
name_5 Сундуком
name_6 Сундуке
name_room Окованный сундук стоит в углу.
dop_names сундук
type container
flags ne_vzyat
ves 50
size 80
container
rescore yes
vmest 60
door close
OBJ
4
~
~
break;

#OBJ 8
name_1 Шлем
name_2 Шлема
name_3 Шлему
name_4 Шлем
name_5 Шлемом
name_6 Шлеме
name_room Железный шлем лежит здесь.
dop_names шлем
type шлем
ves 5
size 5
plus
zashita 1
~
break;

#MOB 1
rasa человек
name_1 Стражник
name_2 Стражника
name_3 Стражнику
name_4 Стражника
name_5 Стражником
name_6 Стражнике
name_room Стражник зорко следит за порядком.
dop_names стражник
flags ne_hodit
level 2
snar
8
~
break;

#MOB 2
rasa человек
name_1 Торговец
name_2 Торговца
name_3 Торговцу
name_4 Торговца
name_5 Торговцем
name_6 Торговце
name_room Торговец стоит за прилавком.
dop_names торговец
type shopper
flags ne_hodit
serebro 500
torg_list
4 20 -1
5 50 3
1 150 -1
~
break;

#ROOM 101
name Площадь
type city
desk
Просторная площадь в сердце города.
~
north exit 102;
east exit 103;
down exit_area 2; exit_area_room 201;
obj 3;
obj 1;
obj 2;
mob 1;
break;

#ROOM 102
name Лавка
type shop
desk
Тесная лавка, полная товаров.
~
south exit 101;
mob 2;
break;

#ROOM 103
name Переулок
type city
desk
Узкий переулок между домами.
~
west exit 101;
north exit 104; door lock; key 6; name_1 дверь; name_2 двери; name_3 двери; name_4 дверь; name_5 дверью; name_6 двери;
obj 6;
break;

#ROOM 104
name Кладовая
type home
desk
Темная кладовая, пахнет пылью.
~
south exit 103; door lock; key 6; name_1 дверь; name_2 двери; name_3 двери; name_4 дверь; name_5 дверью; name_6 двери;
obj 7;
obj 8;
break;
)";

// The spring's vmest and kol_nap of -1 make it the endless vessel, and the arch's portal block
// leads to area 1 room 101.
const char* kForest = R"(#AREA 2
name Лес
where Ты в лесу за городом.
message_update В лесу снова слышны звери.
hour_plus 0
break;

#OBJ 1
name_1 Родник
name_2 Родника
name_3 Роднику
name_4 Родник
name_5 Родником
name_6 Роднике
name_room Из-под камня бьет холодный родник.
dop_names родник
type sosud
flags ne_vzyat
ves 1000
size 1000
sosud
vmest -1
kol_nap -1
uid_nap 1
~
break;

#OBJ 2
name_1 Арка
name_2 Арки
name_3 Арке
name_4 Арку
name_5 Аркой
name_6 Арке
name_room Каменная арка мерцает голубым светом.
dop_names арка
type portal
flags ne_vzyat
ves 1000
size 1000
portal
area 1
room 101
desk_go
Ты шагаешь в арку и оказываешься на площади.
~
desk_go_out_all
$__name_1 выходит из мерцающего света.
~
desk_go_to_all
$__name_1 шагает в арку и исчезает.
~
~
break;

#MOB 1
rasa животное
name_1 Заяц
name_2 Зайца
name_3 Зайцу
name_4 Зайца
name_5 Зайцем
name_6 Зайце
name_room Серый заяц прячется в траве.
dop_names заяц
break;

#ROOM 201
name Опушка
type forest
desk
Светлая опушка на краю леса.
~
up exit_area 1; exit_area_room 101;
east exit 202;
obj 1;
break;

#ROOM 202
name Чаща
type forest
desk
Густая чаща, солнце сюда почти не проникает.
~
west exit 201;
obj 2;
mob 1;
break;
)";

// The six player races share everything but their names and a few stats.
std::string Race(const std::string& name, int sila, int mudrost, const std::string& help) {
  // Only sila, mudrost and the name change between races; the help text is written twice, as desk
  // and as help. Example: Race("орк", 14, 6, ...) gives a record starting "#RACE орк" with
  // "mudrost 6" and "sila 14". Every race starts in area 1 room 101.
  return "#RACE " + name +
         "\n"
         "hp 50\nhpmax 50\nmana 30\nmanamax 30\nmv 80\nmvmax 80\n"
         "zashita 1\nmag_zashita 1\nmudrost " +
         std::to_string(mudrost) +
         "\n"
         "mag_ataka 1\nataka 2\nintellect 5\nsila " +
         std::to_string(sila) +
         "\n"
         "lovkost 5\nobayanie 5\nalign_d 250\nalign_z -250\ndikcia 5\npamyat 5\n"
         "area 1\nroom 101\nsost normal\ngo 0\n"
         "eatmax 100\ndrinkmax 100\npyanka 50\ngolod 10\njajda 10\nves 70\nsize 50\n"
         "desk\n" +
         help +
         "\n~\n"
         "help\n" +
         help +
         "\n~\n"
         "break;\n\n";
}

// The order matters: FirstFixtureRace reads the first "#RACE " of this text, so "человек" is the
// race a new character gets when none is given.
std::string Races() {
  return Race("человек", 10, 10, "Люди живут повсюду и годятся для любого дела.") +
         Race("эльф", 8, 14, "Эльфы мудры и ловки, но не слишком сильны.") +
         Race("гном", 12, 8, "Гномы крепки и упрямы.") +
         Race("орк", 14, 6, "Орки сильны и свирепы.") +
         Race("хоббит", 7, 10, "Хоббиты малы ростом, но выносливы.") +
         Race("тролль", 16, 4, "Тролли огромны и неуклюжи.");
}

// The mobs' "rasa" lines name these: "человек" for the guard and the merchant, "животное" for the
// hare.
const char* kMobRaces = R"(#RACE человек
hp 40
hpmax 40
mana 20
manamax 20
mv 60
mvmax 60
zashita 2
ataka 3
sila 10
mudrost 6
lovkost 5
align_mob 100
sost normal
go 0
ves 70
size 50
break;

#RACE животное
hp 15
hpmax 15
mv 90
mvmax 90
ataka 1
sila 3
lovkost 8
align_mob 0
sost normal
go 0
ves 5
size 5
break;
)";

// Liquid 1 is what "uid_nap 1" in the flask and the spring refers to.
const char* kNaps = R"(#NAP 1
name_1 вода
name_2 воды
name_3 воде
name_4 воду
name_5 водой
name_6 воде
drink 10
pyanka 0
break;

#NAP 2
name_1 пиво
name_2 пива
name_3 пиву
name_4 пиво
name_5 пивом
name_6 пиве
drink 5
pyanka 3
break;
)";

// One list of names per calendar unit, each ended by "break;": 7 days, 4 weeks, 12 months, 3 years
// and one name each for the two largest units.
const char* kCalendarNames = R"(#DAYS
Первый
Второй
Третий
Четвертый
Пятый
Шестой
Седьмой
break;
#WEEKS
Новая
Растущая
Полная
Убывающая
break;
#MONS
Снежный
Лютый
Талый
Капельный
Цветущий
Светлый
Жаркий
Спелый
Хмурый
Листопадный
Дождливый
Студеный
break;
#YEARS
Медведя
Волка
Сокола
break;
#YEAR100S
Начальный
break;
#YEAR1000S
Первое
break;
)";

// The world clock starts at hour 8 with every other unit at 1.
const char* kWorldTime = R"(hour 8
day 1
week 1
day_week 1
mon 1
year 1
year100 1
year1000 1
)";

}  // namespace

// A new map is built on each call, with the race text made afresh, so a caller may change its copy
// freely.
std::map<std::string, std::string> FixtureWorld() {
  return {
      {"server.ini", kServerIni},
      {"areas.lst", kAreasList},
      {"database/areas/town.are", kTown},
      {"database/areas/forest.are", kForest},
      {"database/races.bd", Races()},
      {"database/races_mob.bd", kMobRaces},
      {"database/naps.bd", kNaps},
      {"database/list_time_world.bd", kCalendarNames},
      {"database/time_now_world_null.bd", kWorldTime},
  };
}

}  // namespace e2e
