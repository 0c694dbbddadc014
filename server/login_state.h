// What the login and the creation dialogue share: their texts, the clearing
// of a slot's character, and the name tests.
#pragma once

#include <string>

// Texts used by both dialogues.
extern const char* const kNameQuestion;  // the login's name question
extern const char* const kPassQuestion;
extern const char* const kDefaultPromt;  // the prompt a new character gets
extern const char* const kRule;          // 32 hyphens around race texts

// Clears the slot's character (Player::ResetPlayer) and the login's key of it,
// but keeps what the connection has done so far (its wrong passwords, in
// the slot's Connection record).
void ClearCharacterKeepConnection(int slot);

// True when the lower-cased line starts creation at the login's name
// question; a new character's name must not pass this test, or it could
// never log in.
bool IsCreateWord(const std::string& line);

// The file key of a character name, "" when the name breaks the character
// name rule (so no file is ever touched for it).
std::string KeyOfName(const std::string& name);

// True when another connected slot holds a character whose name has `key`.
bool KeyHeldByOtherSlot(int slot, const std::string& key);

// Puts the character into the game: sends the room view and the prompt.
void ShowEntry(int slot);
