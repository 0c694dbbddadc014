/*
 * Expands name tokens and delivers messages. ExpandEffects cuts a template into pieces and runs
 * three passes in turn: players ("$_"), objects ("$OBJ_"), then mobs ("$MOB_"). A pass searches
 * only pieces still marked original, so a name it puts in is never taken for a token. Dollars a
 * player typed are turned into a control byte by LiteralInTemplate and turned back only after all
 * passes. Plain broadcasts send the raw text and a prompt to every playing slot that a predicate
 * picks; effect broadcasts expand the text per recipient through SendToPlayerEffects, which skips
 * sleepers.
 */
#include "output/messages.h"

#include <string_view>
#include <vector>

#include "foundation/player.h"
#include "foundation/send.h"
#include "foundation/text.h"
#include "foundation/world.h"

namespace {

// A part of a message being expanded: text of the template itself, which
// may still hold tokens, or a name put in, which is final.
struct Piece {
  std::string text;
  bool original;
};

// 1..6 for "name_1".."name_6", 0 for anything else.
int CaseIndex(std::string_view word) {
  // Exactly six bytes are required: "name_7", "name_" and "name_10" all give 0.
  if (word.size() != 6 || word.substr(0, 5) != "name_") return 0;
  unsigned char d = static_cast<unsigned char>(word[5]);
  return d >= '1' && d <= '6' ? d - '0' : 0;
}

template <typename Named>
const std::string& NameInCase(const Named& who, int case_index) {
  // The default case serves case 6; a 0 never arrives here, because ExpandPass stops before
  // calling the name function.
  switch (case_index) {
    case 1: return who.name_1;
    case 2: return who.name_2;
    case 3: return who.name_3;
    case 4: return who.name_4;
    case 5: return who.name_5;
    default: return who.name_6;
  }
}

// Indexed by case; slot 0 is never read. Each pronoun starts with "{w" so it takes the normal
// colour.
const char* const kPronouns[7] = {"", "{wты", "{wтебя", "{wтебе", "{wтебя", "{wтобой", "{wтебе"};

// Replaces every token that begins with `prefix` in the template's own text
// by name(number, case). A malformed token ends the message where it stands.
template <typename NameOf>
void ExpandPass(std::vector<Piece>& pieces, std::string_view prefix, NameOf name) {
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    if (!pieces[i].original) continue;
    std::string& s = pieces[i].text;
    // Only the first token of a piece is handled here; the text after it becomes a new piece
    // searched on a later turn.
    std::size_t at = s.find(prefix);
    if (at == std::string::npos) continue;
    std::size_t number_at = at + prefix.size();
    // The first underscore after the number must be followed by exactly "name_N".
    std::size_t bar = s.find('_', number_at);
    int case_index = 0;
    if (bar != std::string::npos && s.size() - (bar + 1) >= 6)
      case_index = CaseIndex(std::string_view(s).substr(bar + 1, 6));
    if (case_index == 0) {
      // Everything from the token on is dropped, together with every later piece. For example,
      // "Привет $_3_nam" becomes "Привет ".
      s.erase(at);
      pieces.resize(i + 1);
      return;
    }
    // The bytes between prefix and underscore give the number: "$_12_name_3" yields slot 12 in
    // case 3.
    int number = ParseInt(std::string_view(s).substr(number_at, bar - number_at));
    // The rest starts after the seven bytes "_name_N".
    std::string rest = s.substr(bar + 7);
    s.erase(at);
    // The name piece is final and the rest piece stays searchable. For recipient 5, "$_3_name_1
    // бьет $_5_name_4." ends as the name of slot 3, " бьет ", "{wтебя" and ".".
    pieces.insert(pieces.begin() + static_cast<long>(i) + 1,
                  {Piece{name(number, case_index), false}, Piece{std::move(rest), true}});
    ++i;  // the rest is searched next
  }
}

bool Playing(int slot) { return TestInGame(slot); }

// Plain delivery: the text as a line, then an empty line and the prompt.
void SendPlain(int recipient, const std::string& text) {
  SendString(recipient, text, true);
  CoutPromt(recipient, true);
}

