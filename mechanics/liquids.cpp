/*
 * Moves liquid between vessels and drinkers. Each action first refuses with a line to the actor:
 * an empty vessel, a sated drinker, a closed lid, a full receiver or an unseen target. Filling and
 * pouring send their room and actor lines, then settle the amounts in TransferLiquid. Drinking
 * takes a sip of at most 100, turns it into thirst and drunkenness through SipEffect, and adds
 * them with saturation. A second vessel is named only by the start of its nominative name.
 */
#include "mechanics/liquids.h"

#include <algorithm>

#include "foundation/access.h"
#include "foundation/copies.h"
#include "foundation/lists.h"
#include "foundation/obj.h"
#include "foundation/player.h"
#include "foundation/saturate.h"
#include "foundation/send.h"
#include "foundation/world.h"
#include "mechanics/bonuses.h"
#include "mechanics/targets.h"
#include "output/messages.h"

namespace {

// The largest sip; a smaller amount left in a finite vessel is drunk whole.
constexpr int kSip = 100;
// Example: drinkmax 100 means a drink of 90 or more counts as sated.
constexpr int kSatedMargin = 10;

// A thirst-quenching liquid is refused within the margin of the maximum.
bool Sated(const Player& p) {
  // Both sides are widened, so subtracting the margin from a drinkmax near the int minimum cannot
  // overflow.
  return static_cast<long long>(p.drink) >= static_cast<long long>(p.drinkmax) - kSatedMargin;
}

// From `from` at or below `threshold` to above it after adding `delta`.
bool Crosses(int from, long long delta, int threshold) {
  // The sum is taken in 64 bits. Example: from 95, delta 10, threshold 100 gives true; from 101
  // gives false, since it was already past the threshold.
  return from <= threshold && from + delta > threshold;
}

// The N-th object of the list whose nominative name, colour codes removed,
// begins with the name: vessels named as a second target are matched so,
// never by keywords. 0 when there is none.
int FindByNominative(int slot, const List<int>& list, int count, const std::string& target) {
  NumberName wanted = SplitNumberName(target);
  for (int i = 0; i < count; ++i) {
    const int uid = ListGet(list, count, i);
    // The && order means TakeMatch is reached only for objects the actor can reach and whose name
    // matches.
    if (TestDostupObj(slot, uid) && TestNameObjFirst(uid, wanted.name) && TakeMatch(wanted.number))
      return uid;
  }
  return 0;
}

}  // namespace

bool TestVesselOpen(int slot, const OBJ& other) {
  // The sosud record is read only once the type is known to be a vessel.
  if (other.type != "sosud") {
    SendString(slot, other.name_1 + " не сосуд.", true);
    return false;
  }
  if (!DoorPasses(other.sosud->door)) {
    SendString(slot, "Здесь закрыто.", true);
    return false;
  }
  return true;
}

// value is widened before multiplying. Example: value 5, sip 100 gives 50; value 3, sip 7 gives
// 210 / 100 = 2.
long long SipEffect(int value, int sip) { return static_cast<long long>(value) * sip * 10 / 100; }

void TransferLiquid(SOSUD& from, SOSUD& to) {
  CopySosud(to, from, false);
  const bool endless = from.kol_nap == -1;
  // Example: a giver of 500 into capacity 300 skips this branch, and the receiver gets 300 while
  // the giver keeps 200, both with the same uid_nap. Into capacity 600 or -1, all 500 move.
  if (!endless && (to.vmest == -1 || to.vmest >= from.kol_nap)) {
    to.kol_nap = from.kol_nap;
    from.kol_nap = 0;
    to.uid_nap = from.uid_nap;
    from.uid_nap = 0;
    return;
  }
  // Only an endless giver reaches here with an unbounded receiver, which
  // then becomes endless too.
  to.kol_nap = to.vmest;
  if (!endless) from.kol_nap -= to.vmest;
  to.uid_nap = from.uid_nap;
}

void DrinkPlayerFromObj(int slot, int uid) {
  OBJ* vessel = FindObj(uid);
  Player* drinker = FindPlayer(slot);
  if (!vessel || !drinker) return;
  SOSUD& v = vessel->sosud.Write();
  Player& p = *drinker;
  // An endless -1 passes; only an exact 0 is empty.
  if (v.kol_nap == 0) {
    SendString(slot, "Здесь пусто", true);
    return;
  }
  // Only a liquid with a thirst value is refused to a sated drinker; others can still be drunk.
  if (v.drink != 0 && Sated(p)) {
    SendString(slot, "Ты сейчас не хочешь пить.", true);
    return;
  }
  int sip = kSip;
  // Example: 30 left gives a sip of 30 and empties the vessel; an endless vessel gives 100 and
  // stays at -1.
  if (v.kol_nap != -1) {
    sip = std::min(kSip, v.kol_nap);
    v.kol_nap -= sip;
    if (v.kol_nap == 0) v.uid_nap = 0;  // the names stay until it is filled again
  }
  // Taken from the sip actually drunk, so a short last sip counts less.
  const long long thirst = SipEffect(v.drink, sip);
  const long long drunk = SipEffect(v.pyanka, sip);

  SendString(slot, "Ты пьешь " + v.name_4 + " из " + vessel->name_2 + ".", true);
  PlusParamsPlayerAbstraction(slot, v.plus);
  // Tested on the values before this sip is added, so the line comes once, on the sip that crosses
  // jajda.
  if (Crosses(p.drink, thirst, p.jajda)) SendString(slot, "Ты больше не чувствуешь жажды.", true);

  const std::string drinks = ColoredPlayerToken(slot, kNominative) + " пьет " + v.name_4 + " из " +
                             ObjToken(uid, kGenitive) + ".";
  // When drunkenness crosses pyanka, the room line goes out with its third argument false and the
  // drunk line follows with it true; otherwise the single line has it true.
  if (Crosses(p.pyanka_n, drunk, p.pyanka)) {
    SendToAllRoomMeEffects(slot, drinks, false, true);
    SendString(slot, "Ты чувствуешь опьянение.", true);
    SendToAllRoomMeEffects(slot, ColoredPlayerToken(slot, kNominative) + " теперь пьян.", true,
                           true);
  } else {
    SendToAllRoomMeEffects(slot, drinks, true, true);
  }

  AddSaturated(p.drink, thirst);
  // Example: drinkmax 100, drink 85 plus 50 reaches 135 and is set back to 100; 88 plus 3 gives
  // 91, also set to 100.
  if (v.drink != 0 && Sated(p)) {
    SendString(slot, "Ты напился.", true);
    p.drink = p.drinkmax;
  }
  AddSaturated(p.pyanka_n, drunk);
}

