// The precondition gate of the commands: position and fight, by kind of command.
#pragma once

// The kinds of command the gate judges, one per key of the command table.
enum GATE_KEY : int {
  GATE_NONE = 0,   // no gate: the command acts in any position
  GATE_LOOK_ROOM,  // "look_room": looking
  GATE_GDE,        // "gde": asking where one is
  GATE_DELAT,      // "delat": handling things
  GATE_GO,         // "go": moving
  GATE_RUN,        // "run": fleeing
  GATE_BOY,        // "boy": attacking
  GATE_EAT,        // "eat"
  GATE_DRINK,      // "drink"
  GATE_SCORE,      // "score"
  GATE_SLEEP,      // "sleep"
  GATE_SIT,        // "sit"
  GATE_STAND,      // "stand"
  GATE_SYSTEM,     // "system": the prompt
};

// True when the command of that kind may act; otherwise the actor has been
// told why (GATE_NONE, or a key the gate does not know, refuses silently).
bool TestStartCommand(int slot, GATE_KEY key);
