// Login (status 1) and the character-creation dialogue (status 2).
#pragma once

#include <string>

// Steps of the login, kept in Player::step while status is 1.
enum LOGIN_STEP { LOGIN_NAME = 0, LOGIN_ENTER = 1 };

// Steps of the creation dialogue, kept in Player::step while status is 2;
// each is named by the field it fills.
enum CREATE_STEP {
  CREATE_COLOR = 0,
  CREATE_NAME_1 = 1,
  CREATE_NAME_2 = 2,
  CREATE_NAME_3 = 3,
  CREATE_NAME_4 = 4,
  CREATE_NAME_5 = 5,
  CREATE_NAME_6 = 6,
  CREATE_PASS = 7,
  CREATE_RASA = 8,
  CREATE_CLAS = 9,
  CREATE_BOY_UMENIA = 10,
  CREATE_ALIGN = 11,
  CREATE_SEX = 12,
  CREATE_DONE = 13,
};

// One line of a slot in status 1 / status 2 (already KOI8-R, blanks normalised).
void HandleInput_status_1(int slot, std::string line);
void HandleInput_status_2(int slot, std::string line);
