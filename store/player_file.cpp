/*
 * Converts a Player slot to and from its line-based text file and saves it together with the
 * object file. Writing goes through WritePlayerText, which walks the head and tail FieldKey tables
 * around the fixed desk, inventory and worn-slot blocks. The password is taken from a separate
 * argument, not from the slot. Reading scans line by line: "desk" and "inventar" open nested loops
 * that end at "~", and any other line is tried against the key tables, then "ves_snar ", then the
 * worn-slot names. SaveFiles builds both texts and hands them to WriteFilesAtomic together, and
 * loading reads the player file before the objects.
 */
#include "store/player_file.h"

#include <fstream>
#include <vector>

#include "foundation/log.h"
#include "foundation/text.h"
#include "store/atomic_file.h"
#include "store/file_kind.h"
#include "store/obj_file.h"
#include "store/parse.h"
#include "store/password.h"

namespace {

// The keys before the description block, in the writer's order. "pass " is
// written through the password rule, not taken from here.
const FieldKey<Player> kHeadKeys[] = {
    {"hp ", &Player::hp},
    {"hpmax ", &Player::hpmax},
    {"mana ", &Player::mana},
    {"manamax ", &Player::manamax},
    {"mv ", &Player::mv},
    {"mvmax ", &Player::mvmax},
    {"hpmax_n ", &Player::hpmax_n},
    {"manamax_n ", &Player::manamax_n},
    {"mvmax_n ", &Player::mvmax_n},
    {"name_1 ", &Player::name_1},
    {"name_2 ", &Player::name_2},
    {"name_3 ", &Player::name_3},
    {"name_4 ", &Player::name_4},
    {"name_5 ", &Player::name_5},
    {"name_6 ", &Player::name_6},
    {"pass ", &Player::pass},
    {"zashita ", &Player::zashita},
    {"mag_zashita ", &Player::mag_zashita},
    {"mudrost ", &Player::mudrost},
    {"mag_ataka ", &Player::mag_ataka},
    {"ataka ", &Player::ataka},
    {"intellect ", &Player::intellect},
    {"sila ", &Player::sila},
    {"lovkost ", &Player::lovkost},
    {"obayanie ", &Player::obayanie},
    {"align ", &Player::align},
    {"rasa ", &Player::rasa},
    {"dikcia ", &Player::dikcia},
    {"pamyat ", &Player::pamyat},
    {"zashita_n ", &Player::zashita_n},
    {"mag_zashita_n ", &Player::mag_zashita_n},
    {"mudrost_n ", &Player::mudrost_n},
    {"mag_ataka_n ", &Player::mag_ataka_n},
    {"ataka_n ", &Player::ataka_n},
    {"intellect_n ", &Player::intellect_n},
    {"sila_n ", &Player::sila_n},
    {"lovkost_n ", &Player::lovkost_n},
    {"obayanie_n ", &Player::obayanie_n},
    {"align_n ", &Player::align_n},
    {"dikcia_n ", &Player::dikcia_n},
    {"pamyat_n ", &Player::pamyat_n},
    {"level_n ", &Player::level_n},
    {"heroes ", &Player::heroes},
    {"titul ", &Player::titul},
    {"main_titul ", &Player::main_titul},
    {"gold ", &Player::gold},
    {"serebro ", &Player::serebro},
    {"area ", &Player::area},
    {"room ", &Player::room},
    {"sost ", &Player::sost},
    {"qp ", &Player::qp},
    {"opit ", &Player::opit},
    {"level ", &Player::level},
    {"prakt ", &Player::prakt},
    {"tren ", &Player::tren},
    {"stoikosti ", &Player::stoikosti},
    {"uyazvimosti ", &Player::uyazvimosti},
    {"neuyazvimosti ", &Player::neuyazvimosti},
    {"clas ", &Player::clas},
    {"effects ", &Player::effects},
    {"zakl ", &Player::zakl},
    {"boy_umenia ", &Player::boy_umenia},
    {"mirnie_umenia ", &Player::mirnie_umenia},
    {"PETS ", &Player::PETS},
    {"promt ", &Player::promt},
    {"sex ", &Player::sex},
    {"color ", &Player::color},
    {"reg ", &Player::reg},
    {"admin ", &Player::admin},
    {"go ", &Player::go},
};

// The keys after the worn slots and their weight.
const FieldKey<Player> kTailKeys[] = {
    {"eatmax ", &Player::eatmax}, {"eat ", &Player::eat},       {"drinkmax ", &Player::drinkmax},
    {"drink ", &Player::drink},   {"pyanka ", &Player::pyanka}, {"pyanka_n ", &Player::pyanka_n},
    {"golod ", &Player::golod},   {"jajda ", &Player::jajda},   {"ves ", &Player::ves},
    {"size ", &Player::size},     {"ves_n ", &Player::ves_n},   {"size_n ", &Player::size_n},
};

// Keys already carry their trailing space, so Line(out, "hp ", "30") appends "hp 30\n".
void Line(std::string& out, const std::string& key, const std::string& value) {
  out += key;
  out += value;
  out += '\n';
}

// Each FieldKey sets exactly one of its member pointers, and the branch order decides which kind
// is written. Only the text pointer equal to &Player::pass is replaced by `pass`, so the password
// line holds whatever the caller supplied rather than the slot's field.
template <std::size_t N>
void WriteKeys(std::string& out, const Player& p, const FieldKey<Player> (&keys)[N],
               const std::string& pass) {
  for (const FieldKey<Player>& k : keys) {
    const std::string key(k.key);
    if (k.number)
      Line(out, key, itos(p.*k.number));
    else if (k.wide)
      Line(out, key, itos(p.*k.wide));
    else if (k.text == &Player::pass)
      Line(out, key, pass);
    else if (k.shared)
      Line(out, key, FileTextValue(p.*k.shared));
    else
      Line(out, key, FileTextValue(p.*k.text));
  }
}

// Sets the field of the key the line begins with; false when none does.
template <std::size_t N>
bool ReadKey(const FieldKey<Player> (&keys)[N], const DataLines& lines, const std::string& line,
             Player& p) {
  // The trailing space in every key keeps prefixes apart: "hpmax 40" does not match "hp ", because
  // "hp " needs a space after "hp".
  const FieldKey<Player>* k = FindFieldKey(line, keys);
  if (k == nullptr) return false;
  // The value starts right after the key, e.g. "gold 120" with key "gold " gives "120".
  std::string_view value = TextAt(line, k->key.size());
  // An out-of-range number is still stored as the parser returns it; the flag only adds a log line
  // naming the key.
  bool saturated = false;
  if (k->number)
    p.*k->number = ParseInt(value, &saturated);
  else if (k->wide)
    p.*k->wide = ParseLong(value, &saturated);
  else if (k->shared)
    p.*k->shared = value;
  else
    p.*k->text = std::string(value);
  if (saturated) LogDataProblem(lines, "number out of range after " + std::string(k->key));
  return true;
}

// The same range logging for numbers outside the key tables (inventory counts, object numbers,
// worn slots), without a key in the message.
int ReadNumber(const DataLines& lines, std::string_view value) {
  bool saturated = false;
  int n = ParseInt(value, &saturated);
  if (saturated) LogDataProblem(lines, "number out of range");
  return n;
}

// The next line, without a carriage return left before its line feed by an
// editor; the first such line of a file is logged.
bool NextPlayerLine(DataLines& lines, std::string& line, bool& told_cr) {
  // `told_cr` lives for the whole read, so only the first CR-ended line of a file is logged while
  // every such line is trimmed.
  if (!NextLine(lines, line)) return false;
  if (!line.empty() && line.back() == '\r') {
    line.pop_back();
    if (!told_cr) {
      LogDataProblem(lines, "carriage return before the line end ignored (reported once)");
      told_cr = true;
    }
  }
  return true;
}

// The file's text with `pass` as its password line.
void WritePlayerText(const Player& p, const std::string& pass, std::string& out) {
  // The text is rebuilt from empty, so a reused output string keeps nothing from an earlier call.
  out.clear();
  out += "#PLAYER\n";
  WriteKeys(out, p, kHeadKeys, pass);

  // The desk block is kol_desk raw lines ended by "~"; the reader counts the lines back up to set
  // kol_desk.
  out += "desk\n";
  for (int i = 0; i < p.kol_desk; ++i) {
    out += FileTextValue(p.desk[i]);
    out += '\n';
  }
  out += "~\n";

  // The inventory nests two "~"-ended blocks: the OBJ list ends with the first "~" and the
  // inventory with the second, which is how the reader's inner and outer loops consume them.
  out += "inventar\n";
  Line(out, "vmest ", itos(p.inventar.vmest));
  Line(out, "ves ", itos(p.inventar.ves));
  out += "OBJ\n";
  for (int i = 0; i < p.inventar.kol_objs; ++i) {
    out += itos(p.inventar.objs[i]);
    out += '\n';
  }
  out += "~\n~\n";

  // Worn slots are written as "<slot name> <number>" in kFileWearOrder, the order the reader tries
  // them in.
  for (int slot : kFileWearOrder)
    Line(out, std::string(WearSlotName(slot)) + " ", itos(SnarSlotValue(p.snaryajenie, slot)));
  Line(out, "ves_snar ", itos(p.snaryajenie.ves_snar));

  WriteKeys(out, p, kTailKeys, pass);
  // Written for the file's shape only: the reader ignores "where_sit ", so it never comes back on
  // load.
  Line(out, "where_sit ", itos(p.where_sit));
}

// The save of both files; with `hash` a clear password is hashed first.
void SaveFiles(int slot, bool hash) {
  Player* p = FindPlayer(slot);
  // Unregistered characters (reg not 1) and slots not in the game are skipped without any message.
  if (p == nullptr || p->reg != 1 || !TestInGame(slot)) return;

  // Both paths come from the file key of name_1; an empty path means the name yields no usable
  // file name, and nothing is written.
  std::string key = HashNamePlayer(p->name_1);
  std::vector<FileContents> files(2);
  files[0].path = ObjFilePath(key);
  files[1].path = PlayerFilePath(key);
  if (files[0].path.empty() || files[1].path.empty()) {
    TypeString("Cannot save a character whose name gives no file name\n", true);
    return;
  }
  // With `hash` false the slot's password is written as it stands, which may be clear text.
  if (hash) {
    // The slot keeps the hash from now on, so later saves write the same value.
    std::string pass;
    if (!PasswordForFile(p->pass, pass)) {
      TypeString("Cannot save " + files[1].path + ": password hashing failed\n", true);
      return;
    }
    p->pass = pass;
  }
  WritePlayerText(*p, p->pass, files[1].data);
  // Objects first: a crash between the two renames leaves new objects with
  // the old player file, never a player file naming objects not yet saved.
  files[0].data = SaveObjPlayer(slot);
  // Mode 0600 gives the owner alone read and write access to both files.
  WriteFilesAtomic(files, 0600);
}

}  // namespace

