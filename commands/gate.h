// The precondition gate of the commands: position and fight, by kind of command.
#pragma once

#include <string>

// True when the command of that kind may act; otherwise the actor has been
// told why (a key the gate does not know refuses silently).
bool TestStartCommand(int slot, const std::string& key);
