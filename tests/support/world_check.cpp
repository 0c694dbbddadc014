/*
 * Checks a running game's world for consistency across successive calls, and that saved characters
 * read back unchanged. Each Check walks rooms, in-game players, live mobs and, through them,
 * container contents into a Snapshot. It then runs the totals, released-object, furniture and
 * opponent checks against that snapshot and against state kept from the previous call: last
 * places, uid marks, slot identities and per-uid totals. Failures are collected as readable
 * strings rather than stopping. CheckSavedCharacters loads each player file into a slot, saves it
 * again and compares both texts with uids renumbered.
 */
#include "support/world_check.h"

#include <filesystem>
#include <sstream>

#include "foundation/lists.h"
#include "foundation/text.h"
#include "foundation/world.h"
#include "mechanics/combat.h"
#include "store/obj_file.h"
#include "store/player_file.h"
#include "support/read_file.h"

namespace {

using test_support::ReadFile;

// Who plays in the slot: a leave and a new login always change it.
std::string Identity(int slot) {
  // Socket number and name together, for example "7/Ивар"; an empty string for a slot not in the
  // game.
  if (!TestInGame(slot)) return "";
  return itos(players[slot].socket) + "/" + players[slot].name_1;
}

}  // namespace

struct WorldCheck::Snapshot {
  std::map<int, Place> place;  // the first place each object was found in
  std::set<int> live_mobs;
};

// In a Place, a and b are area and room for a room, slot and wear slot for worn things, and the
// mob or container uid otherwise; names are read from the players as they are now.
std::string WorldCheck::Describe(const Place& p) {
  switch (p.kind) {
    case kRoom: return "room " + itos(p.a) + "/" + itos(p.b);
    case kInventory: return "inventory of slot " + itos(p.a) + " (" + players[p.a].name_1 + ")";
    case kWorn:
      return std::string("wear slot ") + WearSlotName(p.b) + " of slot " + itos(p.a) + " (" +
             players[p.a].name_1 + ")";
    case kMobInventory: return "inventory of mob " + itos(p.a);
    case kMobWorn: return std::string("wear slot ") + WearSlotName(p.b) + " of mob " + itos(p.a);
    case kContainer: return "container " + itos(p.a);
  }
  return "?";
}

