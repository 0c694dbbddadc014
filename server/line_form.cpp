#include "server/line_form.h"

#include "foundation/codepage.h"
#include "foundation/connection_slot.h"
#include "foundation/player.h"
#include "foundation/telnet.h"
#include "foundation/text.h"

namespace {

// Removes the control bytes other than TAB (0x00-0x1F, 0x7F), so that no
// line can carry terminal sequences to other players or forge log lines.
std::string RemoveControlBytes(const std::string& line) {
  std::string out;
  out.reserve(line.size());
  for (unsigned char c : line)
    if (c == '\t' || (c >= 0x20 && c != 0x7F)) out += static_cast<char>(c);
  return out;
}

}  // namespace

std::string PrepareLine(int status, std::string line) {
  if (status != STATUS_CODEPAGE) line = RemoveControlBytes(line);
  return DeleteProbels(line);
}

std::string OldFormOfLine(int slot) {
  if (!ValidSlot(slot) || !connections[slot].line_taken) return "";
  const Connection& c = connections[slot];
  return PrepareLine(c.line_status,
                     OldInputToKoi(c.line_codepage, TelnetOldBytes(c.line, c.line_collapsed)));
}
