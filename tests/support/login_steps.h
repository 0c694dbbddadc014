// End-to-end steps of the greeting, the login and the creation dialogue,
// for every test that needs a player in the game.
#pragma once

#include <string>

#include "support/client.h"
#include "support/count.h"

namespace e2e {

// The prompt line a new character's default prompt ends with (colour off).
inline const char* const kPromptEnd = "mv>\r\n";

// KOI8-R text in the code page of a menu answer ("1" KOI8-R, "2" CP866,
// "3" Windows-1251) as it goes on the wire either way: every 0xFF doubled,
// the way a telnet client sends it and the server sends it.
std::string OnWire(const std::string& codepage, const std::string& koi);

// Reads the greeting up to the code-page question, answers `codepage`
// ("1" KOI8-R) and reads up to the name question in that code page.
std::string ChooseCodepage(Client& c, const std::string& codepage = "1");

struct NewCharacter {
  std::string name;  // nominative, also used for the other five cases
  std::string password;
  std::string race;  // "" takes the first race of the fixture world
  std::string clas = "W";
  std::string weapon = "меч";
  std::string align = "нейтральный";
  std::string sex = "м";
  bool color = false;  // ANSI colours; off gives a plain prompt
};

// From a fresh connection: KOI8-R, then the whole creation dialogue. Returns
// everything received; ends when the new character's prompt has arrived.
std::string CreateCharacter(Client& c, const NewCharacter& who);
std::string CreateCharacter(Client& c, const std::string& name, const std::string& password);

// From a fresh connection: KOI8-R, the name and the password. Returns
// everything received; ends when a line ending in `prompt_end` has arrived.
std::string Login(Client& c, const std::string& name, const std::string& password,
                  const std::string& prompt_end = kPromptEnd);

// The first race of the fixture world, as the creation dialogue accepts it.
std::string FirstFixtureRace();

using test_support::Has;

// Sends a line and returns the answer up to and including `until`.
inline std::string Do(Client& c, const std::string& line, const std::string& until = kPromptEnd) {
  c.SendLine(line);
  return c.ReadUntil(until);
}

}  // namespace e2e