void WorldCheck::Walk(Snapshot& now, std::vector<std::string>& failures) const {
  // Placed containers whose contents are still to walk, with their places.
  std::vector<std::pair<int, Place>> containers;
  // Records one object's place. A uid of 0 is an empty entry and is skipped. A uid with no object,
  // or one already placed, is a failure and is not followed further. Containers are queued so that
  // their contents are walked once every top-level place is done.
  auto put = [&](int uid, const Place& where) {
    if (uid == 0) return;
    if (FindObj(uid) == nullptr) {
      failures.push_back("list names no object: uid " + itos(uid) + " in " + Describe(where));
      return;
    }
    auto [at, fresh] = now.place.emplace(uid, where);
    if (!fresh) {
      failures.push_back("object in two places: uid " + itos(uid) + " in " + Describe(at->second) +
                         " and in " + Describe(where));
      return;
    }
    if (ObjOrEmpty(uid).type == "container") containers.emplace_back(uid, where);
  };

  std::map<int, Place> mob_place;
  for (const auto& [number, a] : areas) {
    for (const auto& [room_number, r] : a.rooms) {
      Place where{kRoom, number, room_number};
      for (int i = 0; i < r.kol_objs; ++i) {
        const int uid = ListGet(r.objs, r.kol_objs, i);
        put(uid, where);
        const OBJ* o = FindObj(uid);
        if (o && (o->area != number || o->room != room_number))
          failures.push_back("object in a room names another place: uid " + itos(uid) + " in " +
                             Describe(where) + " names room " + itos(o->area) + "/" +
                             itos(o->room));
      }
      for (int i = 0; i < r.kol_mobs; ++i) {
        const int uid = ListGet(r.mobs, r.kol_mobs, i);
        auto [at, fresh] = mob_place.emplace(uid, where);
        if (!fresh)
          failures.push_back("mob in two places: uid " + itos(uid) + " in " + Describe(at->second) +
                             " and in " + Describe(where));
      }
    }
  }
  for (int slot = 0; slot < MAX_PLAYERS; ++slot) {
    if (!TestInGame(slot)) continue;
    const Player& p = players[slot];
    for (int i = 0; i < p.inventar.kol_objs; ++i)
      put(ListGet(p.inventar.objs, p.inventar.kol_objs, i), {kInventory, slot, 0, slot, true});
    for (int w = 0; w < NUM_WEAR_SLOTS; ++w)
      put(SnarSlotValue(p.snaryajenie, w), {kWorn, slot, w, slot, false});
  }
  for (const auto& [uid, m] : mobs) {
    if (m.dead) continue;
    now.live_mobs.insert(uid);
    for (int i = 0; i < m.inventar.kol_objs; ++i)
      put(ListGet(m.inventar.objs, m.inventar.kol_objs, i), {kMobInventory, uid});
    for (int w = 0; w < NUM_WEAR_SLOTS; ++w)
      put(SnarSlotValue(m.snaryajenie, w), {kMobWorn, uid, w});
  }
  // Contents take the outer place's root slot and in_inventory, so a purse in a bag in an
  // inventory still counts as carried by that slot. A container that holds itself is stopped by
  // put as an object in two places and is never queued twice.
  while (!containers.empty()) {
    const auto [box, outer] = containers.back();
    containers.pop_back();
    const CONTAINER& c = ObjOrEmpty(box).container;
    for (int i = 0; i < c.size_inv; ++i)
      put(ListGet(c.objs, c.size_inv, i),
          {kContainer, box, 0, outer.root_slot, outer.in_inventory});
  }
}

// Worn things do not count here: a player carrying objects of weight 3 and 5 needs inv.ves 8.
void WorldCheck::CheckTotals(const Snapshot& now, std::vector<std::string>& failures) {
  for (int slot = 0; slot < MAX_PLAYERS; ++slot) {
    if (!TestInGame(slot)) continue;
    const INVENTAR& inv = players[slot].inventar;
    long long ves = 0, size = 0;
    for (int i = 0; i < inv.kol_objs; ++i) {
      const OBJ& o = ObjOrEmpty(ListGet(inv.objs, inv.kol_objs, i));
      ves += o.ves;
      size += o.size;
    }
    if (ves != inv.ves || size != inv.vmest)
      failures.push_back("inventory totals: slot " + itos(slot) + " (" + players[slot].name_1 +
                         ") holds weight " + itos(inv.ves) + " size " + itos(inv.vmest) +
                         ", its objects weigh " + itos(ves) + " size " + itos(size));
  }
  for (const auto& [uid, where] : now.place) {
    const OBJ& o = ObjOrEmpty(uid);
    if (o.type != "container") continue;
    long long ves = 0, size = 0;
    for (int i = 0; i < o.container->size_inv; ++i) {
      const OBJ& content = ObjOrEmpty(ListGet(o.container->objs, o.container->size_inv, i));
      ves += content.ves;
      size += content.size;
    }
    // The container's weight and vmest_n, each less its contents' sums, must stay the pair first
    // seen for that uid. For example, ves 12 holding 4 gives 8, so after adding an object of
    // weight 3 ves must read 15.
    const std::pair<long long, long long> own{o.ves - ves, o.container->vmest_n - size};
    auto [first, fresh] = container_own_.emplace(uid, own);
    if (!fresh && first->second != own)
      failures.push_back("container totals: uid " + itos(uid) + " in " + Describe(where) +
                         " weighs " + itos(own.first) + " and uses " + itos(own.second) +
                         " beyond its contents, first seen " + itos(first->second.first) + " and " +
                         itos(first->second.second));
  }
}

