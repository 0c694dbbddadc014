// Fuzz target: the input road. The input is what a client sends, cut into
// reads as the socket would deliver them, through the code-page menu, the
// login, the creation dialogue and the command interpreter of the sample
// world; the slot's output is read and thrown away as it comes.
#include <fcntl.h>
#include <sys/socket.h>

#include <string_view>

#include "fuzz/fuzz_support.h"
#include "server/connection.h"

namespace {

int client = -1;

void Drain() {
  FlushOutput(0);
  char buf[65536];
  while (recv(client, buf, sizeof buf, MSG_DONTWAIT) > 0) {
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fputs("usage: input_fuzz WORLD_DIR < input\n", stderr);
    return 2;
  }
  fuzz::Prepare(argv[1]);
  const std::string input = fuzz::ReadInput();

  int pair[2];
  if (socketpair(AF_UNIX, SOCK_STREAM, 0, pair) != 0) return 1;
  fcntl(pair[0], F_SETFL, O_NONBLOCK);
  fcntl(pair[1], F_SETFL, O_NONBLOCK);
  players[0].socket = pair[0];
  players[0].status = STATUS_CODEPAGE;
  client = pair[1];

  // Reads as the socket gives them; after each, one line as deal_with_data
  // takes it, then the waiting lines as the ticks take them.
  for (std::size_t at = 0; at < input.size() && players[0].socket != 0; at += kReadChunk) {
    AppendInput(0, std::string_view(input).substr(at, kReadChunk));
    Backspace(0);
    handle_line(0);
    Drain();
  }
  for (int i = 0;
       i < 1000 && players[0].socket != 0 && players[0].input.find('\n') != std::string::npos;
       ++i) {
    Backspace(0);
    handle_line(0);
    Drain();
  }
  if (players[0].socket != 0) ExitPlayer(0);
  return 0;
}
