#pragma once

#include <string>

#include "foundation/lists.h"
#include "foundation/shared_text.h"

// The small records shared by characters, mobs, objects and calendars.
// Lists are used from index 0 with a count beside them; entries at or past
// the count are stale and must not be read (foundation/lists.h).

// The stat block a character, a mob and a race share: what a race gives.
struct STATS {
  int hp = 0;
  int mana = 0;
  int hpmax = 0;
  int manamax = 0;
  int mv = 0;
  int mvmax = 0;
  int zashita = 0;
  int mag_zashita = 0;
  int mudrost = 0;
  int mag_ataka = 0;
  int ataka = 0;
  int intellect = 0;
  int sila = 0;
  int lovkost = 0;
  int obayanie = 0;
  int dikcia = 0;
  int pamyat = 0;
  int ves = 0;
  int size = 0;
};

// The six name cases: nominative, genitive, dative, accusative,
// instrumental, prepositional.
struct NAMES {
  SharedText name_1;
  SharedText name_2;
  SharedText name_3;
  SharedText name_4;
  SharedText name_5;
  SharedText name_6;
};

// 24 stat bonuses: an object's while it is worn, a vessel's at every sip.
struct PLUSES {
  int hpmax = 0;
  int manamax = 0;
  int mvmax = 0;
  int zashita = 0;
  int mag_zashita = 0;
  int mudrost = 0;
  int mag_ataka = 0;
  int ataka = 0;
  int intellect = 0;
  int sila = 0;
  int level = 0;
  int lovkost = 0;
  int obayanie = 0;
  int align = 0;
  int dikcia = 0;
  int pamyat = 0;
  int eatmax = 0;
  int drinkmax = 0;
  int golod = 0;
  int jajda = 0;
  int admin = 0;
  int hp = 0;
  int mana = 0;
  int mv = 0;
};

// Carried objects: uids in an instance, object numbers in a mob prototype.
struct INVENTAR {
  List<int> objs;
  int kol_objs = 0;
  int ves = 0;    // total weight (a container's includes its contents)
  int vmest = 0;  // total size of the carried objects, top level only

  // The counts become 0; the list keeps its (now hidden) entries.
  void Reset();
};

// The 18 wear slots in field order of SNARYAJENIE.
enum WEAR_SLOT {
  WEAR_OSVESHENIE = 0,
  WEAR_SHEYA,
  WEAR_PLECHI,
  WEAR_GRUD,
  WEAR_TELO,
  WEAR_PALCI_LEV,
  WEAR_PALCI_PRAV,
  WEAR_LEV_ZAPYASTIE,
  WEAR_PRAV_ZAPYASTIE,
  WEAR_BEDRA,
  WEAR_NOGI,
  WEAR_STUPNI,
  WEAR_ORUG_P,
  WEAR_ORUG_L,
  WEAR_RUKI,
  WEAR_LETAET,
  WEAR_GOLOVA,
  WEAR_USHI,
};
constexpr int NUM_WEAR_SLOTS = 18;

// Worn objects, one uid per slot (0 = empty; numbers in a mob prototype).
struct SNARYAJENIE {
  int osveshenie = 0;
  int sheya = 0;
  int plechi = 0;
  int grud = 0;
  int telo = 0;
  int palci_lev = 0;
  int palci_prav = 0;
  int lev_zapyastie = 0;
  int prav_zapyastie = 0;
  int bedra = 0;
  int nogi = 0;
  int stupni = 0;
  int orug_p = 0;
  int orug_l = 0;
  int ruki = 0;
  int letaet = 0;
  int golova = 0;
  int ushi = 0;
  int ves_snar = 0;  // total worn weight, no slot

  // All 18 slots and ves_snar become 0.
  void Reset();
};

// The field of a wear slot by its WEAR_SLOT number; nullptr outside 0..17.
int* SnarSlot(SNARYAJENIE& snar, int slot);
int SnarSlotValue(const SNARYAJENIE& snar, int slot);  // 0 outside 0..17

// The field name of a wear slot (also its file key and `what_to_snar` word);
// "" outside 0..17.
const char* WearSlotName(int slot);

// The WEAR_SLOT number of a slot's field name; -1 when the word names no slot.
int WearSlotByName(const std::string& name);

// A calendar position: the world calendar and each area's clock.
struct TIME_AREA {
  int hour = 0;
  int day = 1;
  int day_week = 1;
  int week = 1;
  int mon = 1;
  int year = 1;
  int year100 = 1;
  int year1000 = 1;
};

// The calendar unit names; six lists, then their counts in reverse order.
struct STRING_TIMES {
  List<std::string> days;
  List<std::string> weeks;
  List<std::string> mons;
  List<std::string> years;
  List<std::string> year100s;
  List<std::string> year1000s;
  int kol_year1000s = 0;
  int kol_year100s = 0;
  int kol_years = 0;
  int kol_mons = 0;
  int kol_weeks = 0;
  int kol_days = 0;
};