void WorldCheck::CheckReleased(const Snapshot& now, const std::set<int>& reset_slots,
                               std::vector<std::string>& failures) {
  // Once released, an object that was gone from every place must not show up anywhere again.
  for (const auto& [uid, where] : now.place)
    if (released_.count(uid))
      failures.push_back("released object stands again: uid " + itos(uid) + " in " +
                         Describe(where));
  auto fail = [&](int uid, const std::string& why) {
    const OBJ& o = ObjOrEmpty(uid);
    failures.push_back("object stands nowhere: uid " + itos(uid) + " (" + o.name_1 + ", type " +
                       o.type + ") " + why);
  };
  // A character who died since the call before left a corpse of his name
  // among the objects made since; the death took his worn things off into
  // his inventory.
  auto died = [&](int slot) {
    // The corpse name is matched exactly, colour codes included, against objects from the uid mark
    // recorded at the last Check onwards.
    const std::string corpse = "Труп {W" + players[slot].name_2 + "{w";
    for (auto it = objs.lower_bound(seen_obj_uids_); it != objs.end(); ++it)
      if (it->second.name_1 == corpse) return true;
    return false;
  };
  // What stood somewhere at the call before and stands nowhere now.
  for (const auto& [uid, was] : last_place_) {
    // Each vanished uid is released whether or not its loss is explained. One whose last place lay
    // under no slot fails at once; one under a slot may be excused by the cases that follow.
    if (now.place.count(uid)) continue;
    released_.insert(uid);
    const int s = was.root_slot;
    if (s < 0) {
      fail(uid, "left " + Describe(was));
    } else if (Identity(s) != identity_[s]) {
      // The character left the game: his objects were saved and let go.
    } else if (reset_slots.count(s) && (was.in_inventory || died(s))) {
      // "сброс" gave the character his race's (empty) inventory; a death
      // just before it had put his worn things there.
    } else if (ObjOrEmpty(uid).type == "eat" && was.in_inventory) {
      // Eaten.
    } else {
      fail(uid, "left " + Describe(was) + ", whose character is still in the game");
    }
  }
  // What was made since and stands nowhere: only a new mob's gear that no
  // slot took.
  std::multiset<int> new_gear;
  // snar lists template numbers, and these are matched against the objects' number. As a multiset,
  // two new mobs each wearing the same sword allow two unplaced sword objects.
  for (auto it = mobs.lower_bound(seen_mob_uids_); it != mobs.end(); ++it)
    for (int i = 0; i < it->second.kol_snar; ++i)
      new_gear.insert(ListGet(it->second.snar, it->second.kol_snar, i));
  for (auto it = objs.lower_bound(seen_obj_uids_); it != objs.end(); ++it) {
    const int uid = it->first;
    if (now.place.count(uid)) continue;
    released_.insert(uid);
    // Each unplaced new object uses up one matching gear entry, so a third unplaced sword fails.
    auto gear = new_gear.find(it->second.number);
    if (gear != new_gear.end())
      new_gear.erase(gear);
    else
      fail(uid, "made since the last check and never placed");
  }
}

void WorldCheck::CheckFurniture(const Snapshot& now, std::vector<std::string>& failures) {
  // Sitter counts by furniture uid, taken from in-game players; a where_sit of 0 means not seated.
  std::map<int, int> sitters;
  for (int slot = 0; slot < MAX_PLAYERS; ++slot)
    if (TestInGame(slot) && players[slot].where_sit != 0) ++sitters[players[slot].where_sit];
  for (const auto& [uid, n] : sitters) {
    const OBJ* o = FindObj(uid);
    if (o == nullptr || o->type != "mebel_sit" || !now.place.count(uid))
      failures.push_back("seat on no furniture in the world: uid " + itos(uid) + " held by " +
                         itos(n) + " characters");
  }
  for (const auto& [uid, where] : now.place) {
    const OBJ& o = ObjOrEmpty(uid);
    if (o.type != "mebel_sit") continue;
    auto found = sitters.find(uid);
    const int n = found == sitters.end() ? 0 : found->second;
    // Free places plus sitters must stay the total first seen: a bench with kol_mest_n 2 and 1
    // sitter has 3, so a sitter who stands up must give one free place back.
    const long long places = static_cast<long long>(o.kol_mest_n) + n;
    auto [first, fresh] = furniture_places_.emplace(uid, places);
    if (!fresh && first->second != places)
      failures.push_back("furniture places: uid " + itos(uid) + " has " + itos(o.kol_mest_n) +
                         " free places with " + itos(n) + " sitters, first seen " +
                         itos(first->second) + " places in all");
    if (n > 0 && !o.sit)
      failures.push_back("furniture places: uid " + itos(uid) + " has " + itos(n) +
                         " sitters and is marked free");
    // A seat marked used with nobody on it fails here only when all its places are free.
    if (n == 0 && o.sit && o.kol_mest_n == o.kol_mest)
      failures.push_back("furniture places: uid " + itos(uid) +
                         " has no sitters and is marked used");
  }
}

