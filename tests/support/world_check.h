// A checker over the world tables for long runs: it is called between loop
// passes and remembers what it saw at the call before, so that it can tell a
// place the rules emptied from an object that was lost or doubled.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "foundation/player.h"

class WorldCheck {
 public:
  // Checks the world as it stands now. `reset_slots`: slots whose "сброс"
  // may have been handled since the call before (its inventory is released).
  // Each failure names the invariant, the uid and the places.
  std::vector<std::string> Check(const std::set<int>& reset_slots = {});

  // Where an object stands: a room list, a slot's inventory or wear slot, a
  // mob's inventory or wear slot, or a container's contents.
  enum Kind { kRoom, kInventory, kWorn, kMobInventory, kMobWorn, kContainer };
  struct Place {
    Kind kind = kRoom;
    int a = 0;                  // area, slot, mob uid or container uid
    int b = 0;                  // room number or wear slot
    int root_slot = -1;         // the slot in whose hands the chain ends; -1 none
    bool in_inventory = false;  // the chain starts in the slot's inventory
  };
  static std::string Describe(const Place& place);

 private:
  struct Snapshot;
  void Walk(Snapshot& now, std::vector<std::string>& failures) const;
  void CheckTotals(const Snapshot& now, std::vector<std::string>& failures);
  void CheckReleased(const Snapshot& now, const std::set<int>& reset_slots,
                     std::vector<std::string>& failures);
  void CheckFurniture(const Snapshot& now, std::vector<std::string>& failures);
  void CheckOpponents(std::vector<std::string>& failures);

  int checks_ = 0;
  std::map<int, Place> last_place_;  // placed objects at the call before
  std::set<int> released_;           // objects the rules let go of
  int seen_obj_uids_ = 1;            // max_uid_objs at the call before
  int seen_mob_uids_ = 1;            // max_uid_mobs at the call before
  // A container's weight and used volume beyond its contents', as first seen.
  std::map<int, std::pair<long long, long long>> container_own_;
  // A piece of furniture's free places plus its sitters, as first seen.
  std::map<int, long long> furniture_places_;
  std::map<int, int> dead_since_;      // mob uid -> the call that first saw it dead
  bool round_seen_[MAX_PLAYERS] = {};  // a round had just acted at the call before
  std::string identity_[MAX_PLAYERS];  // the character in each slot at the call before
};

// Loads every saved character of database/players (in the working directory)
// into a free slot (the last slot when none is free) and writes it again: the player file and the
// object file must come out byte for byte as they are on disk, uids apart (an object loaded back
// gets a new uid; the uids are compared by their order of first appearance). Changes the world
// tables (the objects made in the loading); the slot's record is put back afterwards. Each failure
// names the file and the first differing line.
std::vector<std::string> CheckSavedCharacters();
