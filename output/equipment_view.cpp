/*
 * Sends what is worn and what an examined object holds. The wear views walk the kSnarRows table
 * once in display order: each label goes out without a line end, followed on the same line by the
 * worn object's name or a grey "nothing" mark. The examine view picks a helper by the object's
 * type, and only portals, vessels and containers print anything. LitreText turns vessel amounts in
 * millilitres into litre text.
 */
#include "output/equipment_view.h"

#include "foundation/access.h"
#include "foundation/lists.h"
#include "foundation/obj.h"
#include "foundation/records.h"
#include "foundation/send.h"
#include "foundation/text.h"
#include "foundation/world.h"
#include "output/room_view.h"
#include "output/view_records.h"

namespace {

// One row of the equipment list in display order: a slot's label, or a
// section line (slot -1) sent whole.
struct SnarRow {
  const char* text;
  int slot;
};

// The paired wrist, finger and weapon rows share their label text and differ only in the slot they
// read.
const SnarRow kSnarRows[] = {
    {" < кружится  > ", WEAR_LETAET},
    {" < освещение > ", WEAR_OSVESHENIE},
    {" ___ тело ____", -1},
    {" < голова    > ", WEAR_GOLOVA},
    {" < уши       > ", WEAR_USHI},
    {" < шея       > ", WEAR_SHEYA},
    {" < плечи     > ", WEAR_PLECHI},
    {" < грудь     > ", WEAR_GRUD},
    {" < тело      > ", WEAR_TELO},
    {" < запястье  > ", WEAR_LEV_ZAPYASTIE},
    {" < запястье  > ", WEAR_PRAV_ZAPYASTIE},
    {" < палец     > ", WEAR_PALCI_LEV},
    {" < палец     > ", WEAR_PALCI_PRAV},
    {" < бедра     > ", WEAR_BEDRA},
    {" < ноги      > ", WEAR_NOGI},
    {" < ступни    > ", WEAR_STUPNI},
    {" ___ руки ____", -1},
    {" < держит    > ", WEAR_RUKI},
    {" < оружие    > ", WEAR_ORUG_P},
    {" < оружие    > ", WEAR_ORUG_L},
};

void SendSnarRows(int viewer, const SNARYAJENIE& snar) {
  for (const SnarRow& row : kSnarRows) {
    if (row.slot < 0) {
      SendString(viewer, row.text, true);
      continue;
    }
    // No line end here, so the object's name or the empty mark completes this same line.
    SendString(viewer, row.text, false);
    // A uid of 0 means nothing is worn in that slot.
    int uid = SnarSlotValue(snar, row.slot);
    SendString(viewer, uid != 0 ? GetNameObjEffects(uid, "name_1") : "{D(== Ничего ==){w", true);
  }
}

void CoutSostSosud(int viewer, const SOSUD& s) {
  // When DoorPasses rejects the vessel's door, only the closed line is sent and nothing of its
  // contents.
  if (!DoorPasses(s.door)) {
    SendString(viewer, "Здесь закрыто.", true);
    return;
  }
  // The name line also appears for an unknown amount (-1); only an empty vessel skips it.
  if (s.kol_nap != 0) SendString(viewer, "Здесь " + s.name_1 + ".", true);
  // A value of -1 in either field means the amount cannot be told, so the answer ends after the
  // name line.
  if (s.vmest == -1 || s.kol_nap == -1) {
    SendString(viewer, "Ты не можешь сказать ничего определенного о величине.", true);
    return;
  }
  // For example, 1500 in a vessel holding 2000 reads "Наполнение 1.500 л. Вместимость 2.000 л.".
  std::string line = s.kol_nap == 0 ? "Здесь пусто." : "Наполнение " + LitreText(s.kol_nap) + " л.";
  if (s.vmest != 0)
    line += " Вместимость " + LitreText(s.vmest) + " л.";
  else
    line += " Странный сосуд, в него ничего нельзя налить.";
  SendString(viewer, line, true);
}

void CoutSostContainer(int viewer, const CONTAINER& c) {
  if (!DoorPasses(c.door)) {
    SendString(viewer, "Здесь закрыто.", true);
    return;
  }
  SendString(viewer, "Содержит:", true);
  if (c.size_inv == 0) {
    SendString(viewer, "        Пусто.", true);
    return;
  }
  // Objects the viewer may not access are skipped silently; if every one is skipped, only
  // "Содержит:" is shown.
  for (int k = 0; k < c.size_inv; ++k) {
    int uid = ListGet(c.objs, c.size_inv, k);
    if (TestDostupObj(viewer, uid))
      SendString(viewer, "        " + GetNameObjEffects(uid, "name_1"), true);
  }
}

}  // namespace

std::string LitreText(long long millilitres) {
  // A negative amount keeps its sign in front of the litres.
  if (millilitres < 0) return "-" + LitreText(-millilitres);
  std::string text = itos(millilitres);
  while (text.size() < 4) text = "0" + text;
  text.insert(text.size() - 3, ".");
  return text;
}

void CoutSnarPlayerEffects(int viewer, int target) {
  SendString(viewer, viewer == target ? "Твое снаряжение:" : "Одето:", true);
  SendSnarRows(viewer, PlayerOrEmpty(target).snaryajenie);
}

void CoutSnarMobEffects(int viewer, int mob_uid) {
  SendString(viewer, "Одето:", true);
  SendSnarRows(viewer, MobOrEmpty(mob_uid).snaryajenie);
}

void CoutSostObjEffects(int viewer, int obj_uid) {
  const OBJ& o = ObjOrEmpty(obj_uid);
  // An open portal prints nothing, and types other than these three print nothing at all.
  if (o.type == "portal") {
    if (o.portal->door == DOOR_CLOSED || o.portal->door == DOOR_LOCKED)
      SendString(viewer, "Здесь закрыто.", true);
  } else if (o.type == "sosud") {
    CoutSostSosud(viewer, o.sosud);
  } else if (o.type == "container") {
    CoutSostContainer(viewer, o.container);
  }
}
