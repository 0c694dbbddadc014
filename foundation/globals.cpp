// Every global of the world model, defined in one place so that they are
// built in this order and destroyed in the reverse one.
#include "foundation/connection_slot.h"
#include "foundation/player.h"
#include "foundation/world.h"

int area = 0;
int room = 0;
int ar = 0;
int ro = 0;
int mo = 0;
int sc = 0;
int ob = 0;
int max_kol_players = 0;
int max_uid_mobs = 1;
int max_uid_objs = 1;
int kol_races = 0;
int kol_races_mob = 0;
int kol_naps = 0;

World world;
Player players[MAX_PLAYERS];
std::map<int, MOB> mobs;
std::map<int, int> number_mobs;
std::map<int, AREA> areas;
std::map<int, int> number_areas;
std::map<int, OBJ> objs;
std::map<int, int> number_objs;
std::map<int, RACE> races;
std::map<int, RACE> races_mob;
std::map<int, NAP> naps;
std::map<int, int> number_naps;
TIME_AREA time_area_null;

void ResetWorld() {
  area = room = 0;
  ar = ro = mo = sc = ob = 0;
  max_kol_players = 0;
  max_uid_mobs = 1;
  max_uid_objs = 1;
  kol_races = kol_races_mob = kol_naps = 0;
  world = World();
  for (int slot = 0; slot < MAX_PLAYERS; ++slot) {
    players[slot] = Player();
    ResetConnection(slot);
  }
  mobs.clear();
  number_mobs.clear();
  areas.clear();
  number_areas.clear();
  objs.clear();
  number_objs.clear();
  races.clear();
  races_mob.clear();
  naps.clear();
  number_naps.clear();
  time_area_null = TIME_AREA();
}
