// The server process: start-up, the main loop, shutdown.
#include "server/loop.h"

int main() {
  if (!StartServer()) return 1;
  int status = MainLoop();
  ShutdownServer(status == 0);
  return status;
}
