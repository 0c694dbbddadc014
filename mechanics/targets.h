// Command targets: "[N.]name" and "Все", shared by every command and rule.
// A name is tested against objects, mobs and players; the count N selects
// the N-th match, counted across a command's sources in their order.
#pragma once

#include <initializer_list>
#include <string>

// A number read as atoi reads it (leading white space, an optional sign,
// digits up to the first other byte; no digits give 0), but a value past the
// range of int saturates instead of overflowing.
int ReadNumber(const std::string& text);

// The argument of a prefix command: the text after the first blank of the
// line ("" when the line has none).
std::string CommandArgument(const std::string& line);

// "[N.]name" split: N before the first ".", 1 without one; the name after it
// with its first letter made capital and the rest small.
struct NumberName {
  int number = 1;
  std::string name;
};
NumberName SplitNumberName(const std::string& text);

// "все" in any case, with or without a count.
bool TestNameAll(const NumberName& target);

// Name tests of the three kinds of candidate.
bool TestNameObj(int uid, const std::string& name);       // name_1 prefix or keyword
bool TestNameObjFirst(int uid, const std::string& name);  // name_1 prefix alone
bool TestNameMob(int uid, const std::string& name);       // name_1, keyword or race
bool TestNamePlayer(int slot, const std::string& name);   // name_1 prefix

// One step of the count: true when this match is the one selected (the count
// is 1); otherwise the count falls by one. A count of 0 or less never selects.
bool TakeMatch(int& count);

// What a walk over a list found: nothing, the one object named, or it ran
// over all of them ("Все").
enum class WalkFound { kNothing, kOne, kAll };

// The places a command searches, walked in the order the command gives.
enum TargetSource {
  kSourceNone = -1,      // no walk has found anything
  kSourceInventory = 0,  // the actor's carried objects
  kSourceRoomMobs,       // the mobs of the current room
  kSourceRoomObjs,       // the objects of the current room
  kSourceRoomPlayers,    // the players of the current room, the actor included
  kSourceEquipment,      // the actor's 18 wear slots
};

enum TargetKind {
  kTargetNone = 0,
  kTargetObj,
  kTargetMob,
  kTargetPlayer,
};

// What a walk found: the kind, the uid (or the slot of a player), the source
// and the position in that source's list (the wear slot for equipment).
struct Target {
  TargetKind kind = kTargetNone;
  int id = 0;
  TargetSource source = kSourceNone;
  int index = -1;
};

// Walks the sources for the N-th perceivable candidate whose name matches
// (the current room is the one named by the globals area and room).
Target FindTarget(int slot, const NumberName& target, std::initializer_list<TargetSource> sources);
