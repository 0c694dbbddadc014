// Looking: the room, a target, examining, where, inventory, equipment and a
// look around into the neighbouring rooms. None of them changes the world.
#pragma once

#include "commands/command_line.h"

void CommandLook(CommandLine& cmd);        // "см": the room view
void CommandLookAt(CommandLine& cmd);      // "см " name
void CommandExamine(CommandLine& cmd);     // "иссл " name
void CommandWhere(CommandLine& cmd);       // "где"
void CommandInventory(CommandLine& cmd);   // "инв"
void CommandEquipment(CommandLine& cmd);   // "снар"
void CommandLookAround(CommandLine& cmd);  // "огл"
