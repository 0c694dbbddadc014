/*
 * Checks the player object file. SaveObjPlayer writes a player's carried and worn objects as #OBJ
 * blocks after an "#AREA 0" header. ReadObjBlocks reads that text into area 0, and
 * ReplaceSavedUids rebuilds the slot's objects under new uids, then points the inventory and wear
 * slots at them. The helpers build objects directly in the global objs map, put them into a slot's
 * inventory, and compare two saves once their uids are renumbered. The cases cover the exact byte
 * layout, a full round trip, container cycles and the kMaxSavedNesting depth cut, saved uids with
 * no block, overflowing numbers, leftovers between loads, and a corpse.
 */
#include <gtest/gtest.h>

#include <climits>
#include <fstream>
#include <map>
#include <sstream>

#include "foundation/corpses.h"
#include "foundation/obj.h"
#include "foundation/player.h"
#include "foundation/records.h"
#include "foundation/world.h"
#include "store/area_file.h"
#include "store/obj_file.h"
#include "store/player_file.h"
#include "support/count.h"
#include "support/fresh_test.h"
#include "support/work_dir.h"

namespace {

// Takes the next uid from max_uid_objs. It fills what the cases rely on: both name forms, the
// type, area 3 with number_in_area 40 plus the uid, the ne_vzyat flag with its ", " suffix, and
// one seat.
OBJ& NewObj(const std::string& name, const std::string& type) {
  int uid = max_uid_objs++;
  OBJ& o = objs[uid];
  o.uid = uid;
  o.exists = true;
  o.name_1 = name;
  o.name_4 = name;
  o.type = type;
  o.number_area = 3;
  o.number_in_area = 40 + uid;
  o.flags = "ne_vzyat, ";
  o.kol_mest_n = 1;
  return o;
}

// Appends uid to the slot's inventory and adds the object's ves to the weight and its size to
// vmest. objs[uid] creates an empty record if the uid is unknown.
void Carry(int slot, int uid) {
  Player& p = players[slot];
  p.inventar.objs.Write(p.inventar.kol_objs++) = uid;
  p.inventar.ves += objs[uid].ves;
  p.inventar.vmest += objs[uid].size;
}

// Reads an object file's text into area 0 and re-creates the slot's objects.
void LoadText(int slot, const std::string& text) {
  // Area 0 is reset and emptied first, so blocks from an earlier load in the same case cannot
  // remain.
  AREA& scratch = areas[0];
  scratch.ResetArea();
  scratch.objs.clear();
  scratch.kol_objs = 0;
  std::istringstream in(text);
  ReadObjBlocks(in, "test", 0);
  // Rebuilds the slot's objects from the blocks just read and rewrites its uids to the new ones.
  ReplaceSavedUids(slot);
}

// The text with every uid (headers and container lists) renumbered in order
// of first appearance, so two saves compare apart from uids.
std::string WithoutUids(const std::string& text) {
  std::istringstream in(text);
  std::string line, out;
  std::map<std::string, int> seen;
  bool in_list = false;
  auto renumber = [&](const std::string& uid) {
    // 0 is kept as written because it marks an empty entry in a list.
    if (uid == "0") return std::string("0");
    auto it = seen.find(uid);
    // A uid seen for the first time gets the next number, so U1 is the first new uid; the same uid
    // maps to the same name everywhere in the text.
    if (it == seen.end()) it = seen.emplace(uid, static_cast<int>(seen.size()) + 1).first;
    return "U" + std::to_string(it->second);
  };
  while (std::getline(in, line)) {
    // The header uid is renumbered, and so is each line between "OBJ" and "~". in_list changes
    // after the rewrite, so the OBJ line and its closing ~ pass through unchanged.
    if (line.compare(0, 5, "#OBJ ") == 0)
      line = "#OBJ " + renumber(line.substr(5));
    else if (in_list && line != "~")
      line = renumber(line);
    if (line == "OBJ")
      in_list = true;
    else if (line == "~")
      in_list = false;
    out += line + "\n";
  }
  return out;
}

// Compares CountOf's result for what in text with n and names what on a failure.
void ExpectCount(const std::string& text, const std::string& what, int n) {
  EXPECT_EQ(test_support::CountOf(text, what), static_cast<std::size_t>(n)) << what;
}

using StoreObjFile = test_support::FreshTest;

}  // namespace

