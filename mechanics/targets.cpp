/*
 * Reads the "[N.]name" targets of commands and finds what they name. SplitNumberName cuts off the
 * count and normalises the name, the TestName functions match that name against one candidate, and
 * TakeMatch counts matches down. FindTarget walks the sources in the order the caller gives, with
 * one count shared across all of them, and returns the candidate at which the count reaches 1. The
 * current room is read from the globals area and room.
 */
#include "mechanics/targets.h"

#include <string_view>

#include "foundation/access.h"
#include "foundation/codepage.h"
#include "foundation/lists.h"
#include "foundation/obj.h"
#include "foundation/player.h"
#include "foundation/records.h"
#include "foundation/text.h"
#include "foundation/world.h"

namespace {

bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// The blank and the bytes tab through carriage return (\t \n \v \f \r), which are what atoi skips
// in the C locale.
bool IsAtoiSpace(unsigned char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// Keywords lower-cased on both sides; the name may stand anywhere inside.
bool KeywordsContain(const std::string& keywords, const std::string& name) {
  return Contains(LittleLetter(DoParam(keywords)), LittleLetter(name));
}

}  // namespace

int ReadNumber(const std::string& text) {
  // atoi's blanks (tabs and line ends too); the rest reads as in the data files.
  size_t i = 0;
  while (i < text.size() && IsAtoiSpace(static_cast<unsigned char>(text[i]))) ++i;
  return ParseInt(std::string_view(text).substr(i));
}

// "взять меч" gives "меч". A line with no blank, or one ending in its first blank, gives "". Only
// the first blank splits, so later blanks stay in the argument.
std::string CommandArgument(const std::string& line) {
  size_t blank = line.find(' ');
  return blank == std::string::npos ? std::string() : line.substr(blank + 1);
}

// Only the first point splits: "2.меч" gives 2 and "Меч", and "a.b.c" gives the name "b.c". ".меч"
// reads an empty count as 0, which TakeMatch never selects.
NumberName SplitNumberName(const std::string& text) {
  NumberName result;
  size_t point = text.find('.');
  if (point == std::string::npos) {
    result.name = text;
  } else {
    result.number = ReadNumber(text.substr(0, point));
    result.name = text.substr(point + 1);
  }
  if (!result.name.empty()) result.name = LittleLetterBigOne(result.name);
  return result;
}

bool TestNameAll(const NumberName& target) { return target.name == "Все"; }

bool TestNameObj(int uid, const std::string& name) {
  const OBJ& obj = ObjOrEmpty(uid);
  return StartsWith(DoParam(obj.name_1), name) || KeywordsContain(obj.dop_names, name);
}

bool TestNameObjFirst(int uid, const std::string& name) {
  return StartsWith(DoParam(ObjOrEmpty(uid).name_1), name);
}

bool TestNameMob(int uid, const std::string& name) {
  const MOB& mob = MobOrEmpty(uid);
  // The race is brought to the same capitalised form that SplitNumberName gives the name, so the
  // prefix test compares like with like.
  return StartsWith(DoParam(mob.name_1), name) || KeywordsContain(mob.dop_names, name) ||
         StartsWith(LittleLetterBigOne(DoParam(mob.rasa)), name);
}

bool TestNamePlayer(int slot, const std::string& name) {
  const Player* p = FindPlayer(slot);
  return p != nullptr && StartsWith(p->name_1, name);
}

// With a count of 3, the first match leaves 2, the second leaves 1, and the third returns true.
// The count then stays 1.
bool TakeMatch(int& count) {
  if (count == 1) return true;
  if (count > 1) --count;  // a count of 0 or less never comes down to 1
  return false;
}

// The count is not reset between sources. So "2.x", with one match in the inventory and one among
// the room mobs, selects the mob. When nothing is selected, the default Target comes back
// (kTargetNone, index -1).
Target FindTarget(int slot, const NumberName& target, std::initializer_list<TargetSource> sources) {
  Target found;
  int count = target.number;
  const Player& actor = players[slot];
  const ROOM& here = RoomOrEmpty(::area, ::room);
  // This is reached only after the visibility and name tests pass, so unseen or unnamed candidates
  // never use up the count.
  auto hit = [&](TargetKind kind, int id, TargetSource source, int index) {
    if (!TakeMatch(count)) return false;
    found.kind = kind;
    found.id = id;
    found.source = source;
    found.index = index;
    return true;
  };
  // One list of uids: the candidates the viewer perceives, in index order.
  auto walk = [&](const List<int>& list, int list_count, TargetKind kind, TargetSource source,
                  bool (*visible)(int, int), bool (*named)(int, const std::string&)) {
    for (int i = 0; i < list_count; ++i) {
      int uid = ListGet(list, list_count, i);
      if (visible(slot, uid) && named(uid, target.name) && hit(kind, uid, source, i)) return true;
    }
    return false;
  };
  for (TargetSource source : sources) {
    bool done = false;
    switch (source) {
      case kSourceInventory:
        done = walk(actor.inventar.objs, actor.inventar.kol_objs, kTargetObj, source, TestDostupObj,
                    TestNameObj);
        break;
      case kSourceRoomMobs:
        done = walk(here.mobs, here.kol_mobs, kTargetMob, source, TestDostupMob, TestNameMob);
        break;
      case kSourceRoomObjs:
        done = walk(here.objs, here.kol_objs, kTargetObj, source, TestDostupObj, TestNameObj);
        break;
      case kSourceRoomPlayers:
        // Every player slot is scanned, and the slot is the index. Nothing excludes the actor's
        // own slot.
        for (int k = 0; k < MAX_PLAYERS && !done; ++k)
          done = players[k].area == ::area && players[k].room == ::room &&
                 TestDostupPlayer(slot, k) && TestNamePlayer(k, target.name) &&
                 hit(kTargetPlayer, k, source, k);
        break;
      case kSourceEquipment:
        for (int w = 0; w < NUM_WEAR_SLOTS && !done; ++w) {
          int uid = SnarSlotValue(actor.snaryajenie, w);
          done = uid != 0 && TestDostupObj(slot, uid) && TestNameObj(uid, target.name) &&
                 hit(kTargetObj, uid, source, w);
        }
        break;
      case kSourceNone: break;
    }
    // The first source that selects ends the search, and later sources are not walked.
    if (done) return found;
  }
  return found;
}
