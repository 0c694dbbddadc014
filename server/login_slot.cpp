// The slot-level pieces shared by the login and the creation dialogue.
#include "foundation/player.h"
#include "foundation/text.h"
#include "output/messages.h"
#include "output/room_view.h"
#include "server/login.h"
#include "server/login_state.h"

const char* const kNameQuestion = "Введите имя или \"создать\" для создания персонажа: ";
const char* const kPassQuestion = "Введите пароль: ";
const char* const kDefaultPromt = "{c<{w%h{c/{R%H{chp {w%m{c/{B%M{cmana {w%v{c/{y%V{cmv{c>{w";
const char* const kRule = "--------------------------------";

static LoginState login_states[MAX_PLAYERS];

LoginState& LoginStateOf(int slot) {
  LoginState& s = login_states[slot];
  if (s.socket != players[slot].socket) {
    s = LoginState{};
    s.socket = players[slot].socket;
  }
  return s;
}

void ForgetLoginState(int slot) {
  if (!ValidSlot(slot)) return;
  login_states[slot] = LoginState{};
}

// Every field but the connection fields back to its start value.
static void ResetCharacterFields(int slot) {
  Player& p = players[slot];
  Player fresh;
  fresh.codepage = p.codepage;
  fresh.socket = p.socket;
  fresh.status = p.status;
  fresh.step = p.step;
  fresh.input = std::move(p.input);
  p = std::move(fresh);
}

void ClearSlotCharacter(int slot) {
  if (!ValidSlot(slot)) return;
  ResetCharacterFields(slot);
  ForgetLoginState(slot);
}

void ClearCharacterKeepConnection(int slot) {
  if (!ValidSlot(slot)) return;
  ResetCharacterFields(slot);
  LoginStateOf(slot).key.clear();
}

std::string KeyOfName(const std::string& name) {
  if (!TestNameSymbols(name)) return "";
  return HashNamePlayer(name);
}

bool KeyHeldByOtherSlot(int slot, const std::string& key) {
  if (key.empty()) return false;
  for (int k = 0; k < MAX_PLAYERS; k++) {
    if (k == slot || players[k].socket == 0 || players[k].name_1.empty()) continue;
    if (HashNamePlayer(players[k].name_1) == key) return true;
  }
  return false;
}

void ShowEntry(int slot) {
  CoutLocation(slot);
  CoutPromt(slot, true);
}
