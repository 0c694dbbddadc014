#include "store/obj_file.h"

#include <fstream>
#include <map>
#include <vector>

#include "foundation/create.h"
#include "foundation/lists.h"
#include "foundation/log.h"
#include "foundation/obj.h"
#include "foundation/player.h"
#include "foundation/records.h"
#include "foundation/saturate.h"
#include "foundation/shared_text.h"
#include "foundation/text.h"
#include "foundation/uid_lists.h"
#include "foundation/world.h"
#include "mechanics/bonuses.h"
#include "store/area_file.h"
#include "store/file_kind.h"

namespace {

void Line(std::string& out, const char* key, const std::string& value) {
  out += key;
  out += value;
  out += '\n';
}
void Line(std::string& out, const char* key, long long value) { Line(out, key, itos(value)); }

// "name_1 " to "name_6 ": an object's names or a vessel's liquid names.
void NameLines(std::string& out, const NAMES& r) {
  Line(out, "name_1 ", FileTextValue(r.name_1));
  Line(out, "name_2 ", FileTextValue(r.name_2));
  Line(out, "name_3 ", FileTextValue(r.name_3));
  Line(out, "name_4 ", FileTextValue(r.name_4));
  Line(out, "name_5 ", FileTextValue(r.name_5));
  Line(out, "name_6 ", FileTextValue(r.name_6));
}

void TextList(std::string& out, const List<SharedText>& list, int count) {
  for (int i = 0; i < count; ++i) {
    out += FileTextValue(ListGet(list, count, i));
    out += '\n';
  }
}

// "door open" / "door close" / "door lock"; no line for 0 (or a state that
// has no word).
void DoorLine(std::string& out, int door) {
  if (door == DOOR_OPEN)
    out += "door open\n";
  else if (door == DOOR_CLOSED)
    out += "door close\n";
  else if (door == DOOR_LOCKED)
    out += "door lock\n";
}

void PlusBlock(std::string& out, const PLUSES& p) {
  out += "plus\n";
  Line(out, "hpmax ", p.hpmax);
  Line(out, "manamax ", p.manamax);
  Line(out, "mvmax ", p.mvmax);
  Line(out, "zashita ", p.zashita);
  Line(out, "mag_zashita ", p.mag_zashita);
  Line(out, "mudrost ", p.mudrost);
  Line(out, "mag_ataka ", p.mag_ataka);
  Line(out, "ataka ", p.ataka);
  Line(out, "intellect ", p.intellect);
  Line(out, "sila ", p.sila);
  Line(out, "lovkost ", p.lovkost);
  Line(out, "obayanie ", p.obayanie);
  Line(out, "align ", p.align);
  Line(out, "dikcia ", p.dikcia);
  Line(out, "pamyat ", p.pamyat);
  Line(out, "level ", p.level);
  Line(out, "admin ", p.admin);
  Line(out, "eatmax ", p.eatmax);
  Line(out, "drinkmax ", p.drinkmax);
  Line(out, "golod ", p.golod);
  Line(out, "jajda ", p.jajda);
  Line(out, "hp ", p.hp);
  Line(out, "mana ", p.mana);
  Line(out, "mv ", p.mv);
  out += "~\n";
}

void SosudPart(std::string& out, const SOSUD& s) {
  out += "sosud\nplus\n";
  Line(out, "hp ", s.plus.hp);
  Line(out, "mana ", s.plus.mana);
  Line(out, "mv ", s.plus.mv);
  out += "~\n";
  Line(out, "vmest ", s.vmest);
  Line(out, "kol_nap ", s.kol_nap);
  Line(out, "name_nap ", FileTextValue(s.name_nap));
  Line(out, "uid_nap ", s.uid_nap);
  DoorLine(out, s.door);
  Line(out, "key ", s.key);
  Line(out, "key_area ", s.key_area);
  NameLines(out, s);
  Line(out, "drink ", s.drink);
  Line(out, "pyanka ", s.pyanka);
  Line(out, "effects_player ", FileTextValue(s.effects_player));
  out += "~\n";
}

// `contents` are the entries as written: a cut chain already reads 0.
void ContainerPart(std::string& out, const CONTAINER& c, const std::vector<int>& contents) {
  out += "container\n";
  // The saved totals already count the contents.
  out += "rescore no\n";
  Line(out, "vmest ", c.vmest);
  Line(out, "vmest_n ", c.vmest_n);
  DoorLine(out, c.door);
  Line(out, "key ", c.key);
  Line(out, "key_area ", c.key_area);
  Line(out, "flags_door ", FileTextValue(c.flags_door));
  Line(out, "size_inv ", static_cast<long long>(contents.size()));
  out += "OBJ\n";
  for (int uid : contents) Line(out, "", uid);
  out += "~\n~\n";
}

void PortalList(std::string& out, const char* word, const List<SharedText>& list, int count) {
  if (count <= 0) return;
  out += word;
  out += '\n';
  TextList(out, list, count);
  out += "~\n";
}

void PortalPart(std::string& out, const PORTAL& p) {
  out += "portal\n";
  DoorLine(out, p.door);
  Line(out, "key ", p.key);
  Line(out, "key_area ", p.key_area);
  Line(out, "effects_player ", FileTextValue(p.effects_player));
  Line(out, "area ", p.area);
  Line(out, "room ", p.room);
  PortalList(out, "desk_go", p.desk_go, p.kol_desk_go);
  PortalList(out, "desk_go_out_all", p.desk_go_out_all, p.kol_desk_go_out_all);
  PortalList(out, "desk_go_to_all", p.desk_go_to_all, p.kol_desk_go_to_all);
  out += "~\n";
}

void ObjBlock(std::string& out, int uid, const OBJ& o, const std::vector<int>& contents) {
  Line(out, "#OBJ ", uid);
  NameLines(out, o);
  Line(out, "area ", o.area);
  Line(out, "room ", o.room);
  Line(out, "sost ", o.sost);
  Line(out, "sit ", o.sit ? 1 : 0);
  Line(out, "level ", o.level);
  Line(out, "effects ", FileTextValue(o.effects));
  Line(out, "effects_player ", FileTextValue(o.effects_player));
  Line(out, "zakl ", FileTextValue(o.zakl));
  Line(out, "name_room ", FileTextValue(o.name_room));
  // The reader appends the final ", " again.
  std::string flags = o.flags.size() < 2 ? o.flags.str() : o.flags.substr(0, o.flags.size() - 2);
  Line(out, "flags ", FileTextValue(flags));
  Line(out, "scripts ", FileTextValue(o.scripts));
  Line(out, "type ", FileTextValue(o.type));
  Line(out, "ves ", o.ves);
  Line(out, "size ", o.size);
  PlusBlock(out, o.plus);
  Line(out, "money ", o.money);
  Line(out, "material ", FileTextValue(o.material));
  Line(out, "number_area ", o.number_area);
  Line(out, "number_in_area ", o.number_in_area);
  out += "desk\n";
  TextList(out, o.desk, o.kol_desk);
  out += "~\n";
  if (o.type == "eat") Line(out, "eat_plus ", o.eat_plus);
  if (o.type == "sosud") SosudPart(out, o.sosud);
  if (o.type == "container") ContainerPart(out, o.container, contents);
  if (o.type == "portal") PortalPart(out, o.portal);
  Line(out, "what_to_snar ", FileTextValue(o.what_to_snar));
  Line(out, "kol_mest ", o.kol_mest);
  Line(out, "kol_mest_n ", o.kol_mest_n);
  Line(out, "dop_names ", FileTextValue(o.dop_names));
  out += "break;\n";
}

void SaveObjChain(int uid, std::string& out, std::vector<int>& chain);

// The contents of a container as they are to be written: a content that is
// one of the containers around it, or would nest too deep, becomes 0.
std::vector<int> ContentsToWrite(int uid, const OBJ& o, const std::vector<int>& chain) {
  std::vector<int> contents;
  if (o.type != "container") return contents;
  const CONTAINER& c = o.container;
  for (int i = 0; i < c.size_inv; ++i) {
    int content = ListGet(c.objs, c.size_inv, i);
    bool cycle = content == uid;
    for (int outer : chain) cycle = cycle || outer == content;
    if (content != 0 && (cycle || chain.size() + 1 > static_cast<std::size_t>(kMaxSavedNesting))) {
      TypeString("Saving object " + itos(uid) + ": content " + itos(content) +
                     (cycle ? " contains its own container" : " nests too deep") + ", saved as 0\n",
                 true);
      content = 0;
    } else if (content != 0 && FindObj(content) == nullptr) {
      TypeString("Saving object " + itos(uid) + ": content " + itos(content) +
                     " does not exist, saved as 0\n",
                 true);
      content = 0;
    }
    contents.push_back(content);
  }
  return contents;
}

void SaveContainer(int uid, const std::vector<int>& contents, std::string& out,
                   std::vector<int>& chain) {
  chain.push_back(uid);
  for (int content : contents)
    if (content != 0) SaveObjChain(content, out, chain);
  chain.pop_back();
}

void SaveObjChain(int uid, std::string& out, std::vector<int>& chain) {
  const OBJ* o = FindObj(uid);
  if (o == nullptr) {
    // No block: the loader drops the saved uid and says so.
    TypeString("Saving object " + itos(uid) + ": no such object, not saved\n", true);
    return;
  }
  std::vector<int> contents = ContentsToWrite(uid, *o, chain);
  ObjBlock(out, uid, *o, contents);
  SaveContainer(uid, contents, out, chain);
}

// Load side: the prototypes of area 0 are checked before any instance is
// made, so a damaged file can neither loop nor multiply objects without end.
// Contents are looked up as object creation does: the first prototype with
// the number.
constexpr int kMaxObjectsInOneTree = 10000;

struct TreeCheck {
  AREA* scratch = nullptr;
  std::map<int, int> first_index;  // header number -> first prototype index
  std::map<int, int> state;        // index -> 1 being walked, 2 done
  std::map<int, int> height;       // containers in the deepest chain from it
  std::map<int, int> count;        // objects its creation makes
};

// `depth` counts the containers being walked above this one; the walk never
// goes deeper than the nesting allowed, so a long chain cannot exhaust the stack.
void CheckTree(TreeCheck& t, int index, int depth) {
  t.state[index] = 1;
  OBJ& o = t.scratch->objs[index];
  int h = 0, n = 1;
  if (o.type == "container") {
    const CONTAINER& c = o.container;
    for (int i = 0; i < c.size_inv; ++i) {
      int number = ListGet(c.objs, c.size_inv, i);
      auto it = t.first_index.find(number);
      if (number == 0 || it == t.first_index.end()) continue;  // creation stores 0
      int child = it->second;
      const char* why = nullptr;
      if (t.state[child] == 1) {
        why = "contains its own container";
      } else if (t.state[child] == 0 && depth + 1 > kMaxSavedNesting) {
        why = "nests too deep";
      } else {
        if (t.state[child] == 0) CheckTree(t, child, depth + 1);
        if (t.height[child] >= kMaxSavedNesting + 1)
          why = "nests too deep";
        else if (n + t.count[child] > kMaxObjectsInOneTree)
          why = "holds too many objects";
      }
      if (why != nullptr) {
        TypeString("Object file: content " + itos(number) + " of object " + itos(o.number) + " " +
                       why + ", not re-created\n",
                   true);
        o.container.Write().objs.Write(i) = 0;
        continue;
      }
      if (t.height[child] > h) h = t.height[child];
      n += t.count[child];
    }
    ++h;
  }
  t.height[index] = h;
  t.count[index] = n;
  t.state[index] = 2;
}

// Walks from the prototypes that the character's saved uids name: only they
// and their contents become instances.
void CheckScratchTrees(const Player& p) {
  TreeCheck t;
  t.scratch = FindArea(0);
  if (t.scratch == nullptr) return;
  for (int i = 0; i < t.scratch->kol_objs; ++i) {
    auto it = t.scratch->objs.find(i);
    if (it != t.scratch->objs.end()) t.first_index.emplace(it->second.number, i);
  }
  std::vector<int> roots;
  for (int j = 0; j < p.inventar.kol_objs; ++j)
    roots.push_back(ListGet(p.inventar.objs, p.inventar.kol_objs, j));
  for (int s = 0; s < NUM_WEAR_SLOTS; ++s) roots.push_back(SnarSlotValue(p.snaryajenie, s));
  for (int number : roots) {
    auto it = t.first_index.find(number);
    if (number != 0 && it != t.first_index.end() && t.state[it->second] == 0)
      CheckTree(t, it->second, 0);
  }
}

}  // namespace

