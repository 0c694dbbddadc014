#include "mechanics/positions.h"

#include <string>

#include "foundation/obj.h"
#include "foundation/player.h"
#include "foundation/send.h"
#include "foundation/world.h"
#include "output/messages.h"

namespace {

// The room hears first, then the character reads his own line.
void TellPosition(int slot, const std::string& room_text, const std::string& own_text) {
  SendToAllRoomMeEffects(slot, room_text, true, true);
  SendString(slot, own_text, true);
}

// One place on the furniture is taken.
void TakeSeat(OBJ& furniture) {
  furniture.sit = true;
  furniture.kol_mest_n -= 1;
}

// The texts of sitting down and of lying down; the rules are the same.
struct PositionTexts {
  const char* sost;
  const char* room_floor;  // after the character's name
  const char* own_floor;
  const char* room_furniture;  // after the name, before the furniture's name_4
  const char* room_end;        // after the furniture's name_4
  const char* own_furniture;   // before the furniture's name_4
  const char* own_end;
};

const PositionTexts kSitTexts = {
    "sit", " садится.", "Ты садишься.", " садится на ", ".", "Ты садишься на ", ".",
};
// The character's own lines of lying down have no full stop.
const PositionTexts kSleepTexts = {
    "sleep",        " ложится и засыпает.", "Ты ложишься и засыпаешь",
    " ложится на ", " и засыпает.",         "Ты ложишься на ",
    " и засыпаешь",
};

void TakePosition(int slot, int obj, const PositionTexts& texts) {
  Player& p = players[slot];
  if (obj == 0) {
    // On the floor; a seat already held is kept.
    TellPosition(slot, ColoredPlayerToken(slot, kNominative) + texts.room_floor, texts.own_floor);
    p.sost = texts.sost;
    return;
  }
  OBJ* furniture = FindObj(obj);
  // The seat one already holds needs no second place.
  bool own_seat = p.where_sit == obj;
  if (furniture == nullptr || (!own_seat && furniture->kol_mest_n < 1)) {
    SendString(slot, "Здесь уже занято.", true);
    return;
  }
  TellPosition(slot,
               ColoredPlayerToken(slot, kNominative) + texts.room_furniture +
                   ObjToken(obj, kAccusative) + texts.room_end,
               texts.own_furniture + furniture->name_4 + texts.own_end);
  p.sost = texts.sost;
  if (!own_seat) {
    // A character holds one place at a time: the old seat is freed first.
    GiveSeatBack(slot);
    p.where_sit = obj;
    TakeSeat(*furniture);
  }
}

}  // namespace

void GiveSeatBack(int slot) {
  Player* p = FindPlayer(slot);
  if (p == nullptr) return;
  OBJ* furniture = p->where_sit != 0 ? FindObj(p->where_sit) : nullptr;
  if (furniture != nullptr) {
    if (furniture->kol_mest_n == furniture->kol_mest - 1) furniture->sit = false;
    furniture->kol_mest_n += 1;
  }
  p->where_sit = 0;
}

void SitPlayer(int slot, int obj) { TakePosition(slot, obj, kSitTexts); }

void SleepPlayer(int slot, int obj) { TakePosition(slot, obj, kSleepTexts); }

void StandPlayer(int slot) {
  Player& p = players[slot];
  if (p.sost == "normal") return;
  GiveSeatBack(slot);
  std::string room_text;
  std::string own_text;
  if (p.sost == "sleep") {
    room_text = ColoredPlayerToken(slot, kNominative) + " просыпается и встает.";
    own_text = "Ты просыпаешься и встаешь.";
  } else {
    // "sit", and any position word an edited file may hold.
    room_text = ColoredPlayerToken(slot, kNominative) + " встает.";
    own_text = "Ты встаешь.";
  }
  p.sost = "normal";
  TellPosition(slot, room_text, own_text);
}
