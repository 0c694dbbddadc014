#pragma once

#include <string>

#include "foundation/records.h"

// Stage of a connection slot; chooses the handler of each input line.
enum SLOT_STATUS {
  STATUS_CODEPAGE = 0,  // code-page choice
  STATUS_LOGIN = 1,
  STATUS_CREATE = 2,  // character creation
  STATUS_PLAYING = 3,
};

// The side chosen at creation, before the race turns it into its own value.
enum ALIGN {
  ALIGN_EVIL = -1,
  ALIGN_NEUTRAL = 0,
  ALIGN_GOOD = 1,
};

constexpr int MAX_PLAYERS = 60;
bool ValidSlot(int slot);  // 0..59

// One connection slot and the character played in it. The base stats
// (STATS) pair by name with the current values hpmax_n .. pamyat_n.
struct Player : STATS, NAMES {
  int codepage = 0;
  int socket = 0;
  int status = 0;
  int step = 0;
  std::string input;
  std::string pass;
  int reg = 0;
  int color = 0;
  int hpmax_n = 0;
  int manamax_n = 0;
  int mvmax_n = 0;
  int zashita_n = 0;
  int mag_zashita_n = 0;
  int mudrost_n = 0;
  int mag_ataka_n = 0;
  int ataka_n = 0;
  int intellect_n = 0;
  int sila_n = 0;
  int level_n = 0;
  int lovkost_n = 0;
  int obayanie_n = 0;
  int align_n = 0;
  int dikcia_n = 0;
  int pamyat_n = 0;
  int pyanka_n = 0;
  int ves_n = 0;
  int size_n = 0;
  int level = 0;
  int align = 0;
  int eatmax = 0;
  int eat = 0;
  int drinkmax = 0;
  int drink = 0;
  int pyanka = 0;
  int golod = 0;
  int jajda = 0;
  int admin = 0;
  std::string rasa;
  std::string clas;
  std::string effects;
  std::string zakl;
  std::string boy_umenia;
  std::string mirnie_umenia;
  int heroes = 0;
  INVENTAR inventar;
  List<std::string> desk;
  int kol_desk = 0;
  SNARYAJENIE snaryajenie;
  std::string titul;
  std::string main_titul;
  std::string promt;
  std::string sost = "normal";
  int where_sit = 0;
  long long gold = 0;  // money is 64-bit so that sums never overflow
  long long serebro = 0;
  int area = 0;
  int room = 0;
  int go = 0;
  int PETS = 0;
  int qp = 0;
  int opit = 0;
  int prakt = 0;
  int tren = 0;
  List<int> fight_list;           // opponent mob uids
  List<std::string> fight_types;  // "mob", same index
  int fight_count = 0;
  int fight_wait = 0;
  bool fight_done = false;
  std::string sex;
  std::string stoikosti;
  std::string uyazvimosti;
  std::string neuyazvimosti;
  std::string last_command;

  // Clears the slot's character: every field but the connection fields
  // (codepage, socket, status, step, input) returns to its start value, so
  // nothing of an earlier occupant or an earlier loaded character is left.
  void ResetPlayer();
  // Current values from the base ones; with full also empties the
  // inventory and the wear slots.
  void ResetStats(bool full);
};

// The server settings and the game clock's second counter.
struct World {
  int sec_count = 0;
  int reboot = -1;          // game hours until shutdown; -1 none
  int area_in_process = 0;  // 1 all areas, 0 areas with players
  int time_area_process = 0;
  int sec_in_hour = 60;
  int port = 4023;
  bool auto_start_server = false;
  std::string file_server_name = "server.out";
  STRING_TIMES string_times;
};

// Globals, in the order they are built (the world tables of foundation/world.h
// stand between players and time_area_null).
extern World world;
extern Player players[MAX_PLAYERS];
extern TIME_AREA time_area_null;  // the world calendar
extern int area;                  // current location: the acting player's area
extern int room;                  // and room
extern int ar;                    // areas loaded
extern int ro;                    // rooms read from the area file being loaded
extern int mo;                    // mob instances created
extern int sc;                    // "#SCRIPT" sections met
extern int ob;                    // object instances created
extern int max_kol_players;       // most players the who list has counted
extern int max_uid_mobs;          // uid of the next mob instance (from 1)
extern int max_uid_objs;          // uid of the next object instance (from 1)

// Every global above and every world table back to its start value, and every
// slot's connection record reset: the world as before any loading. Tests and
// benchmarks start from it.
void ResetWorld();

// An immortal: admin above 0. A negative admin (a worn bonus below zero)
// grants nothing.
bool TestImmortal(const Player& p);

// The slot, or nullptr outside 0..59.
Player* FindPlayer(int slot);

// A slot in the game: socket set and status playing (registered or not;
// TestDostupPlayer also asks for reg 1).
bool TestInGame(int slot);
