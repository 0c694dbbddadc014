#include "mechanics/wear.h"

#include <string>

namespace {

struct TypeSlot {
  const char* type;
  int slot;
};

// In the order they are tested; the first match wins.
const TypeSlot kTypeSlots[] = {
    {"корона", WEAR_GOLOVA},
    {"шапка", WEAR_GOLOVA},
    {"шлем", WEAR_GOLOVA},
    {"свет", WEAR_OSVESHENIE},
    {"плащ", WEAR_PLECHI},
    {"наплечники", WEAR_PLECHI},
    {"ботинки", WEAR_STUPNI},
    {"сапоги", WEAR_STUPNI},
    {"кружится", WEAR_LETAET},
    {"наколенники", WEAR_NOGI},
    {"шорты", WEAR_BEDRA},
    {"штаны", WEAR_BEDRA},
    {"кольчуга", WEAR_TELO},
    {"рубаха", WEAR_TELO},
    {"ожерелье", WEAR_SHEYA},
    {"копье", WEAR_ORUG_P},
    {"двуручное копье", WEAR_ORUG_P},
    {"меч", WEAR_ORUG_P},
    {"двуручный меч", WEAR_ORUG_P},
    {"молот", WEAR_ORUG_P},
    {"двуручный молот", WEAR_ORUG_P},
    {"цеп", WEAR_ORUG_P},
    {"двуручный цеп", WEAR_ORUG_P},
    {"кастет", WEAR_ORUG_P},
    {"кинжал", WEAR_ORUG_P},
    {"двуручный кинжал", WEAR_ORUG_P},
    {"лук", WEAR_ORUG_P},
    {"двуручный лук", WEAR_ORUG_P},
    {"щит", WEAR_ORUG_L},
};

}  // namespace

int ChooseWearSlot(const OBJ& obj) {
  if (!obj.what_to_snar.empty()) {
    int slot = WearSlotByName(obj.what_to_snar);
    return slot < 0 ? WEAR_RUKI : slot;
  }
  for (const TypeSlot& t : kTypeSlots) {
    if (obj.type == t.type) return t.slot;
  }
  return WEAR_RUKI;
}

int& WearSlotFor(SNARYAJENIE& wearer, const OBJ& obj) {
  return *SnarSlot(wearer, ChooseWearSlot(obj));
}
