#include "server/connection.h"

#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/select.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>

#include "commands/interpreter.h"
#include "foundation/clock.h"
#include "foundation/codepage.h"
#include "foundation/log.h"
#include "foundation/player.h"
#include "foundation/send.h"
#include "foundation/telnet.h"
#include "foundation/text.h"
#include "mechanics/leave.h"
#include "server/line_form.h"
#include "server/login.h"
#include "server/login_state.h"

const char* const kNoRoomText =
    "\nNo room left for new client.\nSorry, this server is too busy. Try again later!\r\n";

namespace {

const char* const kCodepageQuestion = "Choose the codeing, please: ";

// Closes a socket so that what was sent still reaches the peer: the write
// side is shut first, and unread input is drained (closing with it would
// reset the connection and could destroy the last output in flight).
void CloseSocket(int fd) {
  shutdown(fd, SHUT_WR);
  char sink[4096];
  for (int i = 0; i < 16 && recv(fd, sink, sizeof sink, MSG_DONTWAIT) > 0; ++i) {
  }
  close(fd);
}

void SendGreeting(int slot) {
  SendString(slot, "Tovik-Server: game master Tovik, all rights reserved", true);
  SendString(slot, "Velmora", true);
  SendString(slot, "1 - Unix(KOI8-R)(PuTTY)", true);
  SendString(slot, "2 - DOS(telnet windows)", true);
  SendString(slot, "3 - Windows(JMC, Pelluxa)", true);
  SendString(slot, kCodepageQuestion, false);
}

void RefuseNoRoom(int fd) {
  send(fd, kNoRoomText, std::char_traits<char>::length(kNoRoomText), MSG_NOSIGNAL);
  TypeString(kNoRoomText, true);
  CloseSocket(fd);
}

bool PassingAcceptError(int err) {
  return err == EINTR || err == EAGAIN || err == EWOULDBLOCK || err == ECONNABORTED ||
         err == EMFILE || err == ENFILE || err == ENOBUFS || err == ENOMEM || err == EPROTO ||
         // Network errors of the pending connection that accept reports on Linux.
         err == ENETDOWN || err == ENOPROTOOPT || err == EHOSTDOWN || err == ENONET ||
         err == EHOSTUNREACH || err == EOPNOTSUPP || err == ENETUNREACH;
}

// A passing accept failure: logged at most once a second. Out of
// descriptors, the spare one makes room to take the connection off the
// queue and close it, so that the loop does not wake for it again at once.
void AcceptFailed(int err) {
  long long now = MonotonicMillis();
  if (now - last_accept_error_ms >= 1000) {
    last_accept_error_ms = now;
    errno = err;
    std::perror("accept");
    TypeString("accept", false);
  }
  if ((err == EMFILE || err == ENFILE) && spare_fd >= 0) {
    close(spare_fd);
    spare_fd = -1;
    int fd = accept4(server_socket, nullptr, nullptr, SOCK_CLOEXEC);
    if (fd >= 0) close(fd);
    OpenSpareDescriptor();
  }
}

// Closes the slot's socket once what was queued for it is sent, and frees
// the slot: its socket becomes 0 and its connection record starts afresh.
void CloseConnection(int slot) {
  Player& p = players[slot];
  FlushOutput(slot);
  CloseSocket(p.socket);
  p.socket = 0;
  ResetConnection(slot);
}

// Removes bytes of the slot's input together with their marks.
void EraseInput(int slot, std::size_t pos, std::size_t count) {
  players[slot].input.erase(pos, count);
  std::string& marks = connections[slot].collapsed;
  if (pos < marks.size()) marks.erase(pos, count);
}

bool PasswordAnswer(int status, int step) {
  return (status == STATUS_CREATE && step == CREATE_PASS) ||
         (status == STATUS_LOGIN && step == LOGIN_ENTER);
}

// Cuts every line of the input (and the unfinished tail) to kMaxLineLength.
void CutLongLines(int slot) {
  std::string& input = players[slot].input;
  std::size_t start = 0;
  while (true) {
    std::size_t crlf = input.find("\r\n", start);
    std::size_t end = crlf == std::string::npos ? input.size() : crlf;
    if (end - start > kMaxLineLength) {
      std::size_t keep_end = start + kMaxLineLength;
      if (crlf == std::string::npos) {
        connections[slot].cut.dropping = true;
        connections[slot].cut.dropped_cr = input.back() == '\r';
      }
      EraseInput(slot, keep_end, end - keep_end);
      end = keep_end;
    }
    if (crlf == std::string::npos) return;
    start = end + 2;
  }
}

// Appends decoded bytes and their marks, dropping the rest of a line that is
// being cut, then cuts over-long lines.
void AppendDecoded(int slot, std::string_view bytes, std::string_view marks) {
  if (bytes.empty()) return;
  Connection& in = connections[slot];
  LineCut& cut = in.cut;
  std::string& input = players[slot].input;
  // Input that was replaced by other means carries no marks.
  if (in.collapsed.size() != input.size()) in.collapsed.assign(input.size(), '\0');
  if (cut.dropping) {
    if (cut.dropped_cr && bytes.front() == '\n') {
      input += '\r';
      in.collapsed += '\0';
    } else {
      std::size_t crlf = bytes.find("\r\n");
      if (crlf == std::string_view::npos) {
        cut.dropped_cr = bytes.back() == '\r';
        return;
      }
      bytes.remove_prefix(crlf);
      marks.remove_prefix(std::min(crlf, marks.size()));
    }
    cut = LineCut{};
  }
  input.append(bytes);
  in.collapsed.append(marks);
  in.collapsed.resize(input.size(), '\0');
  CutLongLines(slot);
}

// The menu answer has moved the slot on: what waits behind it came after the
// answer, so it is decoded now as if it arrived at this moment.
void DecodeWaitingInput(int slot) {
  Connection& in = connections[slot];
  std::string waiting = std::move(players[slot].input);
  players[slot].input.clear();
  in.collapsed.clear();
  const LineCut cut = in.cut;
  in.cut = LineCut{};
  AppendInput(slot, waiting);
  // An unfinished over-long line is still being dropped up to its CR LF.
  if (cut.dropping) in.cut = cut;
}

}  // namespace

