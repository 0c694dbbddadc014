// The precondition gate of the commands: position and fight, by kind of command.
#pragma once

// The kinds of command the gate judges, one per key of the command table.
enum GateKey : int {
  kGateNone = 0,  // no gate: the command acts in any position
  kGateLookRoom,  // "look_room": looking
  kGateGde,       // "gde": asking where one is
  kGateDelat,     // "delat": handling things
  kGateGo,        // "go": moving
  kGateRun,       // "run": fleeing
  kGateBoy,       // "boy": attacking
  kGateEat,       // "eat"
  kGateDrink,     // "drink"
  kGateScore,     // "score"
  kGateSleep,     // "sleep"
  kGateSit,       // "sit"
  kGateStand,     // "stand"
  kGateSystem,    // "system": the prompt
};

// True when the command of that kind may act; otherwise the actor has been
// told why (kGateNone, or a key the gate does not know, refuses silently).
bool TestStartCommand(int slot, GateKey key);
