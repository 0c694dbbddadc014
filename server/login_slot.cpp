// The slot-level pieces shared by the login and the creation dialogue.
#include "foundation/connection_slot.h"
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

// Only the key is cleared from the Connection record, so login.wrong_passwords keeps counting
// across retries; an invalid slot is left untouched.
void ClearCharacterKeepConnection(int slot) {
  if (!ValidSlot(slot)) return;
  players[slot].ResetPlayer();
  connections[slot].login.key.clear();
}

// A prefix test: any line beginning with "создать" counts, and StepName refuses such a name for
// the same reason.
bool IsCreateWord(const std::string& line) { return StartsWith(line, "создать"); }

// Both FindCharacter and StepName take "" as a refusal.
std::string KeyOfName(const std::string& name) {
  if (!TestNameSymbols(name)) return "";
  return HashNamePlayer(name);
}

// Counts any connected slot with a first name, not only those in the game, so a character still
// being created or awaiting its password also holds its key.
bool KeyHeldByOtherSlot(int slot, const std::string& key) {
  if (key.empty()) return false;
  for (int k = 0; k < MAX_PLAYERS; k++) {
    if (k == slot || players[k].socket == 0 || players[k].name_1.empty()) continue;
    if (HashNamePlayer(players[k].name_1) == key) return true;
  }
  return false;
}

// The room view goes first so that the prompt ends the output.
void ShowEntry(int slot) {
  CoutLocation(slot);
  CoutPromt(slot, true);
}