// With nothing carried or worn, only the "#AREA 0" header and its break; are written.
TEST_F(StoreObjFile, NothingCarriedIsTwoLines) { EXPECT_EQ(SaveObjPlayer(0), "#AREA 0\nbreak;\n"); }

namespace {

// Distinct values in every field an object block writes.
OBJ& FullObj(const std::string& name, const std::string& type) {
  // Builds on NewObj, so name_4, flags and the area numbers come from there. Each plus field gets
  // its own number from 1 to 24, so a swapped or dropped key shows in the expected text.
  OBJ& o = NewObj(name, type);
  o.name_2 = name + "2";
  o.name_3 = name + "3";
  o.name_5 = name + "5";
  o.name_6 = name + "6";
  o.area = 5;
  o.room = 6;
  o.sost = 7;
  o.sit = true;
  o.level = 8;
  o.effects = "эф";
  o.effects_player = "эфи";
  o.zakl = "зак";
  o.name_room = "лежит";
  o.scripts = "скр";
  o.ves = 9;
  o.size = 10;
  PLUSES& b = o.plus;
  b.hpmax = 1;
  b.manamax = 2;
  b.mvmax = 3;
  b.zashita = 4;
  b.mag_zashita = 5;
  b.mudrost = 6;
  b.mag_ataka = 7;
  b.ataka = 8;
  b.intellect = 9;
  b.sila = 10;
  b.lovkost = 11;
  b.obayanie = 12;
  b.align = 13;
  b.dikcia = 14;
  b.pamyat = 15;
  b.level = 16;
  b.admin = 17;
  b.eatmax = 18;
  b.drinkmax = 19;
  b.golod = 20;
  b.jajda = 21;
  b.hp = 22;
  b.mana = 23;
  b.mv = 24;
  o.money = 11;
  o.material = "дерево";
  o.desk.Write(0) = "Первая.";
  o.desk.Write(1) = "Вторая.";
  o.kol_desk = 2;
  o.what_to_snar = "sheya";
  o.kol_mest = 12;
  o.kol_mest_n = 13;
  o.dop_names = "доп";
  return o;
}

// The block lines of FullObj before its kind's part, and after it.
std::string FullHead(int uid, const std::string& name, const std::string& type) {
  // Mirrors FullObj, including sit written as 1 and name_4 equal to name. flags appears without
  // its ", " suffix, and number_in_area is 40 plus the uid.
  return "#OBJ " + std::to_string(uid) + "\nname_1 " + name + "\nname_2 " + name + "2\nname_3 " +
         name + "3\nname_4 " + name + "\nname_5 " + name + "5\nname_6 " + name +
         "6\n"
         "area 5\nroom 6\nsost 7\nsit 1\nlevel 8\neffects эф\neffects_player эфи\nzakl зак\n"
         "name_room лежит\nflags ne_vzyat\nscripts скр\ntype " +
         type +
         "\nves 9\nsize 10\n"
         "plus\nhpmax 1\nmanamax 2\nmvmax 3\nzashita 4\nmag_zashita 5\nmudrost 6\nmag_ataka 7\n"
         "ataka 8\nintellect 9\nsila 10\nlovkost 11\nobayanie 12\nalign 13\ndikcia 14\npamyat 15\n"
         "level 16\nadmin 17\neatmax 18\ndrinkmax 19\ngolod 20\njajda 21\nhp 22\nmana 23\nmv 24\n~\n"
         "money 11\nmaterial дерево\nnumber_area 3\nnumber_in_area " +
         std::to_string(40 + uid) + "\ndesk\nПервая.\nВторая.\n~\n";
}
// Closes each block with the wear slot, seat counts, extra names and break;.
const char* const kFullTail =
    "what_to_snar sheya\nkol_mest 12\nkol_mest_n 13\ndop_names доп\nbreak;\n";

}  // namespace

