// Entering a portal lying in the room: the travel texts of the portal for the
// traveller, the room he leaves and the room he comes out in, then the move.
#pragma once

#include <string>

#include "commands/command_line.h"

// A travel line of the portal as the others read it: every "$__" becomes the
// traveller's player token prefix "$_" + slot + "_".
std::string PortalTravelLine(int slot, const std::string& line);

// Takes the character through the portal object (of type "portal", door none
// or open): his lines, the destination's and the departure room's, the move
// and the view of the destination.
void EnterPortal(int slot, int obj);

void CommandEnter(CommandLine& cmd);  // "войти "
