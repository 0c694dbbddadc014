// The character-creation dialogue (status 2): colour, the six name cases,
// password, race, class, weapon, alignment and sex; then the new character
// is completed, saved and put into the game.
#include "foundation/connection_slot.h"
#include "foundation/lists.h"
#include "foundation/player.h"
#include "foundation/send.h"
#include "foundation/text.h"
#include "foundation/world.h"
#include "output/messages.h"
#include "server/login.h"
#include "server/login_state.h"
#include "store/file_kind.h"
#include "store/password.h"
#include "store/player_file.h"
#include "store/tables.h"

namespace {

// A file key longer than this makes an unwieldy file name; such a name is
// refused at creation.
const size_t kMaxKeyLength = 64;

const char* const kColorQuestion = "Будем использовать ANSI-цвета[да/нет]?";
const char* const kRaceQuestion = "Выберите расу: ";
const char* const kClassQuestion =
    "Выберите, кем вы будете[маг[M]/воин[W]/клерик[C]/вор[T]/храмовник[H]]: ";
const char* const kWeaponQuestion = "Выберите оружие: ";
const char* const kAlignQuestion = "Выберите направление[злой/добрый/нейтральный]";
const char* const kSexQuestion = "Выберите пол[м/ж]: ";

// The questions of the name steps 1..6 when they ask again.
const char* const kNameAgain[7] = {
    "",
    "Введите имя(именительный падеж): ",
    "Введите имя(родительный падеж): ",
    "Введите имя(дательный падеж): ",
    "Введите имя(винительный падеж): ",
    "Введие имя(творительный падеж): ",
    "Введите имя(предложный падеж): ",
};
// ... and when the step before moves on to them.
const char* const kNameFirst[7] = {
    "",
    "Ваше имя(именительный падеж): ",
    "Введите имя(родительный падеж): ",
    "Введите имя(дательный падеж): ",
    "Введите имя(винительный падеж): ",
    "Введите имя(творительный падеж): ",
    "Введите имя(предложный падеж): ",
};

struct ClassWeapons {
  const char* letter;
  const char* list;         // as the player is shown it
  const char* accepted[4];  // answers taken, unused ones null
};
const ClassWeapons kClasses[] = {
    {"M", "кинжал", {"кинжал"}},
    {"W", "меч, булава, копье, лук", {"меч", "булава", "копье", "лук"}},
    {"C", "кинжал", {"кинжал"}},
    {"T", "кинжал", {"кинжал"}},
    {"H", "кинжал", {"кинжал"}},
};

struct AlignAnswer {
  const char* word;
  int align;
};
const AlignAnswer kAligns[] = {
    {"злой", ALIGN_EVIL}, {"добрый", ALIGN_GOOD}, {"нейтральный", ALIGN_NEUTRAL}};

void Say(int slot, const std::string& text) { SendString(slot, text, true); }
void Ask(int slot, const std::string& text) { SendString(slot, text, false); }

const ClassWeapons* ClassOf(const std::string& letter) {
  for (const ClassWeapons& c : kClasses)
    if (letter == c.letter) return &c;
  return nullptr;
}

void SendRaceList(int slot) {
  Say(slot, "");
  Say(slot, kRule);
  for (int i = 0; i < kol_races; i++) {
    SendString(slot, "[" + RaceOrEmpty(i).name + "]", false);
    if ((i + 1) % 4 == 0)
      Say(slot, "\n");
    else
      SendString(slot, "\t", false);
  }
  Say(slot, "");
  Say(slot, "");
  Say(slot, "Наберите 'справка [название_раса]' для");
  Say(slot, "получения подробной справки по расам.");
  Ask(slot, kRaceQuestion);
}

void SendRaceHelp(int slot, const std::string& arg) {
  int r = RaceByName(arg);
  if (r < 0) {
    Say(slot, "Нет такой расы!");
    return;
  }
  const RACE& race = RaceOrEmpty(r);
  Say(slot, "");
  Say(slot, kRule);
  Say(slot, "Раса: " + arg);
  Say(slot, kRule);
  for (int i = 0; i < race.kol_help; i++) Say(slot, ListGet(race.help, race.kol_help, i));
  Say(slot, kRule);
  Say(slot, "");
}

void SendWeapons(int slot, const ClassWeapons& c) {
  Say(slot, c.list);
  Ask(slot, kWeaponQuestion);
}

// Anything standing under the key's path counts, also a file that cannot be
// read or a path that cannot be examined: a new character must never be
// saved over it.
bool PlayerFileExists(const std::string& key) {
  std::string path = PlayerFilePath(key);
  return path.empty() || ExamineFile(path) != FileKind::kMissing;
}

// A name is taken when a player file has its key, or another connection
// holds a character with that key (two spellings can share one key).
bool NameTaken(int slot, const std::string& key) {
  return PlayerFileExists(key) || KeyHeldByOtherSlot(slot, key);
}

void StepColor(int slot, const std::string& line) {
  ClearCharacterKeepConnection(slot);
  Player& p = players[slot];
  if (StartsWith(line, "да") || StartsWith(line, "нет")) {
    p.color = StartsWith(line, "да") ? 1 : 0;
    p.step = CREATE_NAME_1;
    Say(slot, "");
    Ask(slot, kNameFirst[1]);
    return;
  }
  if (!line.empty()) Say(slot, "Некорректный ввод!");
  Ask(slot, kColorQuestion);
}

// Steps 1..6: the name in its six cases.
void StepName(int slot, const std::string& line) {
  Player& p = players[slot];
  int step = p.step;
  std::string name = LittleLetterBigOne(line);
  if (name.empty()) {
    Ask(slot, kNameAgain[step]);
    return;
  }
  if (step == CREATE_NAME_1) {
    std::string key = KeyOfName(name);
    if (key.empty() || key.size() > kMaxKeyLength || IsCreateWord(line)) {
      Say(slot, "Некорректный ввод!");
      Ask(slot, kNameAgain[1]);
      return;
    }
    if (NameTaken(slot, key)) {
      Say(slot, "Такой персонаж уже есть!");
      Ask(slot, kNameAgain[1]);
      return;
    }
  }
  SharedText* fields[7] = {nullptr,   &p.name_1, &p.name_2, &p.name_3,
                           &p.name_4, &p.name_5, &p.name_6};
  *fields[step] = name;
  Say(slot, "Ваше имя теперь: " + name);
  p.step = step + 1;
  Ask(slot, step < CREATE_NAME_6 ? kNameFirst[step + 1] : kPassQuestion);
}

void StepPass(int slot, const std::string& line) {
  if (line.empty()) {
    Ask(slot, kPassQuestion);
    return;
  }
  // The slot never holds the clear password: it is hashed as it arrives.
  std::string hash;
  if (!HashPassword(line, hash)) {
    Ask(slot, kPassQuestion);
    return;
  }
  players[slot].pass = hash;
  players[slot].step = CREATE_RASA;
  SendRaceList(slot);
}

void StepRasa(int slot, const std::string& line) {
  if (line.empty()) {
    Ask(slot, kRaceQuestion);
    return;
  }
  if (StartsWith(line, "справка ")) {
    SendRaceHelp(slot, line.substr(line.find(' ') + 1));
    Ask(slot, kRaceQuestion);
    return;
  }
  int r = RaceByName(line);
  if (r < 0) {
    Say(slot, "Нет такой расы!");
    Ask(slot, kRaceQuestion);
    return;
  }
  // `reg` stays 0 until the end, so no save can write a half-made character.
  players[slot].rasa = line;
  players[slot].step = CREATE_CLAS;
  Ask(slot, kClassQuestion);
}

void StepClas(int slot, const std::string& line) {
  std::string letter = LittleLetterBigOne(line);
  const ClassWeapons* c = ClassOf(letter);
  if (!c) {
    Say(slot, "Нет такого класса!");
    Ask(slot, kClassQuestion);
    return;
  }
  players[slot].clas = letter;
  players[slot].step = CREATE_BOY_UMENIA;
  SendWeapons(slot, *c);
}

void StepWeapon(int slot, const std::string& line) {
  const ClassWeapons* c = ClassOf(players[slot].clas);
  if (!c) c = &kClasses[0];
  for (const char* w : c->accepted) {
    if (w && line == w) {
      players[slot].boy_umenia = line;
      players[slot].step = CREATE_ALIGN;
      Ask(slot, kAlignQuestion);
      return;
    }
  }
  Say(slot, "Нет такого оружия!");
  SendWeapons(slot, *c);
}

void StepAlign(int slot, const std::string& line) {
  for (const AlignAnswer& a : kAligns) {
    if (line == a.word) {
      players[slot].align = a.align;
      players[slot].step = CREATE_SEX;
      Ask(slot, kSexQuestion);
      return;
    }
  }
  if (!line.empty()) Say(slot, "Такого направления нет!");
  Ask(slot, kAlignQuestion);
}

// The new character takes its race, is registered, saved and enters.
void StepDone(int slot) {
  Player& p = players[slot];
  connections[slot].login = LoginState{};
  int race = RaceByName(p.rasa);
  if (race >= 0) LoadRacePlayer(slot, race);
  p.reg = 1;
  p.status = STATUS_PLAYING;
  p.promt = kDefaultPromt;
  p.ResetStats(true);
  SavePlayer(slot);
  Say(slot, "Нажмите <enter> еще раз");
  ShowEntry(slot);
  SendToAllGame(slot, "#{W" + p.name_1 + " {wпоявился в этом мире.");
}

void StepSex(int slot, const std::string& line) {
  if (line != "м" && line != "ж") {
    Ask(slot, kSexQuestion);
    return;
  }
  players[slot].sex = line;
  players[slot].step = CREATE_DONE;
  Say(slot, "Регистрация успешно завершена!");
  Say(slot, "Для продожения нажмите <enter>");
  StepDone(slot);
}

}  // namespace

void HandleInput_status_2(int slot, std::string line) {
  if (!ValidSlot(slot)) return;
  line = LittleLetter(line);
  switch (players[slot].step) {
    case CREATE_COLOR: StepColor(slot, line); break;
    case CREATE_NAME_1:
    case CREATE_NAME_2:
    case CREATE_NAME_3:
    case CREATE_NAME_4:
    case CREATE_NAME_5:
    case CREATE_NAME_6: StepName(slot, line); break;
    case CREATE_PASS: StepPass(slot, line); break;
    case CREATE_RASA: StepRasa(slot, line); break;
    case CREATE_CLAS: StepClas(slot, line); break;
    case CREATE_BOY_UMENIA: StepWeapon(slot, line); break;
    case CREATE_ALIGN: StepAlign(slot, line); break;
    case CREATE_SEX: StepSex(slot, line); break;
    default: break;
  }
}