// The whole file, byte for byte: block order, every key and each kind's part.
TEST_F(StoreObjFile, WritesEveryBlockLineInOrder) {
  OBJ& gate = FullObj("врата", "portal");  // uid 1, inside the chest
  gate.portal.Write().door = DOOR_OPEN;
  gate.portal.Write().key = 31;
  gate.portal.Write().key_area = 32;
  gate.portal.Write().effects_player = "пэф";
  gate.portal.Write().area = 33;
  gate.portal.Write().room = 34;
  gate.portal.Write().desk_go.Write(0) = "идет";
  gate.portal.Write().kol_desk_go = 1;
  gate.portal.Write().desk_go_to_all.Write(0) = "приходит";
  gate.portal.Write().desk_go_to_all.Write(1) = "тут";
  gate.portal.Write().kol_desk_go_to_all = 2;
  OBJ& chest = FullObj("сундук", "container");  // uid 2, carried
  chest.container.Write().vmest = 41;
  chest.container.Write().vmest_n = 42;
  chest.container.Write().key = 43;
  chest.container.Write().key_area = 44;
  chest.container.Write().flags_door = "фд";
  chest.container.Write().objs.Write(0) = 1;
  chest.container.Write().size_inv = 1;
  chest.rescore = "yes";
  OBJ& bread = FullObj("хлеб", "eat");  // uid 3, carried
  bread.eat_plus = 51;
  OBJ& flask = FullObj("фляга", "sosud");  // uid 4, worn
  SOSUD& v = flask.sosud.Write();
  v.plus.hp = 61;
  v.plus.mana = 62;
  v.plus.mv = 63;
  v.plus.sila = 99;
  v.vmest = 64;
  v.kol_nap = -1;
  v.name_nap = "вода";
  v.uid_nap = 65;
  v.door = DOOR_LOCKED;
  v.key = 66;
  v.key_area = 67;
  v.name_1 = "в1";
  v.name_2 = "в2";
  v.name_3 = "в3";
  v.name_4 = "в4";
  v.name_5 = "в5";
  v.name_6 = "в6";
  v.drink = 68;
  v.pyanka = 69;
  v.effects_player = "вэф";
  FullObj("кольцо", "palci_lev");  // uid 5, worn on the neck: written before the ears
  Carry(0, 2);
  Carry(0, 3);
  players[0].snaryajenie.ushi = 4;
  players[0].snaryajenie.sheya = 5;

  // The carried chest comes first, then the gate it holds, then the bread, then the worn ring on
  // sheya before the flask on ushi. The chest's rescore "yes" is written as "no". A door_NONE
  // container writes no door line, and the portal's empty desk_go_out_all list is skipped. The
  // flask's plus keeps only hp, mana and mv, so sila 99 is absent, and the ring has no part for
  // its kind.
  const std::string expected =
      "#AREA 0\nbreak;\n" + FullHead(2, "сундук", "container") +
      "container\nrescore no\nvmest 41\nvmest_n 42\nkey 43\nkey_area 44\nflags_door фд\n"
      "size_inv 1\nOBJ\n1\n~\n~\n" +
      kFullTail + FullHead(1, "врата", "portal") +
      "portal\ndoor open\nkey 31\nkey_area 32\neffects_player пэф\narea 33\nroom 34\n"
      "desk_go\nидет\n~\ndesk_go_to_all\nприходит\nтут\n~\n~\n" +
      kFullTail + FullHead(3, "хлеб", "eat") + "eat_plus 51\n" + kFullTail +
      FullHead(5, "кольцо", "palci_lev") + kFullTail + FullHead(4, "фляга", "sosud") +
      "sosud\nplus\nhp 61\nmana 62\nmv 63\n~\nvmest 64\nkol_nap -1\nname_nap вода\nuid_nap 65\n"
      "door lock\nkey 66\nkey_area 67\nname_1 в1\nname_2 в2\nname_3 в3\nname_4 в4\nname_5 в5\n"
      "name_6 в6\ndrink 68\npyanka 69\neffects_player вэф\n~\n" +
      kFullTail;
  EXPECT_EQ(SaveObjPlayer(0), expected);
}