void WorldCheck::CheckOpponents(std::vector<std::string>& failures) {
  // dead_since_ keeps the first Check that saw each mob dead; emplace leaves an older entry in
  // place.
  for (const auto& [uid, m] : mobs)
    if (m.dead) dead_since_.emplace(uid, checks_);
  for (int slot = 0; slot < MAX_PLAYERS; ++slot) {
    const Player& p = players[slot];
    // A round that leaves him fighting sets fight_done and the full wait;
    // the same state seen at the call before is that call's round.
    const bool acted = TestInGame(slot) && p.fight_done && p.fight_wait == kFightWait;
    // The same state for the same identity was judged at the previous call and is skipped.
    const bool acted_before = round_seen_[slot] && identity_[slot] == Identity(slot);
    round_seen_[slot] = acted;
    if (!acted || acted_before) continue;
    for (int i = 0; i < p.fight_count; ++i) {
      const int mob = ListGet(p.fight_list, p.fight_count, i);
      // Example: at check 5 a player's list names mob 9. If mob 9 was first seen dead at check 4,
      // that fails; if it was first seen dead at check 5, it passes.
      auto dead = dead_since_.find(mob);
      // A death first seen now may have come after his round.
      if (dead != dead_since_.end() && dead->second < checks_)
        failures.push_back("opponent list names a dead mob: slot " + itos(slot) + " (" + p.name_1 +
                           ") fights mob " + itos(mob) + ", dead since check " +
                           itos(dead->second) + ", after his round at check " + itos(checks_));
    }
  }
}

// Order matters. Walk fills the snapshot the checks read. CheckReleased compares it with the
// previous places and uid marks before they are overwritten. CheckOpponents reads identity_ before
// it is refreshed at the end. reset_slots names the slots given a reset since the last call.
std::vector<std::string> WorldCheck::Check(const std::set<int>& reset_slots) {
  std::vector<std::string> failures;
  ++checks_;
  Snapshot now;
  Walk(now, failures);
  CheckTotals(now, failures);
  CheckReleased(now, reset_slots, failures);
  CheckFurniture(now, failures);
  CheckOpponents(failures);
  last_place_ = std::move(now.place);
  // Objects and mobs with uids from these marks on count as made since this call at the next call.
  seen_obj_uids_ = max_uid_objs;
  seen_mob_uids_ = max_uid_mobs;
  for (int slot = 0; slot < MAX_PLAYERS; ++slot) identity_[slot] = Identity(slot);
  return failures;
}

