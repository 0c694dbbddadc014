// Door commands: open, close, lock and unlock. A direction word works the
// door of that exit (and the far side of the passage where it agrees); any
// other argument names a carried object or one lying in the room, whose lid
// or door the object rules work.
#pragma once

#include "commands/command_line.h"

// The exit door of the current room in that direction, for the acting
// player, by verb (DoorVerbKind): the near side, then the far side.
void WorkExitDoor(int slot, int direction, int verb);

// The direction an argument names ("с", "север", ... "н", "вниз", "вн");
// -1 for any other text.
int DoorDirectionByWord(const std::string& word);

void CommandOpen(CommandLine& cmd);    // "откр "
void CommandClose(CommandLine& cmd);   // "закр "
void CommandLock(CommandLine& cmd);    // "зап "
void CommandUnlock(CommandLine& cmd);  // "отп "