void NapolnFromObj(int slot, int uid, std::string target) {
  const Player* actor = FindPlayer(slot);
  OBJ* vessel = FindObj(uid);
  if (!actor || !vessel) return;
  ::area = actor->area;
  ::room = actor->room;
  // Only an empty receiver is filled, so two liquids never mix.
  if (vessel->sosud->kol_nap != 0) {
    SendString(slot, "Ты не можешь наполнить непустой сосуд.", true);
    return;
  }
  const ROOM& here = RoomOrEmpty(::area, ::room);
  // The source is sought among the room's objects, never the actor's own.
  const int from_uid = FindByNominative(slot, here.objs, here.kol_objs, target);
  OBJ* source = FindObj(from_uid);
  if (!source) {
    SendString(slot, "Тут этого не видно.", true);
    return;
  }
  if (!TestVesselOpen(slot, *source)) return;
  if (source->sosud->kol_nap == 0) {
    SendString(slot, "Здесь пусто.", true);
    return;
  }
  SendToAllRoomMeEffects(slot,
                         ColoredPlayerToken(slot, kNominative) + " наливает " +
                             source->sosud->name_4 + " из " + ObjToken(from_uid, kGenitive) +
                             " в " + ObjToken(uid, kAccusative) + ".",
                         true, true);
  SendString(slot,
             "Ты наливаешь " + source->sosud->name_4 + " из " + source->name_2 + " в " +
                 vessel->name_4 + ".",
             true);
  // Runs after both lines, so they name the source's liquid while it is still there.
  TransferLiquid(source->sosud.Write(), vessel->sosud.Write());
}

void VilitFromObj(int slot, int uid, std::string target) {
  const Player* actor = FindPlayer(slot);
  OBJ* vessel = FindObj(uid);
  if (!actor || !vessel) return;
  SOSUD& v = vessel->sosud.Write();
  if (v.kol_nap == 0) {
    SendString(slot, "Здесь пусто.", true);
    return;
  }
  const std::string pours = ColoredPlayerToken(slot, kNominative);
  // Pouring out zeroes the amount even for an endless vessel.
  if (target == "наружу" || target == "нар") {
    v.kol_nap = 0;  // the kind and names stay
    SendToAllRoomMeEffects(
        slot, pours + " выливает " + v.name_4 + " из " + ObjToken(uid, kGenitive) + ".", true,
        true);
    SendString(slot, "Ты выливаешь " + v.name_4 + " из " + vessel->name_2 + ".", true);
    return;
  }
  // The receiver is sought in the actor's inventory only.
  const int to_uid = FindByNominative(slot, actor->inventar.objs, actor->inventar.kol_objs, target);
  OBJ* receiver = FindObj(to_uid);
  if (!receiver) {
    SendString(slot, "Тут этого не видно.", true);
    return;
  }
  // A name match can land on the poured vessel itself; a non-vessel is left to TestVesselOpen.
  if (receiver->type == "sosud" && to_uid == uid) {
    SendString(slot, "Ты не можешь перелить в из сосуда в него же самого.", true);
    return;
  }
  if (!TestVesselOpen(slot, *receiver)) return;
  if (receiver->sosud->kol_nap != 0) {
    SendString(slot, "Ты не можешь переливать в непустой сосуд.", true);
    return;
  }
  SendToAllRoomMeEffects(slot,
                         pours + " переливает " + v.name_4 + " из " + ObjToken(uid, kGenitive) +
                             " в " + ObjToken(to_uid, kAccusative) + ".",
                         true, true);
  SendString(
      slot, "Ты переливаешь " + v.name_4 + " из " + vessel->name_2 + " в " + receiver->name_4 + ".",
      true);
  TransferLiquid(v, receiver->sosud.Write());
}

bool SravnNap(int uid1, int uid2) {
  const SOSUD& a = ObjOrEmpty(uid1).sosud;
  const SOSUD& b = ObjOrEmpty(uid2).sosud;
  // Capacity and amount are not compared, so vessels with any fill that hold the same liquid
  // agree.
  return a.uid_nap == b.uid_nap && a.plus.hp == b.plus.hp && a.plus.mana == b.plus.mana &&
         a.plus.mv == b.plus.mv && a.name_1 == b.name_1 && a.name_2 == b.name_2 &&
         a.name_3 == b.name_3 && a.name_4 == b.name_4 && a.name_5 == b.name_5 &&
         a.name_6 == b.name_6 && a.pyanka == b.pyanka && a.drink == b.drink &&
         a.effects_player == b.effects_player;
}