namespace {

bool IsNumber(const std::string& s) {
  if (s.empty()) return false;
  for (char c : s)
    if (c < '0' || c > '9') return false;
  return true;
}

// The two files with each uid replaced by its order in the object file's
// headers, so that a character loaded back compares with the one saved.
std::pair<std::string, std::string> WithUidsInOrder(const std::string& player,
                                                    const std::string& objects) {
  std::map<std::string, std::string> order;
  std::istringstream scan(objects);
  // Headers are numbered in order of appearance: "#OBJ 512" then "#OBJ 77" become u1 and u2; a uid
  // missing from the headers stays as it is.
  for (std::string line; std::getline(scan, line);)
    if (line.rfind("#OBJ ", 0) == 0) order.emplace(line.substr(5), "u" + itos(order.size() + 1));
  auto rename = [&](const std::string& uid) {
    auto at = order.find(uid);
    return at == order.end() ? uid : at->second;
  };
  auto rewrite = [&](const std::string& text, bool player_file) {
    std::istringstream in(text);
    std::string out;
    bool in_list = false;
    for (std::string line; std::getline(in, line);) {
      // Between an "OBJ" line and "~", each all-digit line is a uid to rename; in the player file,
      // a line that begins with a wear slot name has its value renamed too.
      if (line == "OBJ") {
        in_list = true;
      } else if (line == "~") {
        in_list = false;
      } else if (in_list && IsNumber(line)) {
        line = rename(line);
      } else if (line.rfind("#OBJ ", 0) == 0) {
        line = "#OBJ " + rename(line.substr(5));
      } else if (player_file) {
        const std::size_t blank = line.find(' ');
        if (blank != std::string::npos && WearSlotByName(line.substr(0, blank)) >= 0)
          line = line.substr(0, blank + 1) + rename(line.substr(blank + 1));
      }
      out += line + "\n";
    }
    return out;
  };
  return {rewrite(player, true), rewrite(objects, false)};
}

// Compares line by line from 1, showing a text that ended first as <end>; returns "" when both
// match to the end.
std::string FirstDifference(const std::string& a, const std::string& b) {
  std::istringstream x(a), y(b);
  std::string lx, ly;
  for (int line = 1;; ++line) {
    const bool mx = static_cast<bool>(std::getline(x, lx));
    const bool my = static_cast<bool>(std::getline(y, ly));
    if (!mx && !my) return "";
    if (!mx || !my || lx != ly)
      return "line " + itos(line) + ": \"" + (mx ? lx : "<end>") + "\" saved again as \"" +
             (my ? ly : "<end>") + "\"";
  }
}

}  // namespace

std::vector<std::string> CheckSavedCharacters() {
  namespace fs = std::filesystem;
  std::vector<std::string> failures;
  int slot = -1;
  // Searches from the last slot down for one with no socket whose status is still STATUS_CODEPAGE.
  for (int s = MAX_PLAYERS - 1; s >= 0 && slot < 0; --s)
    if (players[s].socket == 0 && players[s].status == STATUS_CODEPAGE) slot = s;
  // Every slot busy (60 players, in the soak's copy of the process): the last
  // one's record stands aside and is put back after each load.
  const bool borrowed = slot < 0;
  if (borrowed) slot = MAX_PLAYERS - 1;
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(kPlayerFilesDir, error)) {
    const std::string key = entry.path().filename().string();
    const std::string player_text = ReadFile(entry.path());
    const std::string obj_text = ReadFile(ObjFilePath(key));
    // The slot's record is copied before each load and put back afterwards, so a borrowed slot's
    // player, or a free slot's state, returns even when the load fails.
    const Player kept = players[slot];
    if (borrowed) players[slot] = Player();
    if (!load_player(slot, key)) {
      failures.push_back("saved character does not load: " + key);
      players[slot] = kept;
      continue;
    }
    std::string again;
    PlayerFileText(players[slot], again);
    const std::string objs_again = SaveObjPlayer(slot);
    players[slot] = kept;
    // Each side is renumbered by the headers of its own object file, since the uids of the loaded
    // objects may differ from the saved ones.
    const auto before = WithUidsInOrder(player_text, obj_text);
    const auto after = WithUidsInOrder(again, objs_again);
    const std::string p = FirstDifference(before.first, after.first);
    if (!p.empty())
      failures.push_back("saved character loads back otherwise: players/" + key + " " + p);
    const std::string o = FirstDifference(before.second, after.second);
    if (!o.empty())
      failures.push_back("saved character loads back otherwise: objs/" + key + " " + o);
  }
  return failures;
}
