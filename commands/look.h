// Looking: the room, a target, examining, where, inventory, equipment and a
// look around into the neighbouring rooms. None of them changes the world.
#pragma once

#include "commands/command_line.h"

void CommandLook(COMMAND_LINE& cmd);        // "см": the room view
void CommandLookAt(COMMAND_LINE& cmd);      // "см " name
void CommandExamine(COMMAND_LINE& cmd);     // "иссл " name
void CommandWhere(COMMAND_LINE& cmd);       // "где"
void CommandInventory(COMMAND_LINE& cmd);   // "инв"
void CommandEquipment(COMMAND_LINE& cmd);   // "снар"
void CommandLookAround(COMMAND_LINE& cmd);  // "огл"