TEST_F(StoreObjFile, ContainerVesselHelmetRoundTrip) {
  OBJ& vessel = NewObj("фляга", "sosud");
  vessel.ves = 2;
  vessel.size = 3;
  vessel.sosud.Write().vmest = 500;
  vessel.sosud.Write().kol_nap = 200;
  vessel.sosud.Write().door = DOOR_CLOSED;
  vessel.sosud.Write().key = 12;
  vessel.sosud.Write().plus.hp = 4;
  vessel.sosud.Write().name_1 = "вода";
  vessel.sosud.Write().name_nap = "вода";
  int vessel_uid = vessel.uid;

  OBJ& bag = NewObj("мешок", "container");
  bag.ves = 7;  // its own 5 and the vessel's 2
  bag.container.Write().vmest = 100;
  bag.container.Write().vmest_n = 3;
  bag.container.Write().door = DOOR_LOCKED;
  bag.container.Write().key = 12;
  bag.container.Write().key_area = 3;
  bag.container.Write().objs.Write(0) = vessel_uid;
  bag.container.Write().size_inv = 1;
  bag.desk.Write(0) = "Старый мешок.";
  bag.kol_desk = 1;
  int bag_uid = bag.uid;

  OBJ& helmet = NewObj("шлем", "golova");
  helmet.plus.zashita = 5;
  helmet.plus.admin = 1;
  helmet.ves = 4;
  helmet.what_to_snar = "golova";
  int helmet_uid = helmet.uid;

  OBJ& gate = NewObj("врата", "portal");
  gate.portal.Write().desk_go_out_all.Write(0) = "$__ выходит из врат.";
  gate.portal.Write().kol_desk_go_out_all = 1;
  gate.portal.Write().area = 2;
  gate.portal.Write().room = 9;
  gate.dop_names = "врата ворота";
  int gate_uid = gate.uid;

  OBJ& bread = NewObj("хлеб", "eat");
  bread.eat_plus = 30;
  // The name_room value has a CR LF inside it.
  bread.name_room = "Хлеб лежит\r\nздесь.";
  int bread_uid = bread.uid;

  Carry(0, bag_uid);
  Carry(0, gate_uid);
  Carry(0, bread_uid);
  players[0].snaryajenie.golova = helmet_uid;
  players[0].snaryajenie.ves_snar = 4;
  players[0].name_1 = "Иван";

  std::string first = SaveObjPlayer(0);
  // Blocks: container, its vessel, the portal, the bread, then the helmet.
  std::size_t b = first.find("#OBJ " + std::to_string(bag_uid) + "\n");
  std::size_t v = first.find("#OBJ " + std::to_string(vessel_uid) + "\n");
  std::size_t g = first.find("#OBJ " + std::to_string(gate_uid) + "\n");
  std::size_t h = first.find("#OBJ " + std::to_string(helmet_uid) + "\n");
  ASSERT_NE(h, std::string::npos);
  EXPECT_LT(b, v);
  EXPECT_LT(v, g);
  EXPECT_LT(g, h);
  // The bag's part still writes an empty flags_door key, then door lock, and lists its contents by
  // uid.
  EXPECT_NE(first.find("container\nrescore no\nvmest 100\nvmest_n 3\ndoor lock\nkey 12\n"
                       "key_area 3\nflags_door \nsize_inv 1\nOBJ\n" +
                       std::to_string(vessel_uid) + "\n~\n~\n"),
            std::string::npos);
  // flags is written without the ", " suffix that loading adds back; see bag2.flags below.
  EXPECT_NE(first.find("\nflags ne_vzyat\n"), std::string::npos);
  EXPECT_NE(first.find("\ndoor close\n"), std::string::npos);
  // A portal with no door writes no door line, and its empty desk_go and desk_go_to_all lists are
  // skipped.
  EXPECT_NE(first.find("portal\nkey 0\nkey_area 0\neffects_player \narea 2\nroom 9\n"
                       "desk_go_out_all\n$__ выходит из врат.\n~\n~\nwhat_to_snar \n"),
            std::string::npos);
  // The CR LF is dropped, so the value stays on one line.
  EXPECT_NE(first.find("\nname_room Хлеб лежитздесь.\n"), std::string::npos);
  EXPECT_NE(first.find("\neat_plus 30\n"), std::string::npos);
  // Only the vessel has a sosud part.
  ExpectCount(first, "\nsosud\n", 1);
  // Six break; lines: one for the #AREA header and one each for the bag, vessel, gate, bread and
  // helmet blocks.
  ExpectCount(first, "\nbreak;\n", 6);

  // The player file would carry these uids back.
  Player saved = players[0];
  // Slot 1 gets the same uids and totals that a player file read back would carry.
  players[1] = saved;
  LoadText(1, first);
  const Player& p = players[1];
  ASSERT_EQ(p.inventar.kol_objs, 3);
  int new_bag = p.inventar.objs.at(0);
  // The reloaded objects get fresh uids, so the bag's saved uid must not come back.
  EXPECT_NE(new_bag, bag_uid);
  ASSERT_NE(FindObj(new_bag), nullptr);
  const OBJ& bag2 = *FindObj(new_bag);
  EXPECT_EQ(bag2.ves, 7);  // not raised again by its contents
  EXPECT_EQ(bag2.container->vmest_n, 3);
  EXPECT_EQ(bag2.container->door, DOOR_LOCKED);
  // The area numbers come from the block keys, not from area 0 that the blocks were read into.
  EXPECT_EQ(bag2.number_in_area, 40 + bag_uid);
  EXPECT_EQ(bag2.number_area, 3);
  EXPECT_EQ(bag2.flags, "ne_vzyat, ");
  ASSERT_EQ(bag2.container->size_inv, 1);
  const OBJ* vessel2 = FindObj(bag2.container->objs.at(0));
  ASSERT_NE(vessel2, nullptr);
  EXPECT_NE(bag2.container->objs.at(0), vessel_uid);
  EXPECT_EQ(vessel2->sosud->kol_nap, 200);
  EXPECT_EQ(vessel2->sosud->door, DOOR_CLOSED);
  EXPECT_EQ(vessel2->sosud->plus.hp, 4);
  const OBJ* gate2 = FindObj(p.inventar.objs.at(1));
  ASSERT_NE(gate2, nullptr);
  EXPECT_EQ(gate2->portal->kol_desk_go, 0);
  EXPECT_EQ(gate2->portal->kol_desk_go_out_all, 1);
  EXPECT_EQ(gate2->dop_names, "врата ворота");
  const OBJ* helmet2 = FindObj(p.snaryajenie.golova);
  ASSERT_NE(helmet2, nullptr);
  EXPECT_EQ(helmet2->plus.admin, 1);
  EXPECT_EQ(p.inventar.ves, saved.inventar.ves);  // nothing dropped, totals kept

  std::string second = SaveObjPlayer(1);
  // The two saves differ only in uids: once renumbered, both texts are identical.
  EXPECT_NE(second, first);
  EXPECT_EQ(WithoutUids(second), WithoutUids(first));
}

