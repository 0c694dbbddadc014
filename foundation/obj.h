#pragma once

#include <string>

#include "foundation/lists.h"
#include "foundation/optional_part.h"
#include "foundation/records.h"

// State of a door, lid or portal door; only NONE and OPEN let anything through.
enum DOOR_STATE {
  DOOR_NONE = 0,
  DOOR_OPEN = 1,    // "open"
  DOOR_CLOSED = 2,  // "close"
  DOOR_LOCKED = 3,  // "lock"
};

// True for the door states that let things through (0 and 1).
bool DoorPasses(int door);

// The portal part of an object (used when type is "portal").
struct PORTAL {
  List<SharedText> desk_go;
  int kol_desk_go = 0;
  List<SharedText> desk_go_out_all;
  int kol_desk_go_out_all = 0;
  List<SharedText> desk_go_to_all;
  int kol_desk_go_to_all = 0;
  int area = 0;  // 0: the portal's own number_area
  int room = 0;
  int door = 0;
  int key = 0;
  int key_area = 0;
  SharedText effects_player;
};

// The container part of an object (used when type is "container").
struct CONTAINER {
  int sost = 0;
  int vmest = 0;    // capacity
  int vmest_n = 0;  // volume in use
  List<int> objs;   // numbers in a prototype, uids in an instance
  int size_inv = 0;
  int door = 0;
  int key = 0;
  int key_area = 0;
  SharedText flags_door;
};

// The liquid-vessel part of an object (used when type is "sosud"); the
// names are the liquid's.
struct SOSUD : NAMES {
  int uid_nap = 0;
  int vmest = 0;    // -1: endless
  int kol_nap = 0;  // -1: endless
  int drink = 0;
  int pyanka = 0;
  PLUSES plus;
  SharedText name_nap;
  int door = 0;
  int key = 0;
  int key_area = 0;
  SharedText effects_player;
};

// An object prototype (AREA::objs by load index) or instance (objs by uid).
struct OBJ : NAMES {
  int uid = 0;
  int number_in_area = 0;
  int number_area = 0;
  bool exists = false;
  SharedText scripts;
  SharedText flags;
  SharedText effects;
  SharedText effects_player;
  SharedText zakl;
  List<SharedText> desk;
  int kol_desk = 0;
  int sost = 100;
  int number = 0;
  int area = 0;
  int room = 0;
  int money = 0;
  int eat_plus = 0;
  int level = 0;
  bool sit = false;
  int kol_mest = 1;
  int kol_mest_n = -1;
  SharedText name_room;
  int ves = 0;
  int size = 0;
  SharedText dop_names;
  SharedText type;
  SharedText material;
  PLUSES plus;
  // Stored only in the objects that have them (read as default parts otherwise).
  OptionalPart<PORTAL> portal;
  OptionalPart<CONTAINER> container;
  OptionalPart<SOSUD> sosud;
  SharedText what_to_snar;
  SharedText rescore = "yes";
};
