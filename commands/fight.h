// Fight commands: attacking a mob (or only announcing an attack on a player)
// and fleeing from every fight at once.
#pragma once

#include "commands/command_line.h"

// "убить ", "уб ", "у " name: stands the attacker up, then the gate "boy";
// a mob of the room joins his opponents and the first round runs at once.
void CommandAttack(CommandLine& cmd);
// "сбежать", "сбеж": a dexterity roll and a usable exit, both drawn.
void CommandFlee(CommandLine& cmd);