TEST_F(StoreObjFile, CyclesAndDeepNestingEndWithAZeroEntry) {
  OBJ& a = NewObj("ящик", "container");
  OBJ& b = NewObj("шкатулка", "container");
  int ua = a.uid, ub = b.uid;
  // Box a holds b and itself, and b holds a. Each object is written once, and an entry that would
  // repeat one is saved as 0.
  objs[ua].container.Write().objs.Write(0) = ub;
  objs[ua].container.Write().objs.Write(1) = ua;  // itself
  objs[ua].container.Write().size_inv = 2;
  objs[ub].container.Write().objs.Write(0) = ua;  // back to its container
  objs[ub].container.Write().size_inv = 1;
  Carry(0, ua);
  std::string text = SaveObjPlayer(0);
  // a's list saves b and then 0 for itself.
  EXPECT_NE(text.find("OBJ\n" + std::to_string(ub) + "\n0\n~\n~\n"), std::string::npos);
  // b's list saves only 0 where a would appear.
  EXPECT_NE(text.find("OBJ\n0\n~\n~\n"), std::string::npos);
  ExpectCount(text, "#OBJ ", 2);

  // A chain of 40 nested boxes is cut after 32 levels of contents.
  ResetWorld();
  int outer = 0, prev = 0;
  // Forty boxes, each holding the next; outer is the first one and the only one carried.
  for (int i = 0; i < 40; ++i) {
    int uid = NewObj("коробка", "container").uid;
    if (prev != 0) {
      objs[prev].container.Write().objs.Write(0) = uid;
      objs[prev].container.Write().size_inv = 1;
    } else {
      outer = uid;
    }
    prev = uid;
  }
  Carry(0, outer);
  text = SaveObjPlayer(0);
  // The carried box plus kMaxSavedNesting levels of contents are written; boxes below that are
  // not.
  ExpectCount(text, "#OBJ ", kMaxSavedNesting + 1);
  players[1] = players[0];
  LoadText(1, text);
  // The outer box and 32 levels of contents; the last one holds a 0 entry.
  int boxes = 0;
  const OBJ* last = nullptr;
  // Follows the first entry of each box; the walk ends when a box is empty or its entry finds no
  // object.
  for (const OBJ* o = FindObj(players[1].inventar.objs.at(0)); o;
       o = o->container->size_inv > 0 ? FindObj(o->container->objs.at(0)) : nullptr) {
    ++boxes;
    last = o;
  }
  EXPECT_EQ(boxes, kMaxSavedNesting + 1);
  ASSERT_NE(last, nullptr);
  EXPECT_EQ(last->container->size_inv, 1);
  // The deepest saved box keeps one entry, set to 0 where its contents were cut.
  EXPECT_EQ(last->container->objs.at(0), 0);
}

