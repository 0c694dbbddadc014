#include "mechanics/combat.h"

#include <climits>
#include <string>

#include "foundation/corpses.h"
#include "foundation/lists.h"
#include "foundation/player.h"
#include "foundation/random.h"
#include "foundation/records.h"
#include "foundation/saturate.h"
#include "foundation/send.h"
#include "foundation/text.h"
#include "foundation/uid_lists.h"
#include "foundation/world.h"
#include "mechanics/carry.h"
#include "mechanics/levels.h"
#include "mechanics/wear.h"
#include "output/messages.h"
#include "output/words.h"

namespace {

const char* const kOpponentMob = "mob";

bool StandsIn(const Player& p, int area_number, int room_number) {
  return p.area == area_number && p.room == room_number;
}

// One hit roll of r in 1..P+M. When the dexterities add up to 0 or less the
// roll is a coin all the same (r in 1..2), so that a blow still draws once.
int HitRoll(long long player_dex, long long mob_dex) {
  const long long sum = player_dex + mob_dex;
  if (sum <= 0) return Random(2) + 1;
  return Random(SaturateInt(sum)) + 1;
}

// ((attack × strength) / 5 − 5 × defence) / 10 + R − 5, at least 1.
int BlowDamage(long long ataka, long long sila, long long zashita) {
  const long long damage = ((ataka * sila) / 5 - 5 * zashita) / 10 + Random(10) - 5;
  return damage < 1 ? 1 : SaturateInt(damage);
}

// The striker's weapon as the blow lines name it, with its trailing blank.
std::string WeaponWords(int weapon) {
  return weapon == 0 ? std::string("кулаком ") : ObjToken(weapon, kInstrumental) + " ";
}

// One blow's lines: the player's own, then the room's, built only when
// somebody else stands there to be given it.
template <class RoomText>
void TellBlow(int slot, bool watched, const std::string& own, RoomText room_text) {
  SendToPlayerEffects(slot, own, false, true);
  if (watched) SendToAllRoomMeEffects(slot, room_text(), false, true);
}

void PlayerBlows(int slot, int mob) {
  Player& p = players[slot];
  MOB& m = mobs.find(mob)->second;
  const bool watched = AnyoneElseInRoom(slot);
  const std::string weapon = WeaponWords(p.snaryajenie.orug_p);
  const int blows = Random(7) + 1;
  for (int b = 0; b < blows; ++b) {
    std::string rest;
    if (!popal_player_mob(slot, mob)) {
      rest = "промахивается по " + ColoredMobToken(mob, kDative) + ".";
    } else {
      const int damage = BlowDamage(p.ataka_n, p.sila_n, m.zashita);
      m.hp = SaturateInt(static_cast<long long>(m.hp) - damage);
      rest = GetStringUdar(damage, m.hpmax) + " " + ColoredMobToken(mob, kAccusative) + ".";
    }
    TellBlow(slot, watched, "Твой удар " + weapon + rest,
             [&] { return "Удар " + ColoredPlayerToken(slot, kGenitive) + " " + weapon + rest; });
  }
}

void MobBlows(int slot, int mob) {
  Player& p = players[slot];
  const MOB& m = MobOrEmpty(mob);
  const bool watched = AnyoneElseInRoom(slot);
  const std::string striker =
      "Удар " + ColoredMobToken(mob, kGenitive) + " " + WeaponWords(m.snaryajenie.orug_p);
  const int blows = Random(7) + 1;
  for (int b = 0; b < blows; ++b) {
    if (!popal_mob_player(slot, mob)) {
      TellBlow(slot, watched, striker + "промахивается по тебе.", [&] {
        return striker + "промахивается по " + ColoredPlayerToken(slot, kDative) + ".";
      });
      continue;
    }
    const int damage = BlowDamage(m.ataka, m.sila, p.zashita_n);
    p.hp = SaturateInt(static_cast<long long>(p.hp) - damage);
    const std::string words = striker + GetStringUdar(damage, p.hpmax_n) + " ";
    TellBlow(slot, watched, words + "тебя.",
             [&] { return words + ColoredPlayerToken(slot, kAccusative) + "."; });
  }
}

// The mob killed the player: his loss of experience, his death, and one copy
// of the mob's "ne_hodit" goes.
void PlayerKilled(int slot, int mob) {
  Player& p = players[slot];
  SendString(slot, "Ты {Rубит{w.", true);
  const long long level_gap = static_cast<long long>(p.level) - MobOrEmpty(mob).level;
  const long long loss = (10 * (30 * level_gap - 150 - Random(10)) + 10000) / 25;
  if (loss >= 0) {
    AddSaturated(p.opit, loss);
    SendString(slot, "Ты теряешь " + itos(loss) + " очков опыта.", true);
  }
  PlayerDeath(slot, -1);
  DeleteFlagMob(mob, "ne_hodit");
}

// The player killed the mob: experience (with the gods' bonus below level 5),
// the mob's money, the level-ups due, and the mob's death.
void MobKilled(int slot, int mob) {
  Player& p = players[slot];
  const MOB& m = MobOrEmpty(mob);
  const long long level = p.level;
  const long long mob_level = m.level;
  if (mob_level > level - 5) {
    const long long gain = 30 * (mob_level - level) + 150 + Random(10);
    SendString(slot, "Ты получаешь " + itos(gain) + " опыта.", true);
    AddSaturated(p.opit, -gain);
    if (level < 5) {
      const long long bonus = 10 * (mob_level - level) + 50 + Random(10);
      SendString(slot, "В награду от богов ты получаешь " + itos(bonus) + " опыта.", true);
      AddSaturated(p.opit, -bonus);
    }
  }
  SendString(slot, "Ты берешь {Y" + itos(m.gold) + "{w золота {D" + itos(m.serebro) + "{w серебра.",
             true);
  AddSaturated(p.gold, m.gold);
  AddSaturated(p.serebro, m.serebro);
  CalculateOpitPlayer(slot, false);
  MobDeath(mob);
}

void DropOpponent(Player& p, int index) {
  int types = p.fight_count;
  ListRemove(p.fight_types, types, index);
  ListRemove(p.fight_list, p.fight_count, index);
}

// The prompt of every slot in the game standing in the room, but `except`.
void PromptRoom(int area_number, int room_number, int except) {
  for (int r = 0; r < MAX_PLAYERS; ++r)
    if (r != except && TestInGame(r) && StandsIn(players[r], area_number, room_number))
      CoutPromt(r, true);
}

}  // namespace

