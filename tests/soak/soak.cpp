// The soak: up to 60 scripted players at once join, play random mixes of
// every command of the sample world and leave again, against the real loop on
// a loopback port, with a game hour every two ticks of a driven clock. The
// world tables are checked after every pass; the saved characters are loaded
// back and saved again at intervals (in a forked copy) and at the end.
//
//   soak [--seconds N] [--rounds N] [--seed N] [--players N] [--keep] [--trace]
//
// A round is one reading pass and one tick. A run is replayed by giving the
// seed and the rounds it printed.
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "foundation/clock.h"
#include "foundation/codepage.h"
#include "foundation/player.h"
#include "foundation/random.h"
#include "foundation/text.h"
#include "foundation/world.h"
#include "server/loop.h"
#include "support/login_steps.h"
#include "support/loopback.h"
#include "support/read_file.h"
#include "support/server.h"
#include "support/work_dir.h"
#include "support/world_check.h"

namespace fs = std::filesystem;

namespace {

constexpr int kSecInHour = 2;
constexpr int kForkCheckRounds = 100;  // saved characters checked this often
constexpr int kStuckRounds = 300;      // a dialogue waiting this long is stuck

std::mt19937 rng;

int Pick(int n) { return n <= 0 ? 0 : static_cast<int>(rng() % static_cast<unsigned>(n)); }
bool Chance(int percent) { return Pick(100) < percent; }
template <class T>
const T& PickOf(const std::vector<T>& v) {
  return v[Pick(static_cast<int>(v.size()))];
}

// KOI8-R text as it goes on the wire in a menu code page, 0xFF doubled.
std::string OnWire(int codepage, const std::string& koi) {
  return e2e::OnWire(std::to_string(codepage), koi);
}

struct Character {
  std::string name;
  std::string password;
  bool playing = false;
  bool immortal = false;
};
std::vector<Character> characters;

struct Step {
  std::string expect;  // KOI8-R, before the answer is sent
  std::string answer;
};

enum ClientState { kIdle, kDialogue, kPlaying };

struct Client {
  ClientState state = kIdle;
  int fd = -1;
  int codepage = 1;
  int character = -1;
  std::vector<Step> steps;
  std::size_t step = 0;
  std::string got;  // received and not yet matched
  int waited = 0;
  int idle = 0;   // rounds before reconnecting
  int slot = -1;  // the server's slot, once accepted
  int reset_rounds = 0;
  int budget = 0;  // commands left in this session
  long long commands = 0;
};
std::vector<Client> clients;
std::FILE* trace = nullptr;  // --trace: what the first client reads and types

int port = 0;
long long mono_millis = 0;
long long total_commands = 0;
long long total_logins = 0;
long long total_failures = 0;
std::set<std::string> failure_kinds;
// How often the states the checker judges were met, summed over the ticks.
long long seen_sitting = 0, seen_fighting = 0, seen_carrying_boxes = 0, seen_immortals = 0;

void CountStates() {
  for (int s = 0; s < MAX_PLAYERS; ++s) {
    if (!TestInGame(s)) continue;
    const Player& p = players[s];
    seen_sitting += p.where_sit != 0;
    seen_fighting += p.fight_count > 0;
    seen_immortals += TestImmortal(p);
    for (int i = 0; i < p.inventar.kol_objs; ++i)
      seen_carrying_boxes +=
          ObjOrEmpty(ListGet(p.inventar.objs, p.inventar.kol_objs, i)).type == "container";
  }
}

void Fail(const std::string& text) {
  ++total_failures;
  failure_kinds.insert(text.substr(0, text.find(':')));
  if (total_failures <= 50) std::fprintf(stderr, "SOAK FAILURE: %s\n", text.c_str());
}

long long RealSeconds() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return t.tv_sec;
}

int ReadyNow(fd_set* readable, fd_set* writable, long long) {
  timeval zero{};
  return select(highsock + 1, readable, writable, nullptr, &zero);
}

int LocalPort(int fd) {
  sockaddr_in a{};
  socklen_t len = sizeof a;
  getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
  return ntohs(a.sin_port);
}

int ServerSlotOf(const Client& c) {
  const int local = LocalPort(c.fd);
  for (int s = 0; s < MAX_PLAYERS; ++s) {
    if (players[s].socket == 0) continue;
    sockaddr_in a{};
    socklen_t len = sizeof a;
    if (getpeername(players[s].socket, reinterpret_cast<sockaddr*>(&a), &len) == 0 &&
        ntohs(a.sin_port) == local)
      return s;
  }
  return -1;
}