TEST_F(StoreObjFile, CyclesInAReadFileAreCutAtLoad) {
  std::string box = "type container\ncontainer\nrescore no\nOBJ\n";
  players[0].inventar.objs.Write(0) = 1;
  players[0].inventar.kol_objs = 1;
  // Box 1 holds 2, and box 2 holds 1 and itself. On load, both of box 2's entries become 0 while
  // its count stays 2, and only two objects are created.
  LoadText(0, "#AREA 0\nbreak;\n#OBJ 1\n" + box + "2\n~\n~\nbreak;\n#OBJ 2\n" + box +
                  "1\n2\n~\n~\nbreak;\n");
  const OBJ* a = FindObj(players[0].inventar.objs.at(0));
  ASSERT_NE(a, nullptr);
  ASSERT_EQ(a->container->size_inv, 1);
  const OBJ* b = FindObj(a->container->objs.at(0));
  ASSERT_NE(b, nullptr);
  ASSERT_EQ(b->container->size_inv, 2);
  EXPECT_EQ(b->container->objs.at(0), 0);
  EXPECT_EQ(b->container->objs.at(1), 0);
  EXPECT_EQ(objs.size(), 2u);

  // A file deeper than the nesting allowed loads without running away.
  ResetWorld();
  std::string deep = "#AREA 0\nbreak;\n";
  // 5000 boxes, each holding the next. Loading creates only kMaxSavedNesting + 1 objects.
  for (int i = 1; i <= 5000; ++i)
    deep += "#OBJ " + std::to_string(i) + "\n" + box + std::to_string(i + 1) + "\n~\n~\nbreak;\n";
  players[0].inventar.objs.Write(0) = 1;
  players[0].inventar.kol_objs = 1;
  LoadText(0, deep);
  EXPECT_EQ(objs.size(), static_cast<std::size_t>(kMaxSavedNesting + 1));
}

