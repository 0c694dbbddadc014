// The server process: start-up, the main loop, shutdown.
#include "server/loop.h"

int main() {
  if (!StartServer()) return 1;
  const LoopEnd end = MainLoop();
  // Only the reboot counter starts a successor: a stop signal is an operator
  // ending the server.
  ShutdownServer(end == kEndReboot);
  return end == kEndFailed ? 1 : 0;
}
