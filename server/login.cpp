// The login: a character's name, then its password (status 1).
#include "server/login.h"

#include "foundation/connection_slot.h"
#include "foundation/log.h"
#include "foundation/player.h"
#include "foundation/send.h"
#include "foundation/text.h"
#include "mechanics/leave.h"
#include "output/messages.h"
#include "server/line_form.h"
#include "server/login_state.h"
#include "store/password.h"
#include "store/player_file.h"

namespace {

// Wrong passwords one connection may type before it is ended.
const int kMaxWrongPasswords = 3;

void AskName(int slot) { SendString(slot, kNameQuestion, false); }

// Reads the player file of `key` into the cleared slot; the objects wait
// until the password is known to be right.
bool LoadCharacterFile(int slot, const std::string& key) {
  ClearCharacterKeepConnection(slot);
  return LoadPlayerFile(slot, key);
}

// Characters stored before a doubled 0xFF and Ё, ё were decoded keep their
// names and passwords in the line's old form (OldFormOfLine), lower-cased
// like the line; "" when it is no different.
std::string OldForm(int slot, const std::string& line) {
  std::string old = LittleLetter(OldFormOfLine(slot));
  return old == line ? "" : old;
}

// Loads the character of the typed name, when the name keeps the rule and
// its player file exists.
bool FindCharacter(int slot, const std::string& name) {
  std::string key = KeyOfName(LittleLetterBigOne(name));
  if (key.empty() || !LoadCharacterFile(slot, key)) return false;
  connections[slot].login.key = key;
  return true;
}

void LoginName(int slot, const std::string& line) {
  if (IsCreateWord(line)) {
    players[slot].status = STATUS_CREATE;
    players[slot].step = CREATE_COLOR;
    SendString(slot, "Для продолжения нажмите <enter>...", true);
    return;
  }
  if (line.empty()) {
    AskName(slot);
    return;
  }
  bool found = FindCharacter(slot, line);
  if (!found) {
    const std::string old = OldForm(slot, line);
    found = !old.empty() && FindCharacter(slot, old);
  }
  if (found) {
    players[slot].step = LOGIN_ENTER;
    SendString(slot, kPassQuestion, false);
    return;
  }
  SendString(slot, "Нет такого персонажа!", true);
  AskName(slot);
}

void WrongPassword(int slot) {
  int wrong = ++connections[slot].login.wrong_passwords;
  SendString(slot, "Неверный пароль!", true);
  ClearCharacterKeepConnection(slot);
  players[slot].step = LOGIN_NAME;
  if (wrong >= kMaxWrongPasswords) {
    TypeString("Too many wrong passwords: Socket=" + itos(players[slot].socket) +
                   "; Slot=" + itos(slot) + "; connection ended\n",
               true);
    EndConnection(slot);
    return;
  }
  AskName(slot);
}

// The character is now known to be the player's: a copy of it still in the
// game elsewhere leaves as if its player had quit (announced, saved), so it
// is never in two slots. Then the character is read again from its file in
// every case, just before its objects: a save made while this connection
// waited for the password (the copy's leaving, a drop, a quit) must not be
// paired with the player file read before it.
bool TakeOverCharacter(int slot) {
  std::string key = connections[slot].login.key;
  if (key.empty()) return false;
  for (int k = 0; k < MAX_PLAYERS; k++) {
    if (k == slot || !TestInGame(k)) continue;
    if (HashNamePlayer(players[k].name_1) != key) continue;
    EndConnection(k);
  }
  if (!LoadCharacterFile(slot, key)) return false;
  connections[slot].login.key = key;
  LoadPlayerObjs(slot, key);
  return true;
}

void LoginPassword(int slot, const std::string& line) {
  if (!CheckPassword(players[slot].pass, line)) {
    const std::string old = OldForm(slot, line);
    if (old.empty() || !CheckPassword(players[slot].pass, old)) {
      WrongPassword(slot);
      return;
    }
  }
  if (!TakeOverCharacter(slot)) {
    ClearCharacterKeepConnection(slot);
    players[slot].step = LOGIN_NAME;
    SendString(slot, "Нет такого персонажа!", true);
    AskName(slot);
    return;
  }
  connections[slot].login = LoginState{};
  players[slot].status = STATUS_PLAYING;
  players[slot].step = 0;
  SendToAllGame(slot, "# {W" + players[slot].name_1 + " {wпоявился в этом мире.");
  ShowEntry(slot);
}

}  // namespace

void HandleInput_status_1(int slot, std::string line) {
  if (!ValidSlot(slot)) return;
  line = LittleLetter(line);
  if (players[slot].step == LOGIN_ENTER)
    LoginPassword(slot, line);
  else
    LoginName(slot, line);
}