TEST_F(StoreObjFile, SavedUidsWithoutABlockAreDropped) {
  OBJ& ring = NewObj("кольцо", "palci_lev");
  ring.ves = 1;
  ring.size = 1;
  int ring_uid = ring.uid;
  Carry(0, ring_uid);
  std::string text = SaveObjPlayer(0);

  Player& p = players[1];
  p.name_1 = "Иван";
  p.inventar.objs.Write(0) = 999;  // lost block
  p.inventar.objs.Write(1) = ring_uid;
  p.inventar.objs.Write(2) = ring_uid;  // the same uid twice gives two objects
  p.inventar.kol_objs = 3;
  p.inventar.ves = 50;
  p.inventar.vmest = 50;
  p.snaryajenie.golova = 998;
  p.snaryajenie.ves_snar = 8;
  // uid 999 has no block and is removed from the list, and the ring uid listed twice gives two
  // separate objects. Because an entry was dropped, weight and vmest are counted again from the
  // objects, giving 1 plus 1 each. The unknown worn 998 clears golova, and ves_snar goes to 0.
  LoadText(1, text);
  ASSERT_EQ(p.inventar.kol_objs, 2);
  EXPECT_NE(p.inventar.objs.at(0), p.inventar.objs.at(1));
  EXPECT_NE(FindObj(p.inventar.objs.at(0)), nullptr);
  EXPECT_NE(FindObj(p.inventar.objs.at(1)), nullptr);
  EXPECT_EQ(p.inventar.ves, 2);
  EXPECT_EQ(p.inventar.vmest, 2);
  EXPECT_EQ(p.snaryajenie.golova, 0);
  EXPECT_EQ(p.snaryajenie.ves_snar, 0);
}

TEST_F(StoreObjFile, RecountAfterADroppedUidStopsAtTheLimit) {
  constexpr int kBig = 2000000000;
  OBJ& anvil = NewObj("наковальня", "");
  anvil.ves = anvil.size = kBig;
  const int anvil_uid = anvil.uid;
  OBJ& helmet = NewObj("шлем", "golova");
  helmet.ves = kBig;
  const int helmet_uid = helmet.uid;
  Carry(0, anvil_uid);
  players[0].snaryajenie.golova = helmet_uid;
  const std::string text = SaveObjPlayer(0);

  Player& p = players[1];
  p.inventar.objs.Write(0) = anvil_uid;
  // This entry has no block, so the totals are counted again from the two anvils and the helmet
  // worn twice.
  p.inventar.objs.Write(1) = 999;  // lost block: the sums are counted again
  p.inventar.objs.Write(2) = anvil_uid;
  p.inventar.kol_objs = 3;
  p.snaryajenie.golova = helmet_uid;
  p.snaryajenie.sheya = helmet_uid;
  LoadText(1, text);
  ASSERT_EQ(p.inventar.kol_objs, 2);
  // Two anvils of 2000000000 each would pass INT_MAX, so weight and vmest stop at INT_MAX; the
  // helmet on golova and sheya does the same for ves_snar.
  EXPECT_EQ(p.inventar.ves, INT_MAX);
  EXPECT_EQ(p.inventar.vmest, INT_MAX);
  EXPECT_EQ(p.snaryajenie.ves_snar, INT_MAX);
}

