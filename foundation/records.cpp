/*
 * Resets the inventory and wear records and maps the 18 wear slots between their WEAR_SLOT
 * numbers, SNARYAJENIE fields and field names. The name table and the switch in SnarSlot both
 * follow the enum's order, so changing a slot means changing all three together.
 */
#include "foundation/records.h"

void INVENTAR::Reset() {
  kol_objs = 0;
  ves = 0;
  vmest = 0;
}

void SNARYAJENIE::Reset() { *this = SNARYAJENIE(); }

namespace {
// Indexed by WEAR_SLOT number: entry 12 is "orug_p" because WEAR_ORUG_P is 12.
constexpr const char* kWearSlotNames[NUM_WEAR_SLOTS] = {
    "osveshenie", "sheya",         "plechi",         "grud",   "telo",   "palci_lev",
    "palci_prav", "lev_zapyastie", "prav_zapyastie", "bedra",  "nogi",   "stupni",
    "orug_p",     "orug_l",        "ruki",           "letaet", "golova", "ushi",
};
}  // namespace

int* SnarSlot(SNARYAJENIE& snar, int slot) {
  switch (slot) {
    case WEAR_OSVESHENIE: return &snar.osveshenie;
    case WEAR_SHEYA: return &snar.sheya;
    case WEAR_PLECHI: return &snar.plechi;
    case WEAR_GRUD: return &snar.grud;
    case WEAR_TELO: return &snar.telo;
    case WEAR_PALCI_LEV: return &snar.palci_lev;
    case WEAR_PALCI_PRAV: return &snar.palci_prav;
    case WEAR_LEV_ZAPYASTIE: return &snar.lev_zapyastie;
    case WEAR_PRAV_ZAPYASTIE: return &snar.prav_zapyastie;
    case WEAR_BEDRA: return &snar.bedra;
    case WEAR_NOGI: return &snar.nogi;
    case WEAR_STUPNI: return &snar.stupni;
    case WEAR_ORUG_P: return &snar.orug_p;
    case WEAR_ORUG_L: return &snar.orug_l;
    case WEAR_RUKI: return &snar.ruki;
    case WEAR_LETAET: return &snar.letaet;
    case WEAR_GOLOVA: return &snar.golova;
    case WEAR_USHI: return &snar.ushi;
    // Covers negative numbers and 18 and up, so callers may pass an unchecked number.
    default: return nullptr;
  }
}

int SnarSlotValue(const SNARYAJENIE& snar, int slot) {
  // The const_cast only lets the switch be reused; the field is read and never written.
  const int* field = SnarSlot(const_cast<SNARYAJENIE&>(snar), slot);
  return field ? *field : 0;
}

const char* WearSlotName(int slot) {
  if (slot < 0 || slot >= NUM_WEAR_SLOTS) return "";
  return kWearSlotNames[slot];
}

int WearSlotByName(const std::string& name) {
  // Linear scan with an exact, case-sensitive match on the whole word.
  for (int slot = 0; slot < NUM_WEAR_SLOTS; ++slot)
    if (name == kWearSlotNames[slot]) return slot;
  return -1;
}
