// Message delivery: the template expander, the broadcast family and the
// prompt. A template names players by slot ("$_3_name_1"), objects and mobs
// by uid ("$OBJ_12_name_4", "$MOB_7_name_2"); each recipient reads the names
// in the asked case, himself as "ты", immortals in dark grey.
#pragma once

#include <string>

// The six grammatical cases of a name, numbered as the fields name_1..name_6
// and as the case words of the tokens.
enum NameCase {
  kNominative = 1,  // name_1
  kGenitive,        // name_2
  kDative,          // name_3
  kAccusative,      // name_4
  kInstrumental,    // name_5
  kPrepositional,   // name_6
};

// The tokens that name a player by slot, a mob or an object by uid, in a
// case: "$_3_name_1", "$MOB_7_name_4", "$OBJ_12_name_2". Nothing around them.
std::string PlayerToken(int slot, NameCase name_case);
std::string MobToken(int uid, NameCase name_case);
std::string ObjToken(int uid, NameCase name_case);
// As the messages name them: a player in bright white ("{W" token "{w"), a
// mob in yellow ("{Y" token "{w"); objects take no colour of their own.
std::string ColoredPlayerToken(int slot, NameCase name_case);
std::string ColoredMobToken(int uid, NameCase name_case);

// The template as recipient `recipient` reads it. Every token is replaced
// once; a name put in is never searched for tokens again. A malformed token
// cuts the text off where it begins.
std::string ExpandEffects(int recipient, const std::string& text);

// A player's typed text made safe to stand in a template: its "$" can no
// longer begin a token, so what he types is read as he typed it and cannot
// name others or cut the message short. The expander gives the "$" back.
std::string LiteralInTemplate(const std::string& typed);

// Expands and sends the template to a playing, awake slot (then the prompt
// when `prompt` is set); a sleeper or a slot not playing gets nothing.
void SendToPlayerEffects(int slot, std::string text, bool prompt, bool newline);

// The slot's prompt line, after an empty line when `blank_line_first`.
void CoutPromt(int slot, bool blank_line_first);

// Plain broadcasts: each recipient gets the text, a line end and his prompt,
// sleepers included. `except` receives nothing (-1: nobody is excepted).
void SendToAllGame(int except, std::string text);
void SendToAllImmortals(int except, std::string text);
void SendToAllImmortalsLevel(int except, int level, std::string text);
void SendToAllAre(int except, int area_number, std::string text);
void SendToAllAreMe(int slot, std::string text);
void SendToAllAreEffects(int slot, int area_number, std::string text);
void SendToAllRoom(int except, int room_number, int area_number, std::string text);
void SendToAllRoomMe(int slot, std::string text);
// The text as a line to every playing slot whose name_1 is `name`, no prompt.
void SendPlayerName(std::string name, std::string text);

// Expanded broadcasts (sleepers skipped by the expander).
// Everybody playing in the current area (the global `area`) but `slot`.
void SendToAllAreMeEffects(int slot, std::string text);
void SendToAllRoomEffects(int except, int room_number, int area_number, std::string text,
                          bool prompt, bool newline);
// Everybody else in the slot's own room.
void SendToAllRoomMeEffects(int slot, std::string text, bool prompt, bool newline);
// Whether SendToAllRoomMeEffects would find anybody: a text nobody would be
// given need not be built.
bool AnyoneElseInRoom(int slot);