TEST_F(StoreObjFile, HostileObjectFiles) {
  players[0].inventar.objs.Write(0) = 5;
  players[0].inventar.kol_objs = 1;
  // The header has CR LF line ends and numbers beyond the int range, and the desk list is never
  // closed. The object still loads with ves clamped to INT_MAX and size to INT_MIN.
  LoadText(0,
           "#AREA 7\r\nbreak;\r\n#OBJ 5\nname_1 меч\nves 99999999999999999999\n"
           "size -99999999999999999999\ndesk\nкусок");
  ASSERT_EQ(players[0].inventar.kol_objs, 1);
  const OBJ* sword = FindObj(players[0].inventar.objs.at(0));
  ASSERT_NE(sword, nullptr);
  EXPECT_EQ(sword->name_1, "меч");
  EXPECT_EQ(sword->ves, 2147483647);
  EXPECT_EQ(sword->size, -2147483647 - 1);
  EXPECT_EQ(sword->number_area, 0);  // always area 0, whatever the header says
}

TEST_F(StoreObjFile, SecondLoginCarriesNothingOfTheFirst) {
  OBJ& bag = NewObj("мешок", "container");
  bag.desk.Write(0) = "строка";
  bag.kol_desk = 1;
  bag.container.Write().door = DOOR_LOCKED;
  Carry(0, bag.uid);
  // The first save has a desk line and a locked door. After ResetWorld, the second save is a plain
  // bag under the same uid 1.
  std::string first = SaveObjPlayer(0);
  ResetWorld();
  OBJ& plain = NewObj("мешок", "container");
  Carry(0, plain.uid);
  std::string second = SaveObjPlayer(0);

  players[1].inventar.objs.Write(0) = 1;
  players[1].inventar.kol_objs = 1;
  LoadText(1, first);
  players[2].inventar.objs.Write(0) = 1;
  players[2].inventar.kol_objs = 1;
  // Loading the first text into slot 1 must not leak into slot 2. The plain bag reads back with no
  // desk and DOOR_NONE.
  LoadText(2, second);
  const OBJ* o = FindObj(players[2].inventar.objs.at(0));
  ASSERT_NE(o, nullptr);
  EXPECT_EQ(o->kol_desk, 0);
  EXPECT_EQ(o->container->door, DOOR_NONE);
  // A container with no door writes no door line at all.
  EXPECT_EQ(second.find("\ndoor "), std::string::npos);
}

TEST_F(StoreObjFile, MissingObjectFileRecreatesNothing) {
  test_support::WorkDir work;
  // Enters a fresh working directory with no files in it, so ivan has no object file.
  ASSERT_TRUE(work.Enter("velmora_objs", {}));
  players[0].inventar.objs.Write(0) = 4;
  players[0].inventar.kol_objs = 1;
  players[0].snaryajenie.sheya = 6;
  // With no file, the inventory and the worn slot are cleared, not left holding uids that no
  // object backs.
  LoadObjPlayer(0, "ivan");
  EXPECT_EQ(players[0].inventar.kol_objs, 0);
  EXPECT_EQ(players[0].snaryajenie.sheya, 0);
}

TEST_F(StoreObjFile, ACarriedCorpseLoadsBackAsSaved) {
  MOB& wolf = mobs[max_uid_mobs++];
  wolf.name_2 = "Волка";
  wolf.ves = 30;
  // CreateTrupMob builds a corpse from the mob just added and returns its uid for Carry.
  Carry(0, CreateTrupMob(max_uid_mobs - 1));
  const std::string first = SaveObjPlayer(0);
  LoadText(0, first);
  // Reloading into the same slot and saving again must match the first save apart from uids.
  EXPECT_EQ(WithoutUids(SaveObjPlayer(0)), WithoutUids(first));
}