// The server has read and handled everything the client sent.
bool ServerIdle(const Client& c) {
  if (c.slot < 0 || players[c.slot].socket == 0) return false;
  int waiting = 0;
  ioctl(players[c.slot].socket, FIONREAD, &waiting);
  return waiting == 0 && players[c.slot].input.find("\r\n") == std::string::npos;
}

void SendLine(Client& c, const std::string& koi) {
  const std::string bytes = OnWire(c.codepage, koi) + "\r\n";
  if (trace && &c == &clients[0]) std::fprintf(trace, "\n>>> %s\n", koi.c_str());
  if (send(c.fd, bytes.data(), bytes.size(), MSG_NOSIGNAL) < 0) return;
}

// ---- What a player sees: words for the arguments ---------------------------

std::string FirstWord(const std::string& text) {
  std::string t = LittleLetter(DoParam(text));
  const std::size_t start = t.find_first_not_of(' ');
  if (start == std::string::npos) return "";
  const std::size_t end = t.find(' ', start);
  return t.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

std::string ObjWord(int uid) {
  const OBJ& o = ObjOrEmpty(uid);
  if (!o.dop_names.empty() && Chance(40)) return FirstWord(o.dop_names);
  return FirstWord(o.name_1);
}

struct View {
  std::vector<std::string> room_objs, carried, worn, mobs, people, doors, goods, inside;
  std::vector<int> room_numbers;
};

void AddContents(int uid, std::vector<std::string>& into) {
  const OBJ& o = ObjOrEmpty(uid);
  if (o.type != "container") return;
  for (int i = 0; i < o.container->size_inv; ++i) {
    const int content = ListGet(o.container->objs, o.container->size_inv, i);
    if (content != 0) into.push_back(ObjWord(content));
  }
}

View See(int slot) {
  View v;
  const Player& p = players[slot];
  const ROOM& r = RoomOrEmpty(p.area, p.room);
  for (int i = 0; i < r.kol_objs; ++i) {
    const int uid = ListGet(r.objs, r.kol_objs, i);
    v.room_objs.push_back(ObjWord(uid));
    AddContents(uid, v.inside);
  }
  for (int i = 0; i < p.inventar.kol_objs; ++i) {
    const int uid = ListGet(p.inventar.objs, p.inventar.kol_objs, i);
    v.carried.push_back(ObjWord(uid));
    AddContents(uid, v.inside);
  }
  for (int w = 0; w < NUM_WEAR_SLOTS; ++w)
    if (int uid = SnarSlotValue(p.snaryajenie, w)) v.worn.push_back(ObjWord(uid));
  for (int i = 0; i < r.kol_mobs; ++i) {
    const MOB& m = MobOrEmpty(ListGet(r.mobs, r.kol_mobs, i));
    v.mobs.push_back(FirstWord(m.name_1));
    for (int g = 0; g < m.torg_list->kol; ++g)
      if (const OBJ* t = FindObjTemplateInArea(
              m.number_area, ListGet(m.torg_list->number_obj, m.torg_list->kol, g)))
        v.goods.push_back(FirstWord(t->name_1));
  }
  for (int s = 0; s < MAX_PLAYERS; ++s)
    if (s != slot && TestInGame(s) && players[s].area == p.area && players[s].room == p.room)
      v.people.push_back(LittleLetter(players[s].name_1));
  for (int d = 0; d < NUM_DIRECTIONS; ++d)
    if (!r.exits.name_1[d].empty()) v.doors.push_back(FirstWord(r.exits.name_1[d]));
  for (const auto& [number, rm] : AreaOrEmpty(p.area).rooms) v.room_numbers.push_back(number);
  return v;
}

// Some word of the lists, now and then with an ordinal or the word for all.
std::string Any(std::initializer_list<const std::vector<std::string>*> lists) {
  std::vector<std::string> all;
  for (auto* l : lists) all.insert(all.end(), l->begin(), l->end());
  if (all.empty() || Chance(8)) return Chance(50) ? "все" : "нечто";
  std::string word = PickOf(all);
  if (Chance(10)) word = std::to_string(1 + Pick(3)) + "." + word;
  return word;
}

std::string TemplateWord() {
  std::vector<std::string> words;
  for (const auto& [number, a] : areas) {
    if (number == 0) continue;
    for (int i = 0; i < a.kol_objs; ++i) words.push_back(FirstWord(a.objs.at(i).name_1));
    for (int i = 0; i < a.kol_mobs; ++i) words.push_back(FirstWord(a.mobs.at(i).name_1));
  }
  return words.empty() ? "меч" : PickOf(words);
}

std::string Garbage() {
  std::string s;
  const int n = 1 + Pick(Chance(5) ? 700 : 30);
  for (int i = 0; i < n; ++i) {
    const int k = Pick(10);
    s += k == 0  ? '\b'
         : k < 4 ? static_cast<char>('a' + Pick(26))
                 : static_cast<char>(0xC0 + Pick(63));
  }
  return s;
}

// A random line from the whole command table, its arguments from the view.
std::string RandomCommand(int slot, bool immortal) {
  const View v = See(slot);
  const auto& o = v.room_objs;
  const auto& c = v.carried;
  const auto& w = v.worn;
  const auto& m = v.mobs;
  const auto& pl = v.people;
  const auto& in = v.inside;
  // An immortal types his own commands half the time.
  switch (immortal && Chance(50) ? 56 + Pick(14) : Pick(56)) {
    case 0: return "сказ привет всем";
    case 1: return "крич кто здесь?";
    case 2: return "мол боги, помогите";
    case 3: return "ооц проверка связи";
    case 4: return "см";
    case 5: return "см " + Any({&o, &c, &m, &pl, &w});
    case 6: return "иссл " + Any({&o, &c, &w});
    case 7:
    case 8: return "с";
    case 9:
    case 10: return "з";
    case 11:
    case 12: return "ю";
    case 13:
    case 14: return "в";
    case 15: return "х";
    case 16: return "н";
    case 17: return "где";
    case 18: return "инв";
    case 19: return "снар";
    case 20: return "огл";
    case 21: return "откр " + Any({&v.doors, &o, &c});
    case 22: return "закр " + Any({&v.doors, &o, &c});
    case 23: return "зап " + Any({&v.doors, &o, &c});
    case 24: return "отп " + Any({&v.doors, &o, &c});
    case 25:
    case 26: return "взять " + Any({&o});
    case 27: return "взять " + Any({&in}) + " " + Any({&o, &c});
    case 28: return "пол " + Any({&c}) + " " + Any({&o, &c});
    case 29:
    case 30: return "вык " + Any({&c});
    case 31: return "есть " + Any({&c});
    case 32: return "спис";
    case 33: return "купить " + Any({&v.goods});
    case 34: return "пить " + Any({&c, &o});
    case 35: return "вылить " + Any({&c});
    case 36: return "наполнить " + Any({&c}) + " " + Any({&o, &c});
    case 37: return "войти " + Any({&o});
    case 38: return "од " + Any({&c});
    case 39: return "сн " + Any({&w});
    case 40: return "счет";
    case 41: return Chance(50) ? "спать" : "спать " + Any({&o});
    case 42: return Chance(50) ? "сесть" : "сесть " + Any({&o});
    case 43:
    case 44: return "встать";
    case 45: return "кто";
    case 46: return Chance(50) ? "промт" : "промт %h/%Hhp %m/%Mmn %v/%Vmv>";
    case 47: return "время";
    case 48:
    case 49:
    case 50: return "убить " + Any({&m});
    case 51: return "сбежать";
    case 52: return "!";
    case 53: return Garbage();
    case 54: return "вз все";
    case 55: return Chance(50) ? "иссл" : "пол все " + Any({&c, &o});
    // Immortals.
    case 56: return "откл " + Any({&pl}) + " слышу";
    case 57: return "ария " + std::to_string(1 + Pick(ar + 1));
    case 58:
      return "локация " + (v.room_numbers.empty() ? "1" : std::to_string(PickOf(v.room_numbers)));
    case 59: return "ария";
    case 60: return "инфо";
    case 61:
    case 62: return "создать " + TemplateWord();
    case 63: return "repop";
    case 64: return "сброс";
    case 65: return "ур " + std::to_string(Pick(12));
    case 66: return "уничтожить " + Any({&m, &pl});
    case 67: return Chance(50) ? "reboot no" : "reboot 1000000";
    case 68: return "уничтожить " + Any({&m});
    default: return "промт";
  }
}

// ---- Joining and leaving ------------------------------------------------------

std::string NewName(int n) {
  // Letters of one Latin letter each, no two the same: no two names share a file.
  static const char* const kLetters = "абвгдежзийклмнопрстуфхц";
  std::string letters = kLetters;  // KOI8-R: one byte a letter
  std::string name = "Сок";
  do {
    name += letters[n % letters.size()];
    n /= static_cast<int>(letters.size());
  } while (n > 0);
  return name;
}

void Connect(Client& c) {
  c.fd = test_support::DialLoopback(port);
  if (c.fd < 0) {
    Fail("connect: " + std::string(std::strerror(errno)));
    return;
  }
  fcntl(c.fd, F_SETFL, O_NONBLOCK);
  c.codepage = 1 + Pick(3);
  c.got.clear();
  c.step = 0;
  c.waited = 0;
  c.slot = -1;
  c.steps.clear();
  c.steps.push_back({"Choose the codeing, please: ", std::to_string(c.codepage)});
  const std::string ask = "Введите имя или \"создать\" для создания персонажа: ";
  // An offline character logs in again, or a new one is made.
  std::vector<int> offline;
  for (int i = 0; i < static_cast<int>(characters.size()); ++i)
    if (!characters[i].playing) offline.push_back(i);
  if (!offline.empty() && Chance(75)) {
    c.character = PickOf(offline);
    Character& ch = characters[c.character];
    // Now and then an offline character is made immortal, as the README says.
    if (!ch.immortal && Chance(40)) {
      const std::string file = PlayerFilePath(HashNamePlayer(ch.name));
      std::string s = test_support::ReadFile(file);
      const std::size_t at = s.find("\nadmin ");
      if (at != std::string::npos) {
        s.replace(at, s.find('\n', at + 1) - at, "\nadmin 1");
        std::ofstream(file, std::ios::binary) << s;
        ch.immortal = true;
      }
    }
    c.budget = 20 + Pick(150);
    c.steps.push_back({ask, Chance(50) ? ch.name : LittleLetter(ch.name)});
    c.steps.push_back({"Введите пароль: ", ch.password});
  } else {
    Character ch;
    ch.name = NewName(static_cast<int>(characters.size()));
    ch.password = "пароль" + std::to_string(characters.size());
    characters.push_back(ch);
    c.character = static_cast<int>(characters.size()) - 1;
    std::vector<std::string> race_names;
    for (int i = 0; i < kol_races; ++i) race_names.push_back(LittleLetter(races[i].name));
    static const char* const kClasses[] = {"M", "W", "C", "T", "H"};
    const std::string clas = kClasses[Pick(5)];
    static const char* const kWeapons[] = {"меч", "булава", "копье", "лук"};
    static const char* const kAligns[] = {"злой", "добрый", "нейтральный"};
    // A new character's first session is short, so that he soon comes back
    // (perhaps as an immortal).
    c.budget = 3 + Pick(10);
    c.steps.push_back({ask, "создать"});
    c.steps.push_back({"Для продолжения нажмите <enter>...\r\n", ""});
    c.steps.push_back({"Будем использовать ANSI-цвета[да/нет]?", Chance(50) ? "да" : "нет"});
    c.steps.push_back({"Ваше имя(именительный падеж): ", ch.name});
    for (const char* kase :
         {"родительный", "дательный", "винительный", "творительный", "предложный"})
      c.steps.push_back({std::string("Введите имя(") + kase + " падеж): ", ch.name});
    c.steps.push_back({"Введите пароль: ", ch.password});
    c.steps.push_back({"Выберите расу: ", PickOf(race_names)});
    c.steps.push_back({"[H]]: ", clas});
    c.steps.push_back({"Выберите оружие: ", clas == "W" ? kWeapons[Pick(4)] : "кинжал"});
    c.steps.push_back({"Выберите направление[злой/добрый/нейтральный]", kAligns[Pick(3)]});
    c.steps.push_back({"Выберите пол[м/ж]: ", Chance(50) ? "м" : "ж"});
  }
  characters[c.character].playing = true;
  c.state = kDialogue;
  ++total_logins;
}

void Disconnect(Client& c) {
  if (c.fd >= 0) {
    // What is still unread would turn the close into a reset.
    char buf[65536];
    while (recv(c.fd, buf, sizeof buf, 0) > 0) {
    }
    close(c.fd);
  }
  c.fd = -1;
  if (c.character >= 0) characters[c.character].playing = false;
  c.character = -1;
  c.state = kIdle;
  c.idle = 1 + Pick(20);
  c.slot = -1;
}

// Reads what arrived; false when the server closed the connection.
bool Receive(Client& c) {
  char buf[65536];
  for (;;) {
    const ssize_t n = recv(c.fd, buf, sizeof buf, 0);
    if (n > 0) {
      if (trace && &c == &clients[0])
        std::fputs(InputToKoi(c.codepage, {buf, buf + n}).c_str(), trace);
      if (c.state != kPlaying) c.got.append(buf, n);
      continue;
    }
    if (n == 0) return false;
    return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR;
  }
}

void Drive(Client& c, int target_players) {
  if (c.state == kIdle) {
    int connected = 0;
    for (const Client& other : clients) connected += other.state != kIdle;
    if (c.idle > 0) --c.idle;
    if (c.idle == 0 && connected < target_players) Connect(c);
    return;
  }
  if (c.slot < 0) c.slot = ServerSlotOf(c);
  if (!Receive(c)) {
    Disconnect(c);
    return;
  }
  if (c.reset_rounds > 0) --c.reset_rounds;
  if (c.state == kDialogue) {
    const Step& s = c.steps[c.step];
    const std::string want = OnWire(c.codepage, s.expect);
    const std::size_t at = c.got.find(want);
    if (at == std::string::npos) {
      if (++c.waited > kStuckRounds) {
        const std::string tail = c.got.substr(c.got.size() > 300 ? c.got.size() - 300 : 0);
        Fail("dialogue stuck: code page " + std::to_string(c.codepage) + " waiting for \"" +
             s.expect + "\" at step " + std::to_string(c.step) + "; read last: \"" +
             InputToKoi(c.codepage, tail) + "\"");
        Disconnect(c);
      }
      return;
    }
    c.got.erase(0, at + want.size());
    c.waited = 0;
    SendLine(c, s.answer);
    if (++c.step == c.steps.size()) c.state = kPlaying;
    return;
  }
  // Playing: one line at a time, once the last one has been handled.
  if (!ServerIdle(c) || !Chance(60)) return;
  if (c.slot >= 0 && players[c.slot].status != STATUS_PLAYING) return;
  if (--c.budget < 0) {
    if (Chance(20)) {
      // Gone without a word: the server reads the end of the stream.
      Disconnect(c);
    } else {
      SendLine(c, "конец");
      ++total_commands;
    }
    return;
  }
  const bool immortal = TestImmortal(players[c.slot]);
  const std::string line = RandomCommand(c.slot, immortal);
  // "!" repeats the line before it, "сброс" too.
  if (line == "сброс" || (line == "!" && players[c.slot].last_command == "сброс"))
    c.reset_rounds = 2;
  SendLine(c, line);
  ++c.commands;
  ++total_commands;
}

std::set<int> ResetSlots() {
  std::set<int> slots;
  for (const Client& c : clients)
    if (c.reset_rounds > 0 && c.slot >= 0) slots.insert(c.slot);
  return slots;
}

void CheckWorld(WorldCheck& check) {
  for (const std::string& f : check.Check(ResetSlots())) Fail(f);
}

// The saved characters, checked in a copy of the process so that the objects
// the loading makes never enter the world the soak goes on with.
void CheckSavedInCopy() {
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child == 0) {
    const auto failures = CheckSavedCharacters();
    for (const std::string& f : failures) std::fprintf(stderr, "SOAK FAILURE: %s\n", f.c_str());
    std::fflush(nullptr);
    _exit(failures.empty() ? 0 : 1);
  }
  int status = 0;
  waitpid(child, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
    Fail("saved characters: a check in a copy failed (status " + std::to_string(status) + ")");
}

}  // namespace