std::string FileTextValue(const std::string& value) {
  std::string out;
  out.reserve(value.size());
  for (char c : value)
    if (c != '\r' && c != '\n') out += c;
  return out;
}

void SaveObjFileA(int uid, std::string& out) {
  std::vector<int> chain;
  SaveObjChain(uid, out, chain);
}

std::string SaveObjPlayer(int slot) {
  std::string out = "#AREA 0\nbreak;\n";
  const Player* p = FindPlayer(slot);
  if (p == nullptr) return out;
  for (int i = 0; i < p->inventar.kol_objs; ++i)
    SaveObjFileA(ListGet(p->inventar.objs, p->inventar.kol_objs, i), out);
  for (int slot_index : kFileWearOrder) {
    int uid = SnarSlotValue(p->snaryajenie, slot_index);
    if (uid != 0) SaveObjFileA(uid, out);
  }
  return out;
}

namespace {

// Which saved entries the re-creation replaced, and the worn uids as saved.
struct Recreated {
  std::vector<bool> inv_done;
  bool worn_done[NUM_WEAR_SLOTS] = {};
  int saved_worn[NUM_WEAR_SLOTS] = {};
};

// Each prototype, in file order, re-creates the entries that saved its uid;
// an entry once replaced is not compared again.
Recreated RecreateSavedObjects(Player& p) {
  INVENTAR& inv = p.inventar;
  SNARYAJENIE& snar = p.snaryajenie;
  Recreated made;
  made.inv_done.assign(inv.kol_objs > 0 ? inv.kol_objs : 0, false);
  for (int s = 0; s < NUM_WEAR_SLOTS; ++s) made.saved_worn[s] = SnarSlotValue(snar, s);
  const AREA* scratch = FindArea(0);
  int prototypes = scratch ? scratch->kol_objs : 0;
  for (int i = 0; i < prototypes; ++i) {
    auto it = scratch->objs.find(i);
    if (it == scratch->objs.end()) continue;
    int n = it->second.number;
    if (n == 0) continue;
    for (int j = 0; j < inv.kol_objs; ++j) {
      if (made.inv_done[j] || inv.objs[j] != n) continue;
      inv.objs.Write(j) = CreateObj(0, n);
      made.inv_done[j] = true;
    }
    for (int s : kFileWearOrder) {
      if (made.worn_done[s] || made.saved_worn[s] != n) continue;
      *SnarSlot(snar, s) = CreateObj(0, n);
      made.worn_done[s] = true;
    }
  }
  return made;
}

// Saved uids nothing re-created: the rest of the game expects every entry to
// name an existing object. True when any was dropped.
bool DropSavedUidsNotRecreated(int slot, Player& p, const Recreated& made) {
  INVENTAR& inv = p.inventar;
  bool dropped = false;
  for (int j = inv.kol_objs - 1; j >= 0; --j) {
    if (made.inv_done[j] && inv.objs[j] != 0) continue;
    TypeString("Character " + p.name_1 + ": saved object " + itos(inv.objs[j]) +
                   " not re-created from the object file, dropped from the inventory\n",
               true);
    ListRemove(inv.objs, inv.kol_objs, j);
    dropped = true;
  }
  for (int s : kFileWearOrder) {
    int* worn = SnarSlot(p.snaryajenie, s);
    if (made.saved_worn[s] == 0 || (made.worn_done[s] && *worn != 0)) continue;
    // The saved stats hold the worn bonuses; they must not outlive the object.
    std::string what = "dropped from " + std::string(WearSlotName(s));
    if (const OBJ* proto = FindObjTemplate(0, made.saved_worn[s])) {
      MinusParamsPlayerAbstraction(slot, proto->plus);
      what += ", its bonuses taken off";
    } else {
      what += ", its bonuses unknown";
    }
    TypeString("Character " + p.name_1 + ": saved object " + itos(made.saved_worn[s]) +
                   " not re-created from the object file, " + what + "\n",
               true);
    *worn = 0;
    dropped = true;
  }
  return dropped;
}

// The carried and worn weights and the carried volume of what is left.
void RecountCarried(Player& p) {
  RecountInventar(p.inventar);
  long long worn = 0;
  for (int s : kFileWearOrder) worn += ObjOrEmpty(SnarSlotValue(p.snaryajenie, s)).ves;
  p.snaryajenie.ves_snar = SaturateInt(worn);
}

}  // namespace

void ReplaceSavedUids(int slot) {
  Player* p = FindPlayer(slot);
  if (p == nullptr) return;
  CheckScratchTrees(*p);
  const Recreated made = RecreateSavedObjects(*p);
  if (DropSavedUidsNotRecreated(slot, *p, made)) RecountCarried(*p);
}

void LoadObjPlayer(int slot, const std::string& key) {
  // Every block starts from a fresh record: nothing of an earlier file stays.
  AREA& scratch = areas[0];
  scratch.ResetArea();
  scratch.objs.clear();

  std::string path = ObjFilePath(key);
  if (!path.empty() && ExamineFile(path) == FileKind::kRegular) {
    std::ifstream in(path, std::ios::binary);
    if (in) ReadObjBlocks(in, path, 0);
  }
  ReplaceSavedUids(slot);
}
