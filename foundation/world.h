#pragma once

#include <array>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "foundation/number_table.h"
#include "foundation/obj.h"
#include "foundation/optional_part.h"
#include "foundation/records.h"

// Directions of EXITS, in the order of the arrays.
enum DIRECTION {
  DIR_NORTH = 0,
  DIR_WEST = 1,
  DIR_SOUTH = 2,
  DIR_EAST = 3,
  DIR_UP = 4,
  DIR_DOWN = 5,
};
constexpr int NUM_DIRECTIONS = 6;
bool ValidDirection(int direction);  // 0..5
// The way back of a direction 0..5: north and south, west and east, up and down.
int Opposite(int direction);

// How a character or mob moves.
enum GO_MODE {
  GO_WALK = 0,
  GO_FLY = 1,
  GO_CRAWL = 2,
};

// Game hours between two repopulations of an area.
constexpr int REPOP_HOURS = 15;

// One text per direction, stored only once one of the six is set: most exits
// have no door, and most doors carry only a name or two.
class ExitTexts {
 public:
  // The text of a direction; "" when none was set or outside 0..5. Never
  // stores the six texts.
  const std::string& operator[](int direction) const;
  // The text of a direction to be written, the six stored from now on
  // (outside 0..5 the write is dropped).
  SharedText& Write(int direction);

 private:
  OptionalPart<std::array<SharedText, NUM_DIRECTIONS>> texts_;
};

// The six exits of a room, as parallel arrays indexed by DIRECTION.
struct EXITS {
  int door[NUM_DIRECTIONS] = {};
  int exit[NUM_DIRECTIONS] = {};
  int key[NUM_DIRECTIONS] = {};
  int exit_area[NUM_DIRECTIONS] = {};
  int exit_area_room[NUM_DIRECTIONS] = {};
  int key_area[NUM_DIRECTIONS] = {};
  ExitTexts scripts;
  ExitTexts flags;
  ExitTexts name_1;
  ExitTexts name_2;
  ExitTexts name_3;
  ExitTexts name_4;
  ExitTexts name_5;
  ExitTexts name_6;
};

// True when the exit in that direction leads somewhere (exit or exit_area set);
// false for a direction outside 0..5.
bool ExitLeads(const EXITS& exits, int direction);

struct ROOM {
  List<SharedText> desk;
  int kol_desk = 0;
  List<int> mobs;  // mob uids present
  int kol_mobs = 0;
  List<int> objs;  // object uids lying here
  int kol_objs = 0;
  List<int> repop_mobs;     // uid last made per repopulation entry
  List<int> repop_numbers;  // mob template number per entry
  int kol_repop = 0;
  EXITS exits;
  SharedText flags;
  SharedText scripts;
  SharedText name = "Божественная плеяда лугов";
  SharedText type = "home";
  int windows = 0;
  int nebo = 1;
  int osveshenie = 0;
  int number = 0;
  int mob_arrived = 0;
  int mob_left = 0;
};

// A shopkeeper's goods: parallel rows 0..kol-1.
struct TORG_LIST {
  List<int> number_obj;
  List<int> price;  // silver
  List<int> stock;  // -1 endless, 0 sold out
  int kol = 0;
};

// A mob prototype (AREA::mobs by load index) or instance (mobs by uid); the
// stats and the six names stand in the bases.
struct MOB : STATS, NAMES {
  int uid = 0;
  int number_in_area = 0;
  int number_area = 0;
  SharedText name_room;
  int align = 0;
  int go = 0;
  SharedText rasa;
  SharedText dop_names;
  SharedText clas;
  SharedText SK;
  SharedText sost = "normal";
  SharedText effects;
  SharedText zakl;
  SharedText boy_umenia;
  SharedText mirnie_umenia;
  INVENTAR inventar;
  List<SharedText> desk;
  int kol_desk = 0;
  SNARYAJENIE snaryajenie;
  long long gold = 0;  // money is 64-bit so that sums never overflow
  long long serebro = 0;
  int area = 0;
  int room = 0;
  int level = 0;
  SharedText flags;
  SharedText scripts;
  SharedText stoikosti;
  SharedText neuyazvimosti;
  SharedText uyazvimosti;
  SharedText type;
  SharedText sex;
  OptionalPart<TORG_LIST> torg_list;  // a shopkeeper's only
  int number = 0;
  int opit = 0;
  int moved = 0;
  // Killed: fought and moved no more, killed no second time (memory only).
  bool dead = false;
  List<int> snar;
  int kol_snar = 0;
};

// A player race (races) or mob race (races_mob).
struct RACE : STATS {
  SharedText name;
  int align_mob = 0;
  int align_d = 0;
  int align_z = 0;
  SharedText effects;
  SharedText zakl;
  SharedText boy_umenia;
  SharedText mirnie_umenia;
  INVENTAR inventar;
  List<SharedText> desk;
  int kol_desk = 0;
  List<SharedText> help;
  int kol_help = 0;
  int area = 0;
  int room = 0;
  SharedText sost = "normal";
  int go = 0;
  SharedText stoikosti;
  SharedText uyazvimosti;
  SharedText neuyazvimosti;
  int eatmax = 0;
  int drinkmax = 0;
  int pyanka = 0;
  int golod = 0;
  int jajda = 0;
};