int main(int argc, char** argv) {
  int seconds = 60;
  long long rounds = -1;
  unsigned seed = static_cast<unsigned>(std::random_device{}());
  int target_players = MAX_PLAYERS;
  bool keep = false;
  for (int i = 1; i < argc; ++i) {
    const std::string flag = argv[i];
    if (flag == "--keep") {
      keep = true;
      continue;
    }
    if (flag == "--trace") {
      keep = true;
      trace = std::fopen("/tmp/velmora-soak-trace.txt", "w");
      continue;
    }
    const long long value = i + 1 < argc ? std::atoll(argv[++i]) : -1;
    if (value < 0) {
      std::fprintf(stderr, "soak: %s needs a value\n", flag.c_str());
      return 2;
    } else if (flag == "--seconds")
      seconds = static_cast<int>(value);
    else if (flag == "--rounds")
      rounds = value;
    else if (flag == "--seed")
      seed = static_cast<unsigned>(value);
    else if (flag == "--players")
      target_players = static_cast<int>(value);
    else {
      std::fprintf(stderr,
                   "usage: soak [--seconds N] [--rounds N] [--seed N] [--players N] [--keep] "
                   "[--trace]\n");
      return 2;
    }
  }
  std::fprintf(stderr, "soak: seed %u, %s\n", seed,
               rounds >= 0 ? (std::to_string(rounds) + " rounds").c_str()
                           : (std::to_string(seconds) + " seconds").c_str());
  rng.seed(seed);

  const std::string dir = test_support::MakeTempDir("velmora-soak");
  if (dir.empty()) {
    std::fprintf(stderr, "soak: no scratch folder\n");
    return 2;
  }
  const std::string make = std::string("'") + VELMORA_SOURCE_DIR + "/scripts/make-world.sh' '" +
                           VELMORA_SOURCE_DIR + "/world' '" + dir + "'";
  if (std::system(make.c_str()) != 0) {
    std::fprintf(stderr, "soak: make-world.sh failed\n");
    return 2;
  }
  port = test_support::FreePort();
  // The sample world's settings, with every area's mobs alive, the fast game
  // hour and the free port.
  std::string ini = test_support::ReadFile(dir + "/server.ini");
  ini = e2e::SetIniKey(ini, "area_in_process", "all");
  ini = e2e::SetIniKey(ini, "sec_in_hour", std::to_string(kSecInHour));
  ini = e2e::SetIniKey(ini, "port", std::to_string(port));
  std::ofstream(dir + "/server.ini", std::ios::binary) << ini;
  fs::current_path(dir);

  // The game's clock is the soak's: a tick whenever the soak says so.
  SetFakeClock(1700000000, mono_millis);
  std::FILE* console = std::freopen("console.txt", "w", stdout);
  (void)console;
  if (!StartServer()) {
    std::fprintf(stderr, "soak: the server did not start in %s\n", dir.c_str());
    return 2;
  }
  SeedRandom(seed);

  WorldCheck check;
  CheckWorld(check);
  clients.resize(MAX_PLAYERS);
  for (Client& c : clients) c.idle = Pick(30);

  // The soak's own length is real time; the game's clock is the fake one.
  const long long start = RealSeconds();
  // One loop pass, the world checked after it; false when the server stopped.
  auto pass = [&check] {
    if (!LoopPass(ReadyNow)) {
      Fail("loop: the server stopped");
      return false;
    }
    CheckWorld(check);
    return true;
  };
  long long round = 0;
  for (;; ++round) {
    if (rounds >= 0 ? round >= rounds : RealSeconds() - start >= seconds) break;
    for (Client& c : clients) Drive(c, target_players);
    if (!pass()) break;
    mono_millis += 1000;
    SetFakeClock(1700000000 + mono_millis / 1000, mono_millis);
    if (!pass()) break;
    CountStates();
    if (round % kForkCheckRounds == kForkCheckRounds - 1) CheckSavedInCopy();
  }

  // Everybody leaves; then every saved character must load back as saved.
  for (Client& c : clients)
    if (c.fd >= 0) Disconnect(c);
  for (int i = 0; i < 3; ++i) {
    LoopPass(ReadyNow);
    CheckWorld(check);
  }
  for (const std::string& f : CheckSavedCharacters()) Fail(f);
  ShutdownServer(false);

  std::fprintf(stderr,
               "soak: seed %u, %lld rounds (%lld ticks, %lld game hours), %lld commands, %lld "
               "logins, %zu characters, %d objects, %d mobs made; %lld failures\n",
               seed, round, round, round / kSecInHour, total_commands, total_logins,
               characters.size(), max_uid_objs - 1, max_uid_mobs - 1, total_failures);
  std::fprintf(stderr,
               "soak: summed over the ticks: %lld seated, %lld fighting, %lld carried containers, "
               "%lld immortals; %zu mobs dead\n",
               seen_sitting, seen_fighting, seen_carrying_boxes, seen_immortals,
               static_cast<std::size_t>(std::count_if(
                   mobs.begin(), mobs.end(), [](const auto& m) { return m.second.dead; })));
  for (const std::string& kind : failure_kinds)
    std::fprintf(stderr, "  failed: %s\n", kind.c_str());
  if (total_failures == 0 && !keep)
    fs::remove_all(dir);
  else
    std::fprintf(stderr, "soak: the run's files are kept in %s\n", dir.c_str());
  return total_failures == 0 ? 0 : 1;
}