// Plain delivery to every playing slot but `except` that `wanted` keeps.
template <typename Wanted>
void SendPlainToAll(int except, const std::string& text, Wanted wanted) {
  for (int r = 0; r < MAX_PLAYERS; ++r)
    if (r != except && Playing(r) && wanted(players[r])) SendPlain(r, text);
}

// Replaces each occurrence of `key` that begins within the first 10000
// bytes of the text; what is put in is not searched again.
void ReplacePlaceholder(std::string& text, std::string_view key, const std::string& value) {
  const std::size_t kSearchLimit = 10000;
  std::size_t pos = 0;
  // The bound is checked on the match's start, so an occurrence starting at or past byte 10000
  // stays. Moving past the inserted value keeps a value that contains the key from being replaced
  // again.
  while ((pos = text.find(key, pos)) != std::string::npos && pos < kSearchLimit) {
    text.replace(pos, key.size(), value);
    pos += value.size();
  }
}

}  // namespace

// Stands for a typed "$" inside a template; input lines never hold control
// bytes, so no player can type it.
constexpr char kLiteralDollar = '\x01';

std::string LiteralInTemplate(const std::string& typed) {
  std::string out = typed;
  for (char& c : out)
    if (c == '$') c = kLiteralDollar;
  return out;
}

namespace {

std::string Token(const char* prefix, int number, NameCase name_case) {
  // The case becomes one digit: Token("$_", 3, kDative) gives "$_3_name_3".
  return prefix + itos(number) + "_name_" + static_cast<char>('0' + name_case);
}

}  // namespace

std::string PlayerToken(int slot, NameCase name_case) { return Token("$_", slot, name_case); }

std::string MobToken(int uid, NameCase name_case) { return Token("$MOB_", uid, name_case); }

std::string ObjToken(int uid, NameCase name_case) { return Token("$OBJ_", uid, name_case); }

std::string ColoredPlayerToken(int slot, NameCase name_case) {
  return "{W" + PlayerToken(slot, name_case) + "{w";
}

std::string ColoredMobToken(int uid, NameCase name_case) {
  return "{Y" + MobToken(uid, name_case) + "{w";
}

std::string ExpandEffects(int recipient, const std::string& text) {
  // Nothing to put in: the text as it stands.
  if (text.find('$') == std::string::npos && text.find(kLiteralDollar) == std::string::npos)
    return text;
  std::vector<Piece> pieces{Piece{text, true}};
  ExpandPass(pieces, "$_", [recipient](int number, int case_index) -> std::string {
    // The recipient sees a pronoun. A slot with no player behind it leaves only "{w", so its name
    // disappears from the text.
    if (number == recipient) return kPronouns[case_index];
    const Player* who = FindPlayer(number);
    if (!who) return "{w";
    return (TestImmortal(*who) ? "{D" : "") + NameInCase(*who, case_index) + "{w";
  });
  ExpandPass(pieces, "$OBJ_", [](int uid, int case_index) -> std::string {
    const OBJ* obj = FindObj(uid);
    // An unknown object or mob uid puts in nothing.
    return obj ? NameInCase(*obj, case_index) : std::string();
  });
  ExpandPass(pieces, "$MOB_", [](int uid, int case_index) -> std::string {
    const MOB* mob = FindMob(uid);
    return mob ? NameInCase(*mob, case_index) : std::string();
  });
  std::string out;
  for (const Piece& piece : pieces) out += piece.text;
  // Restored only after the last pass, so a typed "$" can never start a token.
  for (char& c : out)
    if (c == kLiteralDollar) c = '$';
  return out;
}

void SendToPlayerEffects(int slot, std::string text, bool prompt, bool newline) {
  if (!Playing(slot) || players[slot].sost == "sleep") return;
  SendString(slot, ExpandEffects(slot, text), newline);
  if (prompt) CoutPromt(slot, true);
}