// A liquid kind.
struct NAP : NAMES {
  int drink = 0;
  int pyanka = 0;
  int number = 0;
};

// Header number -> load index of the first mob or object prototype of an
// area with that number; the prototypes 0..indexed-1 are in it. A table
// emptied and refilled is indexed anew after ResetArea.
struct TemplateIndex {
  std::vector<std::pair<int, int>> first;  // sorted by number
  int indexed = 0;
};

// An area with its rooms and its mob and object prototypes.
struct AREA {
  int x = 0;
  int y = 0;
  SharedText pogoda = "Все рады и счастливы тому, что есть иммы";
  int t_min = 0;
  int t_max = 0;
  int t_now = 0;
  SharedText message_update = "Пролетел имм, разбрасывая благовония";
  SharedText where = "Ты в счастливом краю цветов и магнолий";
  SharedText name = "Божественный храм";
  SharedText flags;
  SharedText scripts;
  int hour_plus = 0;
  int number = 0;
  NumberTable<ROOM> rooms;  // by room number
  List<int> number_rooms;   // load index -> room number
  int kol_rooms = 0;        // rooms read plus one
  std::map<int, MOB> mobs;  // prototypes by load index
  int kol_mobs = 0;
  std::map<int, OBJ> objs;  // prototypes by load index
  int kol_objs = 0;
  TIME_AREA time_area;
  int svetaet = 8;
  int temneet = 20;
  int repop_timer = 0;
  // Kept by FindMobTemplate and FindObjTemplate as the prototypes grow.
  TemplateIndex mob_index;
  TemplateIndex obj_index;

  // Clears the header values and the counts; keeps the clock, the timer,
  // hour_plus, dawn and dusk, and the tables (whose entries the counts hide).
  void ResetArea();
};

// Each room of the area in the order of its file (number_rooms up to
// kol_rooms) as visit(room, number); a number that names no room is passed
// over. Rooms are mostly numbered in file order, so the table is searched only
// where the two orders part. A visit may make rooms: the ones seen stay put.
template <class Visit>
void ForEachRoomOfArea(AREA& a, Visit visit) {
  std::size_t next = 0;
  for (int r = 0; r < a.kol_rooms; ++r) {
    const int number = ListGet(a.number_rooms, a.kol_rooms, r);
    if (ROOM* rm = a.rooms.FindNear(number, next)) visit(*rm, number);
  }
}

// The global tables of the world, in the order they are built.
extern std::map<int, MOB> mobs;          // mob instances by uid
extern std::map<int, int> number_mobs;   // creation index -> mob uid
extern std::map<int, AREA> areas;        // by area number (0: object-file scratch)
extern std::map<int, int> number_areas;  // load index -> area number
extern std::map<int, OBJ> objs;          // object instances by uid
extern std::map<int, int> number_objs;   // creation index -> object uid
extern std::map<int, RACE> races;        // player races by index
extern int kol_races;
extern std::map<int, RACE> races_mob;  // mob races by index
extern int kol_races_mob;
extern std::map<int, NAP> naps;         // liquids by number
extern std::map<int, int> number_naps;  // load index -> liquid number
extern int kol_naps;

// Read-only lookups: they never insert into a table. The Find... forms give
// nullptr when nothing stands there; the ...OrEmpty forms give a shared empty
// record with the Start values (never to be written through).
AREA* FindArea(int number);
ROOM* FindRoom(int area_number, int room_number);
// The room whose lists a rule writes into: made when no area file made it
// (a place reached by a teleport into nothing); it is no loaded area, so the
// hourly work never walks it. Reads go through FindRoom and never insert.
ROOM& RoomToWrite(int area_number, int room_number);
MOB* FindMob(int uid);
// The mobs of a run of walks (the hour's), each found in the table once.
// Mobs never leave the table but with the whole world (a killed one stays,
// marked dead), so a mob found stays where it was found for as long as the
// run lasts; uids from max_uid_mobs at the start on are searched every time.
class MobsFound {
 public:
  MobsFound();
  MOB* Find(int uid);

 private:
  std::vector<MOB*> found_;
};
OBJ* FindObj(int uid);
RACE* FindRace(int index);  // 0..kol_races-1
// The index of the first player race with that name; -1 when none has it.
int RaceByName(const std::string& name);
RACE* FindRaceMob(int index);  // 0..kol_races_mob-1
NAP* FindNap(int number);
// The first prototype of the area, in load order, with that header number.
MOB* FindMobTemplate(int area_number, int number);
OBJ* FindObjTemplate(int area_number, int number);
// The first object prototype of the area with that number_in_area.
OBJ* FindObjTemplateInArea(int area_number, int number_in_area);
// The area number at a load index 0..ar-1; 0 outside.
int AreaNumberAt(int index);

const AREA& AreaOrEmpty(int number);
const ROOM& RoomOrEmpty(int area_number, int room_number);
const MOB& MobOrEmpty(int uid);
const OBJ& ObjOrEmpty(int uid);
const RACE& RaceOrEmpty(int index);
const NAP& NapOrEmpty(int number);