// Hashes into a local copy: `p` is left unchanged, unlike SaveFiles, which writes the hash back
// into the slot.
bool PlayerFileText(const Player& p, std::string& out) {
  std::string pass;
  if (!PasswordForFile(p.pass, pass)) return false;
  WritePlayerText(p, pass, out);
  return true;
}

void ReadPlayerFile(std::istream& in, const std::string& file, Player& p) {
  DataLines lines;
  lines.in = &in;
  lines.file = file;
  lines.limit = std::string::npos;  // a long text must not cut off what follows
  bool told_cr = false;
  std::string line;

  while (NextPlayerLine(lines, line, told_cr)) {
    // kol_desk is set only when at least one line was read, so an empty desk block keeps the count
    // the slot already had.
    if (StartsWith(line, "desk")) {
      int n = 0;
      while (NextPlayerLine(lines, line, told_cr) && line != "~") p.desk.Write(n++) = line;
      if (n > 0) p.kol_desk = n;
      continue;
    }
    // Inside the inventory, "ves " means the inventory's weight; at top level the same key goes to
    // Player::ves through the tail table.
    if (StartsWith(line, "inventar")) {
      while (NextPlayerLine(lines, line, told_cr) && line != "~") {
        if (StartsWith(line, "vmest ")) {
          p.inventar.vmest = ReadNumber(lines, TextAt(line, 6));
        } else if (StartsWith(line, "ves ")) {
          p.inventar.ves = ReadNumber(lines, TextAt(line, 4));
        } else if (StartsWith(line, "OBJ")) {
          int n = 0;
          while (NextPlayerLine(lines, line, told_cr) && line != "~")
            p.inventar.objs.Write(n++) = ReadNumber(lines, line);
          // Unlike the desk block, the object count is always set, so an empty OBJ list gives zero
          // objects.
          p.inventar.kol_objs = n;
        }
      }
      continue;
    }
    // The head table is tried first, then the tail; "ves_snar 5" matches neither table, because
    // "ves " needs a space after "ves".
    if (ReadKey(kHeadKeys, lines, line, p) || ReadKey(kTailKeys, lines, line, p)) continue;
    if (StartsWith(line, "ves_snar ")) {
      p.snaryajenie.ves_snar = ReadNumber(lines, TextAt(line, 9));
      continue;
    }
    // Only the first matching slot name is applied, for lines that no key table claimed.
    for (int slot : kFileWearOrder) {
      std::string key = std::string(WearSlotName(slot)) + " ";
      if (StartsWith(line, key)) {
        *SnarSlot(p.snaryajenie, slot) = ReadNumber(lines, TextAt(line, key.size()));
        break;
      }
    }
    // "#PLAYER", "where_sit " (nobody sits on anything after a load) and
    // unknown lines set nothing.
  }
}

bool LoadPlayerFile(int slot, const std::string& key) {
  Player* p = FindPlayer(slot);
  std::string path = PlayerFilePath(key);
  if (p == nullptr || path.empty()) return false;
  // Anything that ExamineFile does not report as kRegular is refused before the slot is touched;
  // an opened but empty file still returns true and leaves the fields as they were.
  if (ExamineFile(path) != FileKind::kRegular) return false;
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  ReadPlayerFile(in, path, *p);
  return true;
}

void LoadPlayerObjs(int slot, const std::string& key) { LoadObjPlayer(slot, key); }

// Objects are loaded only after the player file was read.
bool load_player(int slot, const std::string& key) {
  if (!LoadPlayerFile(slot, key)) return false;
  LoadPlayerObjs(slot, key);
  return true;
}

void SavePlayer(int slot) { SaveFiles(slot, true); }

void SavePlayerUnhashed(int slot) { SaveFiles(slot, false); }