void OpenSpareDescriptor() {
  if (spare_fd < 0) spare_fd = open("/dev/null", O_RDONLY | O_CLOEXEC);
}

void CloseSpareDescriptor() {
  if (spare_fd >= 0) close(spare_fd);
  spare_fd = -1;
}

void handle_new_connection() {
  int fd = accept4(server_socket, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
  if (fd < 0) {
    int err = errno;
    if (PassingAcceptError(err)) {
      AcceptFailed(err);
      return;
    }
    std::perror("accept");
    TypeString("accept", false);
    server_failed = true;
    return;
  }
  if (fd >= FD_SETSIZE) {
    TypeString("Connection refused:   FD=" + itos(fd) + " is beyond the select set\n", true);
    close(fd);
    return;
  }
  int one = 1;
  setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
  int slot = 0;
  while (slot < MAX_PLAYERS && players[slot].socket != 0) ++slot;
  if (slot == MAX_PLAYERS) {
    RefuseNoRoom(fd);
    return;
  }
  TypeString("Connection accepted:   FD=" + itos(fd) + "; Slot=" + itos(slot) + "\n", true);
  Player& p = players[slot];
  p.socket = fd;
  p.codepage = CODEPAGE_NONE;
  p.status = STATUS_CODEPAGE;
  p.step = 0;
  ResetConnection(slot);
  SendGreeting(slot);
}

void AppendInput(int slot, std::string_view data) {
  if (!ValidSlot(slot) || data.empty()) return;
  // At the menu the bytes stay raw: each menu line is looked at for telnet
  // commands when it is taken, and what waits behind the answer is decoded
  // once the answer is handled.
  if (players[slot].status == STATUS_CODEPAGE) {
    AppendDecoded(slot, data, {});
    return;
  }
  TelnetData decoded;
  TelnetDecode(connections[slot].telnet, data, decoded);
  AppendDecoded(slot, decoded.bytes, decoded.collapsed);
}

void deal_with_data(int slot) {
  if (!ValidSlot(slot) || players[slot].socket == 0 || SlotClosing(slot)) return;
  char buffer[kReadChunk];
  ssize_t n = recv(players[slot].socket, buffer, sizeof buffer, 0);
  if (n == 0) {
    ExitPlayer(slot);
    TypeString("Connection closed!\n", true);
    return;
  }
  if (n < 0) {
    int err = errno;
    // Nothing to read after all: no failure.
    if (err == EAGAIN || err == EWOULDBLOCK || err == EINTR) return;
    TypeString("Error!\n", true);
    errno = err;
    std::perror("recv");
    TypeString("recv", false);
    TypeString("\n" + itos(err) + "\n", true);
    return;
  }
  AppendInput(slot, std::string_view(buffer, static_cast<std::size_t>(n)));
  Backspace(slot);
  handle_line(slot);
}

void FlushOutput(int slot) {
  if (!ValidSlot(slot)) return;
  Connection& c = connections[slot];
  const std::string& queue = c.output;
  int fd = players[slot].socket;
  if (fd == 0 || c.output_broken) return;
  std::size_t sent = 0;
  while (sent < queue.size()) {
    ssize_t n = send(fd, queue.data() + sent, queue.size() - sent, MSG_NOSIGNAL);
    if (n > 0) {
      sent += static_cast<std::size_t>(n);
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) break;
    c.output_broken = true;  // the peer is gone
    c.output.clear();
    return;
  }
  OutputTaken(slot, sent);
}

void FlushAllOutput() {
  for (int slot = 0; slot < MAX_PLAYERS; ++slot)
    if (!connections[slot].output.empty()) FlushOutput(slot);
}

void Backspace(int slot) {
  std::string& input = players[slot].input;
  std::size_t at = input.find('\b');
  if (at == std::string::npos) return;
  if (at == 0) {
    EraseInput(slot, 0, 1);
    SendString(slot, " ", false);
  } else {
    EraseInput(slot, at - 1, 2);
    SendString(slot, " \b", false);
  }
}

void handle_line(int slot) {
  if (!ValidSlot(slot)) return;
  Player& p = players[slot];
  std::size_t crlf = p.input.find("\r\n");
  if (p.socket == 0 || connections[slot].closing || crlf == std::string::npos) return;
  Connection& in = connections[slot];
  const int status = p.status;
  const int step = p.step;
  in.line_taken = true;
  in.line = p.input.substr(0, crlf);
  in.line_collapsed = in.collapsed.substr(0, crlf);
  in.line_codepage = p.codepage;
  in.line_status = status;
  EraseInput(slot, 0, crlf + 2);
  // Only the menu lines, up to the answer, show whether the client speaks
  // telnet: one that negotiates does so on connecting. A line typed ahead
  // behind the answer belongs to the login, where a plain client's "я" may
  // stand before "ъ" or "э".
  if (status == STATUS_CODEPAGE && TelnetCommandIn(in.line)) in.telnet.speaks_telnet = true;
  std::string line = PrepareLine(status, InputToKoi(p.codepage, in.line));
  if (!PasswordAnswer(status, step)) {
    const std::string shown = status == STATUS_CODEPAGE ? EscapeControlBytes(line) : line;
    TypeString("Socket: " + itos(p.socket) + "; Name: " + p.name_1 + "; Command: " + shown + "\n",
               true);
  }
  switch (status) {
    case STATUS_CODEPAGE: HandleInput_status_0(slot, line); break;
    case STATUS_LOGIN: HandleInput_status_1(slot, line); break;
    case STATUS_CREATE: HandleInput_status_2(slot, line); break;
    case STATUS_PLAYING: HandleInput_status_3(slot, line); break;
    default: break;
  }
  // A password among the bytes is kept no longer than its handler runs.
  in.line_taken = false;
  in.line.clear();
  in.line_collapsed.clear();
  if (status == STATUS_CODEPAGE && p.socket != 0 && p.status != STATUS_CODEPAGE)
    DecodeWaitingInput(slot);
}

void HandleInput_status_0(int slot, std::string line) {
  // PuTTY's telnet negotiation puts 21 bytes before the answer.
  if (line.find('1') == 21) {
    SendString(slot, "You work in PuTTY, Windows XP", true);
    line = "1";
  }
  int codepage = 0;
  if (!line.empty()) {
    if (line[0] == '1')
      codepage = CODEPAGE_KOI;
    else if (line[0] == '2')
      codepage = CODEPAGE_ALT;
    else if (line[0] == '3')
      codepage = CODEPAGE_WIN;
  }
  if (codepage == 0) {
    SendString(slot, kCodepageQuestion, false);
    return;
  }
  Player& p = players[slot];
  p.codepage = codepage;
  p.status = STATUS_LOGIN;
  p.step = LOGIN_NAME;
  SendString(slot, kNameQuestion, false);
}

void ExitPlayer(int slot) {
  if (!ValidSlot(slot) || players[slot].socket == 0) return;
  EndConnection(slot);
  CloseConnection(slot);
}

void CloseEndedConnections() {
  bool ended = true;
  while (ended) {
    ended = false;
    for (int slot = 0; slot < MAX_PLAYERS; ++slot) {
      if (players[slot].socket == 0) continue;
      const Connection& c = connections[slot];
      if (c.closing) {
        CloseConnection(slot);
        continue;
      }
      if (!c.output_broken && !OutputStalled(slot)) continue;
      ExitPlayer(slot);
      TypeString("Connection closed!\n", true);
      ended = true;
    }
    // The announcements may have broken further slots. Closing alone queues
    // nothing, so without an end there is nothing new to send.
    if (ended) FlushAllOutput();
  }
}

void CloseAllConnections() {
  for (int slot = 0; slot < MAX_PLAYERS; ++slot)
    if (players[slot].socket != 0) CloseConnection(slot);
}
