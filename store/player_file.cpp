#include "store/player_file.h"

#include <fstream>
#include <vector>

#include "foundation/log.h"
#include "foundation/text.h"
#include "store/atomic_file.h"
#include "store/obj_file.h"
#include "store/parse.h"
#include "store/password.h"

namespace {

// One keyed line of the file: an int, a 64-bit or a text field of Player.
struct PlayerKey {
  const char* key;
  int Player::*number = nullptr;
  long long Player::*money = nullptr;
  std::string Player::*text = nullptr;
};

constexpr PlayerKey I(const char* k, int Player::*f) { return {k, f, nullptr, nullptr}; }
constexpr PlayerKey L(const char* k, long long Player::*f) { return {k, nullptr, f, nullptr}; }
constexpr PlayerKey T(const char* k, std::string Player::*f) { return {k, nullptr, nullptr, f}; }

// The keys before the description block, in the writer's order. "pass " is
// written through the password rule, not taken from here.
const std::vector<PlayerKey>& HeadKeys() {
  static const std::vector<PlayerKey> keys = {
      I("hp ", &Player::hp),
      I("hpmax ", &Player::hpmax),
      I("mana ", &Player::mana),
      I("manamax ", &Player::manamax),
      I("mv ", &Player::mv),
      I("mvmax ", &Player::mvmax),
      I("hpmax_n ", &Player::hpmax_n),
      I("manamax_n ", &Player::manamax_n),
      I("mvmax_n ", &Player::mvmax_n),
      T("name_1 ", &Player::name_1),
      T("name_2 ", &Player::name_2),
      T("name_3 ", &Player::name_3),
      T("name_4 ", &Player::name_4),
      T("name_5 ", &Player::name_5),
      T("name_6 ", &Player::name_6),
      T("pass ", &Player::pass),
      I("zashita ", &Player::zashita),
      I("mag_zashita ", &Player::mag_zashita),
      I("mudrost ", &Player::mudrost),
      I("mag_ataka ", &Player::mag_ataka),
      I("ataka ", &Player::ataka),
      I("intellect ", &Player::intellect),
      I("sila ", &Player::sila),
      I("lovkost ", &Player::lovkost),
      I("obayanie ", &Player::obayanie),
      I("align ", &Player::align),
      T("rasa ", &Player::rasa),
      I("dikcia ", &Player::dikcia),
      I("pamyat ", &Player::pamyat),
      I("zashita_n ", &Player::zashita_n),
      I("mag_zashita_n ", &Player::mag_zashita_n),
      I("mudrost_n ", &Player::mudrost_n),
      I("mag_ataka_n ", &Player::mag_ataka_n),
      I("ataka_n ", &Player::ataka_n),
      I("intellect_n ", &Player::intellect_n),
      I("sila_n ", &Player::sila_n),
      I("lovkost_n ", &Player::lovkost_n),
      I("obayanie_n ", &Player::obayanie_n),
      I("align_n ", &Player::align_n),
      I("dikcia_n ", &Player::dikcia_n),
      I("pamyat_n ", &Player::pamyat_n),
      I("level_n ", &Player::level_n),
      I("heroes ", &Player::heroes),
      T("titul ", &Player::titul),
      T("main_titul ", &Player::main_titul),
      L("gold ", &Player::gold),
      L("serebro ", &Player::serebro),
      I("area ", &Player::area),
      I("room ", &Player::room),
      T("sost ", &Player::sost),
      I("qp ", &Player::qp),
      I("opit ", &Player::opit),
      I("level ", &Player::level),
      I("prakt ", &Player::prakt),
      I("tren ", &Player::tren),
      T("stoikosti ", &Player::stoikosti),
      T("uyazvimosti ", &Player::uyazvimosti),
      T("neuyazvimosti ", &Player::neuyazvimosti),
      T("clas ", &Player::clas),
      T("effects ", &Player::effects),
      T("zakl ", &Player::zakl),
      T("boy_umenia ", &Player::boy_umenia),
      T("mirnie_umenia ", &Player::mirnie_umenia),
      I("PETS ", &Player::PETS),
      T("promt ", &Player::promt),
      T("sex ", &Player::sex),
      I("color ", &Player::color),
      I("reg ", &Player::reg),
      I("admin ", &Player::admin),
      I("go ", &Player::go),
  };
  return keys;
}

// The keys after the worn slots and their weight.
const std::vector<PlayerKey>& TailKeys() {
  static const std::vector<PlayerKey> keys = {
      I("eatmax ", &Player::eatmax),     I("eat ", &Player::eat),
      I("drinkmax ", &Player::drinkmax), I("drink ", &Player::drink),
      I("pyanka ", &Player::pyanka),     I("pyanka_n ", &Player::pyanka_n),
      I("golod ", &Player::golod),       I("jajda ", &Player::jajda),
      I("ves ", &Player::ves),           I("size ", &Player::size),
      I("ves_n ", &Player::ves_n),       I("size_n ", &Player::size_n),
  };
  return keys;
}

void Line(std::string& out, const std::string& key, const std::string& value) {
  out += key;
  out += value;
  out += '\n';
}

void WriteKeys(std::string& out, const Player& p, const std::vector<PlayerKey>& keys,
               const std::string& pass) {
  for (const PlayerKey& k : keys) {
    if (k.number)
      Line(out, k.key, itos(p.*k.number));
    else if (k.money)
      Line(out, k.key, itos(p.*k.money));
    else if (k.text == &Player::pass)
      Line(out, k.key, pass);
    else
      Line(out, k.key, FileTextValue(p.*k.text));
  }
}

// Sets the field of the key the line begins with; false when none does.
bool ReadKey(const std::vector<PlayerKey>& keys, const DataLines& lines, const std::string& line,
             Player& p) {
  for (const PlayerKey& k : keys) {
    if (!StartsWith(line, k.key)) continue;
    std::string_view value = TextAt(line, std::char_traits<char>::length(k.key));
    bool saturated = false;
    if (k.number)
      p.*k.number = ParseInt(value, &saturated);
    else if (k.money)
      p.*k.money = ParseLong(value, &saturated);
    else
      p.*k.text = std::string(value);
    if (saturated) LogDataProblem(lines, std::string("number out of range after ") + k.key);
    return true;
  }
  return false;
}

int ReadNumber(const DataLines& lines, std::string_view value) {
  bool saturated = false;
  int n = ParseInt(value, &saturated);
  if (saturated) LogDataProblem(lines, "number out of range");
  return n;
}

// The next line, without a carriage return left before its line feed by an
// editor; the first such line of a file is logged.
bool NextPlayerLine(DataLines& lines, std::string& line, bool& told_cr) {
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

}  // namespace

bool PlayerFileText(const Player& p, std::string& out) {
  std::string pass;
  if (!PasswordForFile(p.pass, pass)) return false;
  out.clear();
  out += "#PLAYER\n";
  WriteKeys(out, p, HeadKeys(), pass);

  out += "desk\n";
  for (int i = 0; i < p.kol_desk; ++i) {
    out += FileTextValue(p.desk[i]);
    out += '\n';
  }
  out += "~\n";

  out += "inventar\n";
  Line(out, "vmest ", itos(p.inventar.vmest));
  Line(out, "ves ", itos(p.inventar.ves));
  out += "OBJ\n";
  for (int i = 0; i < p.inventar.kol_objs; ++i) {
    out += itos(p.inventar.objs[i]);
    out += '\n';
  }
  out += "~\n~\n";

  for (int slot : FILE_WEAR_ORDER)
    Line(out, std::string(WearSlotName(slot)) + " ", itos(SnarSlotValue(p.snaryajenie, slot)));
  Line(out, "ves_snar ", itos(p.snaryajenie.ves_snar));

  WriteKeys(out, p, TailKeys(), pass);
  Line(out, "where_sit ", itos(p.where_sit));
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
    if (StartsWith(line, "desk")) {
      int n = 0;
      while (NextPlayerLine(lines, line, told_cr) && line != "~") p.desk[n++] = line;
      if (n > 0) p.kol_desk = n;
      continue;
    }
    if (StartsWith(line, "inventar")) {
      while (NextPlayerLine(lines, line, told_cr) && line != "~") {
        if (StartsWith(line, "vmest ")) {
          p.inventar.vmest = ReadNumber(lines, TextAt(line, 6));
        } else if (StartsWith(line, "ves ")) {
          p.inventar.ves = ReadNumber(lines, TextAt(line, 4));
        } else if (StartsWith(line, "OBJ")) {
          int n = 0;
          while (NextPlayerLine(lines, line, told_cr) && line != "~")
            p.inventar.objs[n++] = ReadNumber(lines, line);
          p.inventar.kol_objs = n;
        }
      }
      continue;
    }
    if (ReadKey(HeadKeys(), lines, line, p) || ReadKey(TailKeys(), lines, line, p)) continue;
    if (StartsWith(line, "ves_snar ")) {
      p.snaryajenie.ves_snar = ReadNumber(lines, TextAt(line, 9));
      continue;
    }
    for (int slot : FILE_WEAR_ORDER) {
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
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  ReadPlayerFile(in, path, *p);
  return true;
}

void LoadPlayerObjs(int slot, const std::string& key) { LoadObjPlayer(slot, key); }

bool load_player(int slot, const std::string& key) {
  if (!LoadPlayerFile(slot, key)) return false;
  LoadPlayerObjs(slot, key);
  return true;
}

void SavePlayer(int slot) {
  Player* p = FindPlayer(slot);
  if (p == nullptr || p->reg != 1 || !TestInGame(slot)) return;

  std::string key = HashNamePlayer(p->name_1);
  std::string player_path = PlayerFilePath(key);
  std::string obj_path = ObjFilePath(key);
  if (player_path.empty() || obj_path.empty()) {
    TypeString("Cannot save a character whose name gives no file name\n", true);
    return;
  }
  // The slot keeps the hash from now on, so later saves write the same value.
  std::string pass;
  if (!PasswordForFile(p->pass, pass)) {
    TypeString("Cannot save " + player_path + ": password hashing failed\n", true);
    return;
  }
  p->pass = pass;

  std::string player_text;
  PlayerFileText(*p, player_text);
  // Objects first: a crash between the two renames leaves new objects with
  // the old player file, never a player file naming objects not yet saved.
  WriteFilesAtomic({{obj_path, SaveObjPlayer(slot)}, {player_path, player_text}}, 0600);
}