bool MobGone(int mob) {
  const MOB* m = FindMob(mob);
  return m == nullptr || m->dead;
}

bool popal_player_mob(int slot, int mob) {
  const int p = players[slot].lovkost_n;
  const int m = MobOrEmpty(mob).lovkost;
  const int r = HitRoll(p, m);
  return static_cast<long long>(p) + m <= 0 ? r == 1 : r <= p;
}

bool popal_mob_player(int slot, int mob) {
  const int p = players[slot].lovkost_n;
  const int m = MobOrEmpty(mob).lovkost;
  const int r = HitRoll(p, m);
  return static_cast<long long>(p) + m <= 0 ? r == 2 : r > p;
}

void CalculateBoy(int slot, bool prompt) {
  Player* p = FindPlayer(slot);
  if (p == nullptr || p->fight_wait != 0) return;
  bool handled = false;
  // The count is read anew at every step: deaths take entries out.
  for (int i = 0; i < p->fight_count;) {
    const int mob = ListGet(p->fight_list, p->fight_count, i);
    if (MobGone(mob)) {
      // Killed outside this round: no blows, no gain, no second corpse.
      DropOpponent(*p, i);
      continue;
    }
    handled = true;
    if (ListGet(p->fight_types, p->fight_count, i) == kOpponentMob) {
      PlayerBlows(slot, mob);
      MobBlows(slot, mob);
    }
    if (p->hp < 1) {
      PlayerKilled(slot, mob);  // his death empties the list
      break;
    }
    if (MobOrEmpty(mob).hp < 1) {
      MobKilled(slot, mob);
      DropOpponent(*p, i);
      continue;
    }
    CoutSostMobEffects(slot, mob);
    ++i;
  }
  if (handled) {
    PromptRoom(p->area, p->room, slot);
    if (prompt) CoutPromt(slot, true);
  }
  if (p->fight_count != 0) {
    p->fight_wait = kFightWait;
    p->fight_done = true;
  }
}

void PlayerDeath(int slot, int except) {
  Player* p = FindPlayer(slot);
  if (p == nullptr) return;
  p->fight_count = 0;
  const int old_area = p->area;
  const int old_room = p->room;
  SendToAllRoomMeEffects(slot, ColoredPlayerToken(slot, kNominative) + " падает и... УМИРАЕТ.",
                         false, true);
  p->hp = 1;
  p->mana = 1;
  p->mv = 1;
  // Slot by slot; a take-off refused by the carry test keeps the object on.
  for (int w = 0; w < NUM_WEAR_SLOTS; ++w) {
    const int worn = SnarSlotValue(p->snaryajenie, w);
    if (worn != 0) SnyatObjWithPlayer(slot, worn, false, false);
  }
  ObjToRoom(CreateTrupPlayer(slot), old_area, old_room);
  if (const RACE* home = FindRace(RaceByName(p->rasa))) {
    p->area = home->area;
    p->room = home->room;
  }
  SendToAllRoomMeEffects(slot, "{W" + p->name_1 + "{w вернулся из небытия.", false, true);
  for (int r = 0; r < MAX_PLAYERS; ++r) {
    if (r == except || !TestInGame(r)) continue;
    if (StandsIn(players[r], old_area, old_room) || StandsIn(players[r], p->area, p->room))
      CoutPromt(r, true);
  }
  p->drink = p->drinkmax;
  p->eat = p->eatmax;
  p->pyanka_n = 0;
}

void MobDeath(int mob) {
  MOB* m = FindMob(mob);
  if (m == nullptr || m->dead) return;
  const int at_area = m->area;
  const int at_room = m->room;
  const int corpse = CreateTrupMob(mob);
  SendToAllRoomEffects(-1, at_room, at_area,
                       ColoredMobToken(mob, kNominative) + " падает и... УМИРАЕТ.", true, true);
  ObjToRoom(corpse, at_area, at_room);
  ROOM* here = FindRoom(at_area, at_room);
  // Its things are the corpse's now, and nowhere else.
  m->dead = true;
  m->inventar.Reset();
  m->snaryajenie.Reset();
  if (here == nullptr) return;
  const int position = ListIndexOf(here->mobs, here->kol_mobs, mob);
  if (position >= 0) DeleteMobWithRoom(position, mob);
}

void AddFlagMob(int mob, const std::string& flag) {
  if (MOB* m = FindMob(mob)) m->flags += flag + ", ";
}

void DeleteFlagMob(int mob, const std::string& flag) {
  MOB* m = FindMob(mob);
  if (m == nullptr) return;
  const std::string word = flag + ", ";
  const std::size_t at = m->flags.find(word);
  if (at == std::string::npos) return;
  std::string rest = m->flags;
  rest.erase(at, word.size());
  m->flags = std::move(rest);
}
