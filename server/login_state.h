// What the login and the creation dialogue share: their texts, the
// per-connection state that has no place in Player, and the name tests.
#pragma once

#include <string>

// Texts used by both dialogues.
extern const char* const kNameQuestion;  // the login's name question
extern const char* const kPassQuestion;
extern const char* const kDefaultPromt;  // the prompt a new character gets
extern const char* const kRule;          // 32 hyphens around race texts

// Per-connection state of the login, indexed by slot. `socket` ties an
// entry to its connection: an entry left from an earlier connection of the
// slot is forgotten when the slot's socket differs.
struct LoginState {
  int socket = 0;
  int wrong_passwords = 0;  // on this connection
  std::string key;          // file key of the character loaded at login
};
LoginState& LoginStateOf(int slot);
void ForgetLoginState(int slot);

// Clears the slot's character like ClearSlotCharacter, but keeps what the
// connection has done so far (its wrong passwords).
void ClearCharacterKeepConnection(int slot);

// The file key of a character name, "" when the name breaks the character
// name rule (so no file is ever touched for it).
std::string KeyOfName(const std::string& name);

// True when another connected slot holds a character whose name has `key`.
bool KeyHeldByOtherSlot(int slot, const std::string& key);

// Puts the character into the game: sends the room view and the prompt.
void ShowEntry(int slot);
