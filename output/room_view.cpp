/*
 * Builds what a player reads about a place. CoutLocation and CoutExits first copy the viewer's
 * area and room into the globals `area` and `room`, then read that room. The full view sends the
 * name, the description lines and the exits line. It then lists objects, other players and mobs;
 * each player line is a template expanded for the viewer, so names and pronouns follow him. The
 * short occupant lists pass through the access tests. The movement helpers turn a movement mode
 * into an arrive or leave verb.
 */
#include "output/room_view.h"

#include "foundation/access.h"
#include "foundation/lists.h"
#include "foundation/obj.h"
#include "foundation/player.h"
#include "foundation/send.h"
#include "foundation/world.h"
#include "output/messages.h"
#include "output/view_records.h"

namespace {

// The exits line lists directions in this order, not in the order of the
// arrays: north, south, west, east, down, up.
const int kExitOrder[NUM_DIRECTIONS] = {DIR_NORTH, DIR_SOUTH, DIR_WEST, DIR_EAST, DIR_DOWN, DIR_UP};

// A starred word marks a door that DoorPasses rejects. The leading space lets words be appended
// one after another.
const char* ExitWord(int direction, bool starred) {
  switch (direction) {
    case DIR_NORTH: return starred ? " *север*" : " север";
    case DIR_SOUTH: return starred ? " *юг*" : " юг";
    case DIR_WEST: return starred ? " *запад*" : " запад";
    case DIR_EAST: return starred ? " *восток*" : " восток";
    case DIR_DOWN: return starred ? " *вниз*" : " вниз";
    case DIR_UP: return starred ? " *вверх*" : " вверх";
  }
  return "";
}

template <class Text>  // a player's own lines or a record's shared ones
void SendDesk(int viewer, const List<Text>& desk, int count) {
  for (int i = 0; i < count; ++i) SendString(viewer, ListGet(desk, count, i), true);
}

// Where a player stands, sits or sleeps, as the room view says it.
std::string PositionText(const Player& p) {
  // Any state other than "normal", "sleep" or "sit" gives an empty text, so the line ends at the
  // name.
  if (p.sost == "normal") return "здесь.";
  const char* verb = p.sost == "sleep" ? "спит" : p.sost == "sit" ? "сидит" : nullptr;
  if (!verb) return "";
  if (p.where_sit == 0) return std::string(verb) + " здесь.";
  // Sitting on object 12 gives "сидит на $OBJ_12_name_6 здесь.", and the object's name is put in
  // when the line is expanded.
  return std::string(verb) + " на " + ObjToken(p.where_sit, kPrepositional) + " здесь.";
}

// The template of another player's line in the room view.
std::string PlayerLine(int k) {
  const Player& p = players[k];
  std::string line = TitledName(p, PlayerToken(k, kNominative)) + PositionText(p);
  // The colour prefix is bright white for mortals and dark grey for immortals.
  return (!TestImmortal(p) ? "{W" : "{D") + line;
}

}  // namespace

void CoutLocation(int viewer) {
  const Player& me = PlayerOrEmpty(viewer);
  ::area = me.area;
  ::room = me.room;
  const ROOM& r = RoomOrEmpty(::area, ::room);

  SendString(viewer, "{W" + r.name + "{w", true);
  SendDesk(viewer, r.desk, r.kol_desk);
  SendString(viewer, "", true);
  CoutExits(viewer);

  for (int i = 0; i < r.kol_objs; ++i) {
    int uid = ListGet(r.objs, r.kol_objs, i);
    // Entries of 0 are skipped.
    if (uid != 0) SendString(viewer, "    " + ObjOrEmpty(uid).name_room, true);
  }
  for (int k = 0; k < MAX_PLAYERS; ++k) {
    const Player& p = players[k];
    if (k == viewer || p.area != me.area || p.room != me.room) continue;
    // Only connected, registered slots in the playing state are listed.
    if (p.socket == 0 || p.reg == 0 || p.status != STATUS_PLAYING) continue;
    // The prompt is off here. Because the expander skips sleepers, a sleeping viewer gets no
    // player lines at all.
    SendToPlayerEffects(viewer, PlayerLine(k), false, true);
  }
  for (int i = 0; i < r.kol_mobs; ++i) {
    int uid = ListGet(r.mobs, r.kol_mobs, i);
    if (uid != 0) SendString(viewer, "{Y" + MobOrEmpty(uid).name_room + "{w", true);
  }
}

