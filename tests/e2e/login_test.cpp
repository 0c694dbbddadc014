// Login and the character-creation dialogue, over the socket.
#include <dirent.h>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "foundation/text.h"
#include "store/password.h"
#include "support/client.h"
#include "support/fixture_world.h"
#include "support/login_steps.h"
#include "support/server.h"

namespace {

using e2e::Client;
using e2e::Server;

// The name question that opens every login; a refused password or an unknown name ends with it
// again, so a reply that ends here means the dialogue went back to the start.
const char* const kNameQuestion = "Введите имя или \"создать\" для создания персонажа: ";
// The separator line the race list and the race help put around their text.
const char* const kRule = "--------------------------------";
const char* const kClassQuestion =
    "Выберите, кем вы будете[маг[M]/воин[W]/клерик[C]/вор[T]/храмовник[H]]: ";
// The prompt template a new character is saved with; the `{` codes are colour marks, and with
// colours off none of them reaches the client (the tests check that no `{` arrives).
const char* const kDefaultPromt = "{c<{w%h{c/{R%H{chp {w%m{c/{B%M{cmana {w%v{c/{y%V{cmv{c>{w";
// Every fixture race starts with these values.
const char* const kNewPrompt = "<50/50hp 30/30mana 80/80mv>\r\n";

// One race as the tests need it: the name it is chosen and listed by, and the text of its help
// block.
struct RaceInfo {
  std::string name;
  std::string help;  // its one help line
};

// The fixture's races with the names as this world uses them: the first five
// in small letters (they can be chosen), the last one capital-first (it is
// listed, but a lower-cased answer never equals it).
std::vector<RaceInfo> Races() {
  // Parses the fixture's races file: each `#RACE ` header gives a name up to the end of its line,
  // and the first `help` block after it gives the help line.
  std::vector<RaceInfo> out;
  std::string text = e2e::FixtureWorld()["database/races.bd"];
  size_t at = 0;
  while ((at = text.find("#RACE ", at)) != std::string::npos) {
    size_t end = text.find('\n', at);
    RaceInfo r;
    // 6 is the length of "#RACE ", so the name is the rest of the header line.
    r.name = text.substr(at + 6, end - at - 6);
    size_t help = text.find("\nhelp\n", end);
    if (help != std::string::npos) {
      // Skips the 6 characters of "\nhelp\n" to reach the help text's first line, which is all
      // that is kept.
      size_t line = help + 6;
      r.help = text.substr(line, text.find('\n', line) - line);
    }
    out.push_back(r);
    // The next search starts at the end of this header, so a header is never found twice.
    at = end;
  }
  // All names but the last are lowered; the last gets a capital first letter, so `Races()` and
  // `RacesFile()` agree on a world where that race is listed but cannot be typed.
  for (size_t i = 0; i < out.size(); i++)
    out[i].name = i + 1 < out.size() ? LittleLetter(out[i].name) : LittleLetterBigOne(out[i].name);
  return out;
}

// Rebuilds the fixture's races file with each header name replaced by its form from `Races()`,
// every other byte unchanged; the tests' world must use the same names they type.
std::string RacesFile() {
  std::string text = e2e::FixtureWorld()["database/races.bd"];
  std::vector<RaceInfo> races = Races();
  std::string out;
  size_t at = 0, from = 0;
  for (const RaceInfo& r : races) {
    at = text.find("#RACE ", from);
    size_t end = text.find('\n', at);
    // Copies everything from the previous header's line end up to this header, then the new
    // header; `from = end` keeps the newline after the old name, so the next chunk starts on the
    // following line.
    out += text.substr(from, at - from) + "#RACE " + r.name;
    from = end;
  }
  return out + text.substr(from);
}

// A stored character as an older player file keeps it (clear password), with
// experience left to the next level as every saved file has it.
std::string PlayerText(const std::string& name, const std::string& pass_line,
                       const std::string& extra = "") {
  // The stored values 40/20/60 for hit points, mana and moves make the prompt `kOldPrompt`, which
  // tells these characters apart from a new one's 50/30/80; `pass_line` must end in a newline or
  // be empty, and an empty one leaves the file with no password line.
  return "#PLAYER\nhp 40\nhpmax 40\nmana 20\nmanamax 20\nmv 60\nmvmax 60\n"
         "hpmax_n 40\nmanamax_n 20\nmvmax_n 60\n"
         "name_1 " +
         name + "\nname_2 " + name + "\nname_3 " + name + "\nname_4 " + name + "\nname_5 " + name +
         "\nname_6 " + name + "\n" + pass_line + "rasa " + Races()[0].name +
         "\ntitul Великий\nmain_titul владыка казны\n"
         "gold 500\nserebro 20\narea 1\nroom 101\nsost normal\nlevel 7\nlevel_n 7\nopit 1000\n"
         "promt " +
         kDefaultPromt +
         "\nsex м\nclas W\ncolor 0\nreg 1\nadmin 5\ngo 0\n"
         "desk\nБогатый и знатный.\n~\n" +
         extra;
}

const char* const kOldPrompt = "<40/40hp 20/20mana 60/60mv>\r\n";

// The player-file key the server stores a name under, so the tests read and plant files where the
// server looks.
std::string Key(const std::string& name) { return HashNamePlayer(name); }

// The fixture world with renamed races and four stored characters: two with a clear password, one
// with an empty `pass` line and one with no `pass` line at all.
e2e::Files World() {
  e2e::Files files = e2e::FixtureWorld();
  files["database/races.bd"] = RacesFile();
  files["database/players/" + Key("Богач")] = PlayerText("Богач", "pass золото\n");
  files["database/players/" + Key("Нищий")] = PlayerText("Нищий", "pass медяк\n");
  files["database/players/" + Key("Пустой")] = PlayerText("Пустой", "pass \n");
  files["database/players/" + Key("Безпароля")] = PlayerText("Безпароля", "");
  return files;
}

// The names in the running server's player directory, used to show that refused logins create or
// remove nothing; a missing directory gives an empty set.
std::set<std::string> PlayerFiles(const Server& s) {
  std::set<std::string> names;
  DIR* d = opendir(s.Path("database/players").c_str());
  if (!d) return names;
  while (dirent* e = readdir(d))
    if (e->d_name[0] != '.') names.insert(e->d_name);
  closedir(d);
  return names;
}

// Sends a line and returns what arrived up to and including `until`.
std::string Answer(Client& c, const std::string& line, const std::string& until) {
  // Blocks until `until` arrives; the returned text includes everything sent before it.
  c.SendLine(line);
  return c.ReadUntil(until);
}

// Sends a line and returns what arrived up to the question that ends
// `expected` (its last line), so that a different answer shows in full.
std::string Reply(Client& c, const std::string& line, const std::string& expected) {
  // The needle is the part after the last "\r\n", unless `expected` has none or ends with one,
  // when the whole string is used; e.g. for "Некорректный ввод!\r\nБудем использовать
  // ANSI-цвета[да/нет]?" reading stops at the question, so an unexpected first line is still
  // captured and shown by the comparison.
  size_t cut = expected.rfind("\r\n");
  std::string needle =
      cut == std::string::npos || cut + 2 == expected.size() ? expected : expected.substr(cut + 2);
  return Answer(c, line, needle);
}

// The reply to `line` is exactly `expected`.
#define EXPECT_REPLY(c, line, expected, note)                  \
  do {                                                         \
    const std::string expected_ = (expected);                  \
    EXPECT_EQ(Reply(c, line, expected_), expected_) << (note); \
  } while (0)

// Each of `lines` stands as a whole line of the saved file.
void ExpectLines(const std::string& file, const std::vector<std::string>& lines) {
  // Wrapping each line in newlines matches it as a whole line, so "align 0" cannot match inside
  // "align 250"; the file's first line has no newline before it and cannot be checked this way.
  for (const std::string& line : lines)
    EXPECT_NE(file.find("\n" + line + "\n"), std::string::npos) << line << "\n" << file;
}

// At the name question: `name` is known, `typed` is refused as its password.
void RefusedPassword(Client& c, const std::string& name, const std::string& typed) {
  // The name is answered first; `Answer` returns only when the password question arrives, so a
  // name that is not known stalls here.
  Answer(c, name, "Введите пароль: ");
  EXPECT_REPLY(c, typed, std::string("Неверный пароль!\r\n") + kNameQuestion, name);
}

// Walks the creation dialogue up to the name question of step 1.
void StartCreation(Client& c) {
  // Answers the code page, "создать", the enter pause and "нет" to colours, leaving the client at
  // the first name case.
  e2e::ChooseCodepage(c);
  Answer(c, "создать", "Для продолжения нажмите <enter>...\r\n");
  Answer(c, "", "Будем использовать ANSI-цвета[да/нет]?");
  Answer(c, "нет", "Ваше имя(именительный падеж): ");
}

// From step 1 to the race question, every case the same.
void NameAndPassword(Client& c, const std::string& name, const std::string& pass) {
  // The same name is given for all five remaining cases; each answer is read up to the question
  // that follows it, the password question last.
  for (const char* q : {"Введите имя(родительный падеж): ", "Введите имя(дательный падеж): ",
                        "Введите имя(винительный падеж): ", "Введите имя(творительный падеж): ",
                        "Введите имя(предложный падеж): ", "Введите пароль: "})
    Answer(c, name, q);
  // The password answer returns at the race question, so the race list is consumed here.
  Answer(c, pass, "Выберите расу: ");
}

// The list the race question shows: every fourth race is followed by "\n\r\n", the others by a
// tab; with six races, the fourth ends the first row and the fifth and sixth follow on the next.
std::string RaceListText() {
  std::string out = std::string("\r\n") + kRule + "\r\n";
  std::vector<RaceInfo> races = Races();
  for (size_t i = 0; i < races.size(); i++)
    out += "[" + races[i].name + "]" + ((i + 1) % 4 == 0 ? "\n\r\n" : "\t");
  return out +
         "\r\n\r\nНаберите 'справка [название_раса]' для\r\nполучения подробной справки по расам.\r\n"
         "Выберите расу: ";
}

// The start of the room view of the fixture's start room, without colours.
const char* const kRoomStart = "Площадь\r\nПросторная площадь в сердце города.\r\n\r\n";

// Walks the whole creation dialogue, checking each refusal text and that an empty answer repeats
// the question, then the saved file, the arrival seen by another player and what the log keeps.
TEST(Login, WholeCreationDialogueWithEveryRefusal) {
  Server s(World());
  Client watcher(s.port);
  // A logged-in watcher is needed to see the new character's arrival message.
  e2e::Login(watcher, "Нищий", "медяк", kOldPrompt);

  Client c(s.port);
  e2e::ChooseCodepage(c);
  // The keyword is accepted in capitals with trailing words.
  EXPECT_REPLY(c, "СОЗДАТЬ нового героя", "Для продолжения нажмите <enter>...\r\n", "");
  EXPECT_REPLY(c, "", "Будем использовать ANSI-цвета[да/нет]?", "");
  EXPECT_REPLY(c, "может", "Некорректный ввод!\r\nБудем использовать ANSI-цвета[да/нет]?", "");
  // The colour answer is not "да" here, so the saved file later has no colour and the entry text
  // no escape codes.
  EXPECT_REPLY(c, "Нетушки", "\r\nВаше имя(именительный падеж): ", "");

  const std::string again1 = "Введите имя(именительный падеж): ";
  EXPECT_REPLY(c, "", again1, "");
  // A digit, a space, a dot, a slash and a ё each make the name invalid.
  for (const char* bad : {"Иван1", "Ив ан", "Ив.ан", "Ив/ан", "Пётр"})
    EXPECT_REPLY(c, bad, "Некорректный ввод!\r\n" + again1, bad);
  EXPECT_REPLY(c, "богач", "Такой персонаж уже есть!\r\n" + again1, "");
  // The name is stored with a capital first letter and the rest lowered, whatever case was typed.
  EXPECT_REPLY(c, "иВАН", "Ваше имя теперь: Иван\r\nВведите имя(родительный падеж): ", "");

  EXPECT_REPLY(c, "", "Введите имя(родительный падеж): ", "");
  EXPECT_REPLY(c, "ивана", "Ваше имя теперь: Ивана\r\nВведите имя(дательный падеж): ", "");
  EXPECT_REPLY(c, "", "Введите имя(дательный падеж): ", "");
  EXPECT_REPLY(c, "ивану", "Ваше имя теперь: Ивану\r\nВведите имя(винительный падеж): ", "");
  EXPECT_REPLY(c, "", "Введите имя(винительный падеж): ", "");
  EXPECT_REPLY(c, "ИВАНА", "Ваше имя теперь: Ивана\r\nВведите имя(творительный падеж): ", "");
  EXPECT_REPLY(c, "", "Введие имя(творительный падеж): ", "");
  EXPECT_REPLY(c, "иваном", "Ваше имя теперь: Иваном\r\nВведите имя(предложный падеж): ", "");
  EXPECT_REPLY(c, "", "Введите имя(предложный падеж): ", "");
  EXPECT_REPLY(c, "об иване", "Ваше имя теперь: Об иване\r\nВведите пароль: ", "");
  EXPECT_REPLY(c, "", "Введите пароль: ", "");
  // An accepted password answer brings the full race list, which ends with the race question.
  EXPECT_REPLY(c, "СекРет1", RaceListText(), "");

  std::vector<RaceInfo> races = Races();
  const std::string race_q = "Выберите расу: ";
  EXPECT_REPLY(c, "", race_q, "");
  EXPECT_REPLY(c, "справка", "Нет такой расы!\r\n" + race_q, "");
  EXPECT_REPLY(c, "справка " + races[1].name,
               std::string("\r\n") + kRule + "\r\nРаса: " + races[1].name + "\r\n" + kRule +
                   "\r\n" + races[1].help + "\r\n" + kRule + "\r\n\r\n" + race_q,
               "");
  EXPECT_REPLY(c, "справка марсианин", "Нет такой расы!\r\n" + race_q, "");
  // Listed, but written with a capital: neither explained nor chosen.
  EXPECT_REPLY(c, "справка " + races[5].name, "Нет такой расы!\r\n" + race_q, "");
  EXPECT_REPLY(c, races[5].name, "Нет такой расы!\r\n" + race_q, "");
  EXPECT_REPLY(c, "марсианин", "Нет такой расы!\r\n" + race_q, "");
  EXPECT_REPLY(c, races[1].name, kClassQuestion, "");

  const std::string no_class = std::string("Нет такого класса!\r\n") + kClassQuestion;
  // Only a Latin class letter is accepted: an empty answer, Cyrillic letters that look alike, the
  // full word and two letters are all refused.
  for (const char* bad : {"", "М", "С", "Т", "Н", "маг", "Mw"}) EXPECT_REPLY(c, bad, no_class, bad);
  // The answer is read until the weapon question, so the mage's only listed weapon is checked
  // exactly.
  EXPECT_REPLY(c, "m", "кинжал\r\nВыберите оружие: ", "");
  const std::string no_weapon = "Нет такого оружия!\r\nкинжал\r\nВыберите оружие: ";
  EXPECT_REPLY(c, "меч", no_weapon, "");
  EXPECT_REPLY(c, "", no_weapon, "");

  const std::string align_q = "Выберите направление[злой/добрый/нейтральный]";
  // The weapon name is accepted in any case.
  EXPECT_REPLY(c, "КИНЖАЛ", align_q, "");
  EXPECT_REPLY(c, "", align_q, "");
  EXPECT_REPLY(c, "хаотичный", "Такого направления нет!\r\n" + align_q, "");
  EXPECT_REPLY(c, "добрый", "Выберите пол[м/ж]: ", "");
  EXPECT_REPLY(c, "", "Выберите пол[м/ж]: ", "");
  // Only the letter is taken for sex; the full word is asked again.
  EXPECT_REPLY(c, "мужской", "Выберите пол[м/ж]: ", "");
  // Reading the file before the last answer shows it empty.
  EXPECT_EQ(s.ReadFile("database/players/ivan"), "") << "nothing is saved before the end";

  // The last answer brings the registration text, the start room and the first prompt in one read.
  std::string entry = Answer(c, "Ж", kNewPrompt);
  EXPECT_EQ(
      entry.rfind(std::string("Регистрация успешно завершена!\r\nДля продожения нажмите <enter>\r\n"
                              "Нажмите <enter> еще раз\r\n") +
                      kRoomStart,
                  0),
      0u)
      << entry;
  EXPECT_NE(entry.find("    Деревянная скамья стоит у стены.\r\n"), std::string::npos) << entry;
  EXPECT_NE(entry.find(std::string("\r\n\r\n") + kNewPrompt), std::string::npos) << entry;
  // With colours off, no escape sequence and no unconverted colour mark reach the client.
  EXPECT_EQ(entry.find('\x1b'), std::string::npos);
  EXPECT_EQ(entry.find('{'), std::string::npos);
  // Nothing more arrives after the first prompt.
  EXPECT_EQ(c.ReadFor(150), "");

  // The others read the arrival of a new character, then their prompt.
  EXPECT_EQ(watcher.ReadUntil(kOldPrompt),
            std::string("#Иван появился в этом мире.\r\n\r\n") + kOldPrompt);

  std::string file = s.ReadFile("database/players/ivan");
  // The saved file has the typed names, the chosen race, class and sex, the default prompt and 250
  // as the alignment the good answer gives.
  ExpectLines(
      file, {"name_1 Иван", "name_6 Об иване", "rasa " + races[1].name, "clas M", "sex ж", "reg 1",
             "align 250" /* the race's good side */, std::string("promt ") + kDefaultPromt});
  // The password line holds a hashed form starting with `$y$`; neither case of the typed password
  // appears.
  EXPECT_NE(file.find("\npass $y$"), std::string::npos);
  EXPECT_EQ(file.find("екрет"), std::string::npos);
  EXPECT_EQ(file.find("ЕКРЕТ"), std::string::npos);
  EXPECT_TRUE(s.Exists("database/objs/ivan"));

  // The password answer is in neither the log nor the console; the other lines are.
  for (const std::string& text : {s.Log(), s.Console()}) {
    // Both lower-case parts of the password are looked for, and neither may be in the server's log
    // or console output.
    EXPECT_EQ(text.find("екрет1"), std::string::npos);
    EXPECT_EQ(text.find("екРет1"), std::string::npos);
    // Other answers are logged in "; Command: " lines, so the password's absence is not from
    // logging nothing.
    EXPECT_NE(text.find("; Command: иВАН\n"), std::string::npos);
    EXPECT_NE(text.find("; Command: Ж\n"), std::string::npos);
  }
}

// Shows that a yes answer of any spelling turns on colour, that a warrior gets four weapons and
// that the evil answer saves alignment -250.
TEST(Login, WarriorWeaponsAndColour) {
  Server s(World());
  Client c(s.port);
  e2e::ChooseCodepage(c);
  // The short read targets here only wait for the next question; their exact text is checked in
  // the test above.
  Answer(c, "создать", "...\r\n");
  Answer(c, "", "?");
  EXPECT_REPLY(c, "дааа", "\r\nВаше имя(именительный падеж): ", "");
  NameAndPassword(c, "Воин", "меч");
  Answer(c, Races()[0].name, "]]: ");
  EXPECT_REPLY(c, "w", "меч, булава, копье, лук\r\nВыберите оружие: ", "");
  EXPECT_REPLY(c, "кинжал",
               "Нет такого оружия!\r\nмеч, булава, копье, лук\r\nВыберите оружие: ", "");
  Answer(c, "Меч", "]");
  Answer(c, "злой", ": ");
  // With colour on, the prompt carries escape codes right after "mv", so reading stops there.
  std::string entry = Answer(c, "м", "mv\x1b");
  EXPECT_NE(entry.find("\x1b["), std::string::npos) << "colour chosen";
  std::string file = s.ReadFile("database/players/voin");
  ExpectLines(file, {"color 1", "clas W", "align -250"});
}

// The name and the password are both typed in a different case from creation and still let the
// character in.
TEST(Login, QuitAndLoginAgainInAnyCase) {
  Server s(World());
  {
    Client c(s.port);
    e2e::CreateCharacter(c, "Странник", "ТайНа");
    c.SendLine("конец");
    EXPECT_TRUE(c.WaitClosed());
  }
  Client c(s.port);
  std::string got = e2e::Login(c, "сТРАННИК", "тАЙнА", kNewPrompt);
  // The room view follows the password question directly, with no text between.
  EXPECT_NE(got.find(std::string("Введите пароль: ") + kRoomStart), std::string::npos) << got;
  EXPECT_EQ(got.find('{'), std::string::npos);
  EXPECT_NE(got.find(std::string("\r\n\r\n") + kNewPrompt), std::string::npos);
}

// A stored clear password lets the character in, and his next save writes it hashed.
TEST(Login, OlderClearPasswordLetsInAndIsHashedAtTheNextSave) {
  Server s(World());
  Client watcher(s.port);
  e2e::Login(watcher, "Нищий", "медяк", kOldPrompt);
  Client c(s.port);
  // The name and the clear password are both given in capitals.
  e2e::Login(c, "БОГАЧ", "ЗОЛОТО", kOldPrompt);
  EXPECT_EQ(watcher.ReadUntil(kOldPrompt),
            std::string("# Богач появился в этом мире.\r\n\r\n") + kOldPrompt);
  c.SendLine("конец");
  EXPECT_TRUE(c.WaitClosed());
  watcher.ReadUntil(kOldPrompt);
  std::string file = s.ReadFile("database/players/" + Key("Богач"));
  // After the quit's save the file holds the hashed form and no longer the clear password.
  EXPECT_NE(file.find("\npass $y$"), std::string::npos) << file;
  EXPECT_EQ(file.find("золото"), std::string::npos);
}

// Names with a digit, a path, a dot, a space or ё are refused as unknown, and no file is read,
// made or removed for them.
TEST(Login, RefusedNamesTouchNoFile) {
  e2e::Files files = World();
  // Files that the refused names would reach if they were used as keys.
  const std::string planted = PlayerText("Тайный", "pass ключ\n");
  // Files planted where these names could land, so a refused name that reached one would log in
  // rather than be refused.
  files["database/players/ivan1"] = planted;
  files["database/tayna"] = planted;
  files["database/players/i.van"] = planted;
  Server s(files);
  std::set<std::string> before = PlayerFiles(s);
  Client c(s.port);
  e2e::ChooseCodepage(c);
  const std::string refusal = std::string("Нет такого персонажа!\r\n") + kNameQuestion;
  for (const char* name :
       {"Незнакомец", "Ivan1", "../tayna", "..", "I.van", "ив ан", "Ёж", "/etc/passwd"})
    EXPECT_REPLY(c, name, refusal, name);
  // An empty name repeats the question without the refusal line.
  EXPECT_REPLY(c, "", kNameQuestion, "");
  // The player directory is exactly as before, and no object file was made for the planted key.
  EXPECT_EQ(PlayerFiles(s), before);
  EXPECT_FALSE(s.Exists("database/objs/ivan1"));
}

// A wrong password refuses that name and frees the connection's slot for a new name; the third
// wrong password closes the connection.
TEST(Login, WrongPasswordClearsTheSlotAndThreeEndTheConnection) {
  Server s(World());
  Client c(s.port);
  e2e::ChooseCodepage(c);
  RefusedPassword(c, "Богач", "серебро");
  // The slot is cleared: the next name starts a fresh login.
  RefusedPassword(c, "Нищий", "медь");
  // The third wrong password on this connection, counted across different names.
  Answer(c, "Богач", "Введите пароль: ");
  c.SendLine("бронза");
  // After the refusal no name question follows; the connection closes.
  EXPECT_EQ(c.ReadUntil("\r\n"), "Неверный пароль!\r\n");
  EXPECT_TRUE(c.WaitClosed());

  // The log keeps typed names as commands but neither a name as a login nor any password, in the
  // log or the console.
  std::string log = s.Log();
  EXPECT_NE(log.find("Command: Нищий\n"), std::string::npos);
  EXPECT_EQ(log.find("Name: Богач"), std::string::npos) << log;
  EXPECT_EQ(log.find("Name: Нищий"), std::string::npos) << log;
  for (const char* pass : {"серебро", "медь", "бронза"}) {
    EXPECT_EQ(log.find(pass), std::string::npos) << pass;
    EXPECT_EQ(s.Console().find(pass), std::string::npos) << pass;
  }
  // The line about the closed connection names only its socket and slot, neither the character's
  // name nor his file key.
  size_t end = log.find("Too many wrong passwords");
  ASSERT_NE(end, std::string::npos) << log;
  std::string line = log.substr(end, log.find('\n', end) - end);
  EXPECT_NE(line.find("Socket="), std::string::npos) << line;
  EXPECT_NE(line.find("Slot="), std::string::npos) << line;
  EXPECT_EQ(line.find("Богач"), std::string::npos) << line;
  EXPECT_EQ(line.find(Key("Богач")), std::string::npos) << line;

  // The server goes on; the right password still works.
  Client again(s.port);
  // The closed connection leaves the server running, and the correct password still works
  // afterwards.
  e2e::Login(again, "Богач", "золото", kOldPrompt);
}

// An empty `pass` line refuses even an empty typed password, and a file with no `pass` line
// refuses any password.
TEST(Login, EmptyOrMissingStoredPasswordLetsNobodyIn) {
  Server s(World());
  Client c(s.port);
  e2e::ChooseCodepage(c);
  RefusedPassword(c, "Пустой", "");
  RefusedPassword(c, "Безпароля", "x");
}

// A second connection that gives the right password takes the character over, and the first
// connection is closed.
TEST(Login, SecondLoginEndsTheFirstConnection) {
  Server s(World());
  Client watcher(s.port);
  e2e::Login(watcher, "Нищий", "медяк", kOldPrompt);
  Client first(s.port);
  e2e::Login(first, "Богач", "золото", kOldPrompt);
  watcher.ReadUntil(kOldPrompt);

  Client second(s.port);
  e2e::ChooseCodepage(second);
  Answer(second, "богач", "Введите пароль: ");
  // Giving only the name at the second connection leaves the first one untouched.
  EXPECT_TRUE(first.ReadFor(100).empty()) << "a name alone takes nothing over";
  std::string got = Answer(second, "золото", kOldPrompt);
  EXPECT_EQ(got.rfind(kRoomStart, 0), 0u) << got;
  EXPECT_TRUE(first.WaitClosed());
  // The watcher sees the old session leave, then the new one arrive, in that order.
  EXPECT_EQ(watcher.ReadUntil(kOldPrompt),
            std::string("# Богач покидает этот мир.\r\n\r\n") + kOldPrompt);
  EXPECT_EQ(watcher.ReadUntil(kOldPrompt),
            std::string("# Богач появился в этом мире.\r\n\r\n") + kOldPrompt);
  // The old connection's save has hashed the password.
  EXPECT_NE(s.ReadFile("database/players/" + Key("Богач")).find("\npass $y$"), std::string::npos);
}

// The old session of a character ends while a new connection waits at the
// password question: the new one gets the character as that ending saved
// him, with the things he carried, and saves them again when he quits.
TEST(Login, ThingsCarriedSurviveAnEndWhileTheNextLoginWaits) {
  // Two ways to end the first session: a dropped connection and a quit command. The lambdas
  // capture nothing, so they convert to plain function pointers.
  const struct {
    const char* how;
    void (*end)(Client&);
  } cases[] = {
      {"drops", [](Client& c) { c.Close(); }},
      {"quits", [](Client& c) { c.SendLine("конец"); }},
  };
  // Each case gets a fresh server, so the first case's save cannot affect the second.
  for (const auto& k : cases) {
    Server s(World());
    Client watcher(s.port);
    e2e::Login(watcher, "Нищий", "медяк", kOldPrompt);
    Client first(s.port);
    e2e::CreateCharacter(first, "Антон", "secret1");
    EXPECT_TRUE(e2e::Has(e2e::Do(first, "взять стальной", kNewPrompt), "Стальной меч")) << k.how;

    Client second(s.port);
    e2e::ChooseCodepage(second);
    // The second connection waits at the password question while the first session ends.
    Answer(second, "антон", "Введите пароль: ");
    k.end(first);
    // The leave message shows the old session's end is done before the new login goes on.
    watcher.ReadUntil("# Антон покидает этот мир.");
    Answer(second, "secret1", kNewPrompt);
    std::string pack = e2e::Do(second, "инв", kNewPrompt);
    EXPECT_TRUE(e2e::Has(pack, "        Стальной меч\r\n")) << k.how << ": " << pack;

    second.SendLine("конец");
    EXPECT_TRUE(second.WaitClosed());
    EXPECT_TRUE(e2e::Has(s.ReadFile("database/objs/" + Key("Антон")), "\nname_1 Стальной меч\n"))
        << k.how;
    std::string file = s.ReadFile("database/players/" + Key("Антон"));
    // The player file must not hold an empty object block, and the log must not say that things
    // were not re-created.
    EXPECT_FALSE(e2e::Has(file, "\nOBJ\n~\n")) << k.how << ": an empty pack\n" << file;
    EXPECT_EQ(s.Log().find("not re-created"), std::string::npos) << k.how;
  }
}

// A name is taken while another connection is creating it, when an existing file has its key, and
// when a different spelling gives the same key.
TEST(Login, TakenNamesAtCreation) {
  Server s(World());
  Client a(s.port);
  StartCreation(a);
  EXPECT_REPLY(a, "Петр", "Ваше имя теперь: Петр\r\nВведите имя(родительный падеж): ", "");

  Client b(s.port);
  StartCreation(b);
  const std::string taken = "Такой персонаж уже есть!\r\nВведите имя(именительный падеж): ";
  // Petr is held only by the unfinished creation on the other connection; no file exists yet.
  EXPECT_REPLY(b, "петр", taken, "held by another connection");
  EXPECT_REPLY(b, "Пeтр", taken, "a Latin e gives the same file key");
  EXPECT_REPLY(b, "Богач", taken, "a player file exists");
  EXPECT_REPLY(b, "Богацх", taken, "ц and х give the key of ч");

  // A file key of up to 64 bytes is taken, a longer one refused.
  const std::string again1 = "Введите имя(именительный падеж): ";
  // Seventeen щ are refused as invalid, while sixteen are accepted and shown capital-first.
  std::string shcha16, shcha17 = "щ";
  for (int i = 0; i < 16; i++) shcha16 += "щ";
  shcha17 += shcha16;
  EXPECT_REPLY(b, shcha17, "Некорректный ввод!\r\n" + again1, "");
  EXPECT_REPLY(
      b, shcha16,
      "Ваше имя теперь: " + LittleLetterBigOne(shcha16) + "\r\nВведите имя(родительный падеж): ",
      "");
}

// A character created in the slot a quit character left behind gets new default values, none of
// the earlier occupant's.
TEST(Login, CharacterInAUsedSlotStartsClean) {
  Server s(World());
  {
    Client rich(s.port);
    e2e::Login(rich, "Богач", "золото", kOldPrompt);
    rich.SendLine("конец");
    EXPECT_TRUE(rich.WaitClosed());
  }
  // The only other connection has closed, so this one gets the freed slot.
  Client c(s.port);  // takes the same, lowest free slot
  StartCreation(c);
  // A refused name leaves nothing of that character in the slot either.
  Answer(c, "Богач", ": ");
  Answer(c, "Новичок", ": ");
  NameAndPassword(c, "Новичок", "пароль");
  Answer(c, Races()[0].name, "]]: ");
  Answer(c, "T", "оружие: ");
  Answer(c, "кинжал", "]");
  Answer(c, "нейтральный", ": ");
  Answer(c, "м", kNewPrompt);
  std::string file = s.ReadFile("database/players/" + Key("Новичок"));
  // Gold, silver, rank, level, titles, alignment and colour all have their default values, not the
  // stored character's.
  ExpectLines(file, {"gold 0", "serebro 0", "admin 0", "level 0", "titul ", "main_titul ",
                     "align 0", "color 0"});
  EXPECT_EQ(file.find("Богат"), std::string::npos) << "no description of the earlier occupant";
}

// Characters stored before a doubled 0xFF and Ё, ё were decoded: a Windows
// telnet client's "я" was kept doubled, a CP866 "ё" arrived as "Я". Typed
// today, both log in through the old form of the line.
TEST(Login, CharactersStoredInTheOldFormLogIn) {
  // Stored characters whose names and password hashes are in the old form: a doubled я and я for
  // ё.
  e2e::Files files = World();
  std::string yaya, yalka;
  // `HashPassword` fills the string with the hash it computes and reports success.
  ASSERT_TRUE(HashPassword("яя", yaya));
  ASSERT_TRUE(HashPassword("ялка", yalka));
  files["database/players/" + Key("Ваняя")] = PlayerText("Ваняя", "pass " + yaya + "\n");
  files["database/players/" + Key("Аляна")] = PlayerText("Аляна", "pass " + yalka + "\n");
  Server s(files);
  const struct {
    std::string codepage, name, stored, password;
  } cases[] = {
      {"3", "Ваня", "Ваняя", "я"},
      {"2", "Алёна", "Аляна", "ёлка"},
  };
  for (const auto& k : cases) {
    Client c(s.port);
    e2e::ChooseCodepage(c, k.codepage);
    // Every line sent and awaited is passed through `e2e::OnWire` for that case's code page.
    Answer(c, e2e::OnWire(k.codepage, k.name), e2e::OnWire(k.codepage, "Введите пароль: "));
    std::string got = Answer(c, e2e::OnWire(k.codepage, k.password), kOldPrompt);
    EXPECT_EQ(got.rfind(e2e::OnWire(k.codepage, kRoomStart), 0), 0u) << k.name << ": " << got;
    c.SendLine(e2e::OnWire(k.codepage, "конец"));
    EXPECT_TRUE(c.WaitClosed());
    // The character keeps its stored name and file.
    std::string file = s.ReadFile("database/players/" + Key(k.stored));
    // The quit saves the character under his stored name, not the typed one.
    ExpectLines(file, {"name_1 " + k.stored});
  }
  // A wrong password is refused in both forms.
  Client c(s.port);
  e2e::ChooseCodepage(c, "3");
  Answer(c, e2e::OnWire("3", "Ваня"), e2e::OnWire("3", "Введите пароль: "));
  // A wrong password is refused for the old-form character, just like any other character.
  EXPECT_REPLY(c, e2e::OnWire("3", "ая"),
               e2e::OnWire("3", std::string("Неверный пароль!\r\n") + kNameQuestion), "");
}

// Ё and ё break the name rule whatever the client's code page; creation takes
// the line as it is decoded today.
TEST(Login, YoBreaksTheNameRuleInEveryCodepage) {
  // Checks the same refusal in each of the three code pages.
  Server s(World());
  for (const std::string cp : {"1", "2", "3"}) {
    Client c(s.port);
    e2e::ChooseCodepage(c, cp);
    Answer(c, e2e::OnWire(cp, "создать"), e2e::OnWire(cp, "<enter>...\r\n"));
    Answer(c, "", e2e::OnWire(cp, "[да/нет]?"));
    Answer(c, e2e::OnWire(cp, "нет"), e2e::OnWire(cp, "(именительный падеж): "));
    // Both a ё inside the name and a capital Ё at its start make the name invalid.
    for (const char* bad : {"Пётр", "Ёж"})
      EXPECT_REPLY(c, e2e::OnWire(cp, bad),
                   e2e::OnWire(cp, "Некорректный ввод!\r\nВведите имя(именительный падеж): "),
                   cp + bad);
  }
}

}  // namespace
