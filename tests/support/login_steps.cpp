/*
 * Drives the server's text dialogue for tests. ChooseCodepage answers the code-page question
 * first, and CreateCharacter and Login go on from there. Each step sends one line and then reads
 * up to the next expected question, so each ReadUntil takes exactly one stage and leaves what
 * follows in the buffer. OnWire turns the KOI8-R text a test expects into the bytes the server
 * sends for the chosen code page.
 */
#include "support/login_steps.h"

#include "foundation/codepage.h"
#include "foundation/text.h"
#include "support/fixture_world.h"

namespace e2e {

std::string OnWire(const std::string& codepage, const std::string& koi) {
  // "2" goes through KOITOALT and "3" through KOITOWIN; any other answer keeps the KOI8-R text as
  // it is.
  const std::string text = codepage == "2" ? KOITOALT(koi) : codepage == "3" ? KOITOWIN(koi) : koi;
  std::string out;
  // A 0xFF byte becomes two bytes and every other byte stays one.
  for (char ch : text) out.append(ch == '\xFF' ? 2 : 1, ch);
  return out;
}

std::string ChooseCodepage(Client& c, const std::string& codepage) {
  std::string got = c.ReadUntil("Choose the codeing, please: ");
  c.SendLine(codepage);
  return got +
         c.ReadUntil(OnWire(codepage, "Введите имя или \"создать\" для создания персонажа: "));
}

std::string FirstFixtureRace() {
  std::string races = FixtureWorld()["database/races.bd"];
  size_t at = races.find("#RACE ");
  if (at == std::string::npos) return "";
  at += 6;
  // Takes the text after the first "#RACE " up to the line end and lower-cases it, giving
  // "человек" with the fixture world.
  return LittleLetter(races.substr(at, races.find('\n', at) - at));
}

std::string CreateCharacter(Client& c, const NewCharacter& who) {
  std::string got = ChooseCodepage(c);
  auto answer = [&](const std::string& line, const std::string& until) {
    c.SendLine(line);
    got += c.ReadUntil(until);
  };
  answer("создать", "Для продолжения нажмите <enter>...\r\n");
  answer("", "Будем использовать ANSI-цвета[да/нет]?");
  answer(who.color ? "да" : "нет", "Ваше имя(именительный падеж): ");
  answer(who.name, "Введите имя(родительный падеж): ");
  answer(who.name, "Введите имя(дательный падеж): ");
  answer(who.name, "Введите имя(винительный падеж): ");
  answer(who.name, "Введите имя(творительный падеж): ");
  answer(who.name, "Введите имя(предложный падеж): ");
  answer(who.name, "Введите пароль: ");
  answer(who.password, "Выберите расу: ");
  // The race answer is followed by the class question, whose prompt ends in "[H]]: ".
  answer(who.race.empty() ? FirstFixtureRace() : who.race, "[H]]: ");
  answer(who.clas, "Выберите оружие: ");
  answer(who.weapon, "Выберите направление[злой/добрый/нейтральный]");
  answer(who.align, "Выберите пол[м/ж]: ");
  // With colours on, the prompt has an escape code right after "mv", so the read stops there and
  // then goes on to the end of the line.
  answer(who.sex, who.color ? "mv\x1b" : kPromptEnd);
  if (who.color) got += c.ReadUntil("\r\n");
  return got;
}

std::string CreateCharacter(Client& c, const std::string& name, const std::string& password) {
  NewCharacter who;
  who.name = name;
  who.password = password;
  return CreateCharacter(c, who);
}

std::string Login(Client& c, const std::string& name, const std::string& password,
                  const std::string& prompt_end) {
  std::string got = ChooseCodepage(c);
  c.SendLine(name);
  got += c.ReadUntil("Введите пароль: ");
  c.SendLine(password);
  // `prompt_end` lets a caller wait for a prompt other than a new character's default one.
  return got + c.ReadUntil(prompt_end);
}

}  // namespace e2e