void CoutExits(int viewer) {
  const Player& me = PlayerOrEmpty(viewer);
  ::area = me.area;
  ::room = me.room;
  const EXITS& e = RoomOrEmpty(::area, ::room).exits;

  // Same-area exits first, then the exits into other areas; an exit with
  // both targets is named in each pass.
  std::string line = "{C[Выходы:";
  bool any = false;
  // For example, north within the area and east into another area read " север восток". An exit
  // with both targets is named in both passes.
  for (int pass = 0; pass < 2; ++pass) {
    for (int d : kExitOrder) {
      int target = pass == 0 ? e.exit[d] : e.exit_area[d];
      if (target == 0) continue;
      line += ExitWord(d, !DoorPasses(e.door[d]));
      any = true;
    }
  }
  // When no exit is found, the line reads "[Выходы: нет]".
  if (!any) line += " нет";
  SendString(viewer, line + "]{w", true);
}

void CoutPlayerLocationEffects(int viewer, int area_number, int room_number) {
  for (int k = 0; k < MAX_PLAYERS; ++k) {
    const Player& p = players[k];
    if (k == viewer || p.area != area_number || p.room != room_number) continue;
    // Players the viewer may not access are left out, and nothing marks their absence.
    if (!TestDostupPlayer(viewer, k)) continue;
    SendString(viewer, "        {W" + p.name_1 + "{w", true);
  }
}

void CoutMobLocationEffects(int viewer, int area_number, int room_number) {
  const ROOM& r = RoomOrEmpty(area_number, room_number);
  for (int i = 0; i < r.kol_mobs; ++i) {
    int uid = ListGet(r.mobs, r.kol_mobs, i);
    if (TestDostupMob(viewer, uid))
      SendString(viewer, "        {Y" + MobOrEmpty(uid).name_1 + "{w", true);
  }
}

void CoutDeskPlayerEffects(int viewer, int target) {
  const Player& p = PlayerOrEmpty(target);
  SendDesk(viewer, p.desk, p.kol_desk);
}

void CoutDeskObjEffects(int viewer, int obj_uid) {
  const OBJ& o = ObjOrEmpty(obj_uid);
  SendDesk(viewer, o.desk, o.kol_desk);
}

void CoutDeskMobEffects(int viewer, int mob_uid) {
  const MOB& m = MobOrEmpty(mob_uid);
  SendDesk(viewer, m.desk, m.kol_desk);
}

namespace {

std::string GoVerb(int go, const std::string& kind) {
  static const char* const to[] = {"приходит", "прилетает", "приползает"};
  static const char* const out[] = {"уходит", "улетает", "уползает"};
  // A movement mode outside walk..crawl, or a kind other than "to" or "out", gives the error text.
  if (go < GO_WALK || go > GO_CRAWL) return "ERROR_TEXT_GO_EFFECTS_FUNCTION";
  if (kind == "to") return to[go];
  if (kind == "out") return out[go];
  return "ERROR_TEXT_GO_EFFECTS_FUNCTION";
}

const char* DirectionPhrase(int direction) {
  // Indexed by direction value; an invalid direction adds nothing.
  static const char* const phrases[NUM_DIRECTIONS] = {" на север",  " на запад", " на юг",
                                                      " на восток", " вверх",    " вниз"};
  return ValidDirection(direction) ? phrases[direction] : "";
}

}  // namespace

std::string TextGoEffects(int slot, const std::string& kind) {
  return GoVerb(PlayerOrEmpty(slot).go, kind);
}

std::string TextGoEffectsMobs(int mob_uid, const std::string& kind, int direction) {
  std::string verb = GoVerb(MobOrEmpty(mob_uid).go, kind);
  // Only the leave verb gets the phrase, for example "уходит на север".
  if (kind == "out") verb += DirectionPhrase(direction);
  return verb;
}

std::string GetNameObjEffects(int obj_uid, const std::string& case_word) {
  const OBJ& o = ObjOrEmpty(obj_uid);
  // Only these six exact case words are matched.
  if (case_word == "name_1") return o.name_1;
  if (case_word == "name_2") return o.name_2;
  if (case_word == "name_3") return o.name_3;
  if (case_word == "name_4") return o.name_4;
  if (case_word == "name_5") return o.name_5;
  if (case_word == "name_6") return o.name_6;
  return "ERROR_TYPE_PEREM";
}
