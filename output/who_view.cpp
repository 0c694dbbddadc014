/*
 * Sends the who list. Two passes over every slot pick the connected, registered, playing
 * characters: mortals with their race first, then immortals under their own heading, with one
 * count covering both passes.
 */
#include "output/who_view.h"

#include <string>

#include "foundation/player.h"
#include "foundation/send.h"
#include "foundation/text.h"
#include "output/view_records.h"

namespace {

// A socket of 0 marks a free slot.
bool Listed(const Player& p) { return p.socket != 0 && p.reg != 0 && p.status == STATUS_PLAYING; }

std::string NamePart(const Player& p) { return TitledName(p, p.name_1); }

}  // namespace

void CoutWhoOnlineList(int viewer) {
  int count = 0;
  for (int k = 0; k < MAX_PLAYERS; ++k) {
    const Player& p = players[k];
    if (!Listed(p) || TestImmortal(p)) continue;
    ++count;
    SendString(viewer, "     [            ]           {W" + NamePart(p) + ", " + p.rasa, true);
  }
  SendString(viewer, "", true);
  SendString(viewer, "Бессмертные, находящиеся в мире:", true);
  SendString(viewer, "", true);
  for (int k = 0; k < MAX_PLAYERS; ++k) {
    const Player& p = players[k];
    if (!Listed(p) || !TestImmortal(p)) continue;
    ++count;
    SendString(viewer, "      {cБессмертный{w             {D" + NamePart(p), true);
  }
  SendString(viewer, "", true);
  // Raised only, so max_kol_players keeps the highest count any call of this list has seen.
  if (max_kol_players < count) max_kol_players = count;
  SendString(viewer, "Всего игроков {W" + itos(count) + "{w.", true);
  SendString(viewer, "Максимум игроков на сегодня был {W" + itos(max_kol_players) + "{w.", true);
}