void CoutPromt(int slot, bool blank_line_first) {
  // A slot without a player gets no prompt at all.
  const Player* p = FindPlayer(slot);
  if (!p) return;
  const ROOM& here = RoomOrEmpty(p->area, p->room);
  std::string text = p->promt;
  ReplacePlaceholder(text, "%h", itos(p->hp));
  ReplacePlaceholder(text, "%H", itos(p->hpmax_n));
  ReplacePlaceholder(text, "%m", itos(p->mana));
  ReplacePlaceholder(text, "%M", itos(p->manamax_n));
  ReplacePlaceholder(text, "%v", itos(p->mv));
  ReplacePlaceholder(text, "%V", itos(p->mvmax_n));
  // For non-immortals the "%LOC" text stays in the prompt as typed.
  if (TestImmortal(*p)) ReplacePlaceholder(text, "%LOC", itos(here.number));
  ReplacePlaceholder(text, "%type_loc", here.type);
  // The fight mark is appended after all placeholders, so a prompt template cannot hide it.
  if (p->fight_count > 0) text += " {R(БОЙ){w";
  // The empty line goes with the prompt, so that a cut reply ends as any other.
  SendPrompt(slot, (blank_line_first ? "\r\n" : "") + text);
}

void SendToAllGame(int except, std::string text) {
  SendPlainToAll(except, text, [](const Player&) { return true; });
}

void SendToAllImmortals(int except, std::string text) {
  SendPlainToAll(except, text, [](const Player& p) { return TestImmortal(p); });
}

void SendToAllImmortalsLevel(int except, int level, std::string text) {
  // Unlike SendPlain, this adds an empty line between the text and the prompt. Slots with admin at
  // or above `level` receive it.
  for (int r = 0; r < MAX_PLAYERS; ++r) {
    if (r == except || !Playing(r) || players[r].admin < level) continue;
    SendString(r, text, true);
    SendString(r, "", true);
    CoutPromt(r, true);
  }
}

void SendToAllAre(int except, int area_number, std::string text) {
  SendPlainToAll(except, text, [area_number](const Player& p) { return p.area == area_number; });
}

void SendToAllAreMe(int slot, std::string text) {
  const Player* p = FindPlayer(slot);
  // A slot without a player sends nothing to anyone.
  if (p) SendToAllAre(slot, p->area, std::move(text));
}

void SendToAllAreEffects(int slot, int area_number, std::string text) {
  // The text goes out as a plain broadcast, unexpanded, with prompts and to sleepers as well.
  SendToAllAre(slot, area_number, std::move(text));
}

void SendToAllRoom(int except, int room_number, int area_number, std::string text) {
  SendPlainToAll(except, text, [room_number, area_number](const Player& p) {
    return p.room == room_number && p.area == area_number;
  });
}

void SendToAllRoomMe(int slot, std::string text) {
  const Player* p = FindPlayer(slot);
  if (p) SendToAllRoom(slot, p->room, p->area, std::move(text));
}

void SendPlayerName(std::string name, std::string text) {
  // Every slot whose name_1 matches exactly receives the text, whether that is none, one or
  // several.
  for (int r = 0; r < MAX_PLAYERS; ++r)
    if (Playing(r) && players[r].name_1 == name) SendPlayer(r, text);
}

void SendToAllAreMeEffects(int slot, std::string text) {
  for (int r = 0; r < MAX_PLAYERS; ++r)
    if (r != slot && Playing(r) && players[r].area == ::area)
      SendToPlayerEffects(r, text, true, true);
}

namespace {

// The slots a room broadcast picks.
bool InRoomBut(int r, int except, int room_number, int area_number) {
  // Playing status is not tested here; SendToPlayerEffects tests it for each recipient.
  return r != except && players[r].room == room_number && players[r].area == area_number;
}

}  // namespace

void SendToAllRoomEffects(int except, int room_number, int area_number, std::string text,
                          bool prompt, bool newline) {
  for (int r = 0; r < MAX_PLAYERS; ++r)
    if (InRoomBut(r, except, room_number, area_number))
      SendToPlayerEffects(r, text, prompt, newline);
}

void SendToAllRoomMeEffects(int slot, std::string text, bool prompt, bool newline) {
  const Player* p = FindPlayer(slot);
  if (p) SendToAllRoomEffects(slot, p->room, p->area, std::move(text), prompt, newline);
}

bool AnyoneElseInRoom(int slot) {
  const Player* p = FindPlayer(slot);
  if (!p) return false;
  // Only room and area are compared, so a slot that is not playing or is asleep still makes the
  // answer true.
  for (int r = 0; r < MAX_PLAYERS; ++r)
    if (InRoomBut(r, slot, p->room, p->area)) return true;
  return false;
}
