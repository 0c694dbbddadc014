/*
 * Builds the character sheet as a framed scroll and sends it to the slot one line at a time, each
 * with a line end. The player record is read once through PlayerOrEmpty, while condition words
 * (state, thirst, hunger, movement, grades) come from helpers keyed by the slot. The top edge and
 * the title lines from SendTitle come first. Separators then frame three blocks: personal data
 * beside the eight current(base) stat pairs and counters, a drunk-or-blank line, and money, loads,
 * grades and vitals. The bottom roll closes the sheet.
 */
#include "output/char_sheet.h"

#include <string>

#include "foundation/send.h"
#include "foundation/text.h"
#include "output/view_records.h"
#include "output/words.h"

namespace {

// Widths count bytes as built, colour codes included; a longer piece is
// never cut.
std::string Pad(std::string text, std::size_t width) {
  // A piece already at or past the width comes back as it is; "{Wab" (4 bytes) padded to 6 gains
  // two spaces.
  if (text.size() < width) text.append(width - text.size(), ' ');
  return text;
}

// Each one-character half gets a leading zero: 5 and 5 give 05(05).
std::string StatPair(int current, int base) {
  // Only a one-character result gains the zero; anything of two or more characters is kept whole,
  // so 100 and 18 give 100(18).
  auto two = [](int v) {
    std::string s = itos(v);
    return s.size() == 1 ? "0" + s : s;
  };
  return two(current) + "(" + two(base) + ")";
}

// No zero padding here, unlike StatPair; size and weight rows pad the whole pair instead.
std::string PlainPair(int current, int base) { return itos(current) + "(" + itos(base) + ")"; }

// For example, 30, 45 and 50 give "30/45(50)".
std::string Vitals(int now, int max_now, int max_base) {
  return itos(now) + "/" + itos(max_now) + "(" + itos(max_base) + ")";
}

// Any other value gives an empty word, so the label stands with nothing after it.
std::string SexWord(const std::string& sex) {
  if (sex == "м") return "мужской";
  if (sex == "ж") return "женский";
  return "";
}

std::string ClassWord(const std::string& clas) {
  if (clas == "W") return "воин";
  if (clas == "M") return "маг";
  if (clas == "C") return "клерик";
  if (clas == "T") return "вор";
  if (clas == "H") return "храмовник";
  return "";
}

// Both bounds are strict: 100 and -100 read as neutral, 101 as good and -101 as evil.
std::string AlignWord(int align) {
  if (align > 100) return "добрый";
  if (align < -100) return "злой";
  return "нейтрал";
}

// The scroll's rolled ends and bars, drawn by count.
const std::string kTopEdge = " {G/~~\\" + std::string(59, '~') + "/~~\\{w";
// Five spaces, a green bar, then 14 cyan "*---" units and a closing "*": 57 visible columns
// inside, the same as the drunk line (8 characters plus 49 spaces) and the blank line (57 spaces).
const std::string kSeparator = [] {
  std::string bar = "     {G|{C";
  for (int i = 0; i < 14; ++i) bar += "*---";
  return bar + "*{G|{w";
}();
const std::string kVitalsEnd = "{C|" + std::string(31, ' ') + "{G|{w";
// The upper half of the bottom roll ends green; the last line resets it.
const std::string kBottomTop = "  {G/" + std::string(63, '~') + "\\";
const std::string kBottomEnd = "  \\" + std::string(63, '_') + "/{w";

// Measured in bytes of the built text, colour codes and the frame prefix included.
constexpr std::size_t kTitleWidth = 73;

// The title line, continued on further framed lines when it is too long;
// the cut counts bytes only.
void SendTitle(int slot, const Player& p) {
  std::string text = "{g |___{G|   {w";
  // A title is followed by one space only when it is present, so an empty title leaves no gap
  // before the name.
  if (!p.titul.empty()) text += p.titul + " ";
  text += "{W" + p.name_1 + "{w, " + p.main_titul;
  if (text.size() <= kTitleWidth) {
    SendString(slot, Pad(text, kTitleWidth) + "{G|{g____|{w", true);
    return;
  }
  // The first line takes exactly 73 bytes. Each continuation line puts the 10-byte prefix "
  // {G|{w" before the rest, so it carries 63 more bytes. For example, a 150-byte text sends 73
  // bytes, then 63, then the last 14 padded out.
  SendString(slot, text.substr(0, kTitleWidth) + "{G|{g____|{w", true);
  std::string rest = text.substr(kTitleWidth);
  // Each pass removes 63 bytes of text, so the loop always reaches a short line and returns.
  for (;;) {
    std::string line = "     {G|{w" + rest;
    if (line.size() <= kTitleWidth) {
      SendString(slot, Pad(line, kTitleWidth) + "{G|{w", true);
      return;
    }
    SendString(slot, line.substr(0, kTitleWidth) + "{G|{w", true);
    rest = line.substr(kTitleWidth);
  }
}

// One line of the lower block: a label and value, a grade word and its number.
std::string GradeLine(const std::string& head, const std::string& value, std::size_t width,
                      const std::string& grade_label, int slot, const std::string& stat,
                      int stat_value) {
  // The value is padded to `width`, the grade word from GetStringOcen to 13 and the number to 5.
  // For example, defence 42 appears as "[42   ] " before the closing bar.
  return head + Pad(value, width) + grade_label + Pad(GetStringOcen(slot, stat), 13) + "[" +
         Pad(itos(stat_value), 5) + "] {G|{w";
}

}  // namespace

void CoutScorePlayer(int slot) {
  const Player& p = PlayerOrEmpty(slot);
  // Every sheet line goes to this slot alone, with a line end.
  auto line = [slot](const std::string& text) { SendString(slot, text, true); };
  // The limits are products of the current strength: kept in 64 bits.
  const long long carry_limit = static_cast<long long>(p.sila_n) * 5000;
  const long long wear_limit = static_cast<long long>(p.sila_n) * 3000;

  line(kTopEdge);
  SendTitle(slot, p);
  line(kSeparator);
  // The whole left cell, frame codes included, is padded to 33 bytes, so the stat column starts at
  // the same byte in these five rows.
  line(Pad("     {G| {RУровень: {W" + itos(p.level_n), 33) + "{C|{R Сила: {W" +
       StatPair(p.sila_n, p.sila) + " {C| {RПрактики  : {W" + Pad(itos(p.prakt), 7) + "{G|{w");
  line(Pad("     {G|{R Раса   : {W" + p.rasa, 33) + "{C|{R Интл: {W" +
       StatPair(p.intellect_n, p.intellect) + " {C| {RТренировки: {W" + Pad(itos(p.tren), 7) +
       "{G|{w");
  line(Pad("     {G|{R Пол    : {W" + SexWord(p.sex), 33) + "{C|{R Мудр: {W" +
       StatPair(p.mudrost_n, p.mudrost) + " {C| {RКвест-очки: {W" + Pad(itos(p.qp), 7) + "{G|{w");
  line(Pad("     {G|{R Класс  : {W" + ClassWord(p.clas), 33) + "{C|{R Ловк: {W" +
       StatPair(p.lovkost_n, p.lovkost) + " {C|*---*---*---*---*---{G|{w");
  line(Pad("     {G|{R Характ.: {W" + AlignWord(p.align_n), 33) + "{C|{RОбаян: {W" +
       StatPair(p.obayanie_n, p.obayanie) + " {C| {RСостояние: {W" +
       Pad(GetStringSostPlayer(slot), 8) + "{G|{w");
  // The size and weight rows pad only the value after their label (12 and 15 bytes) rather than
  // the whole cell.
  line("     {G| {RРазмер: {W" + Pad(PlainPair(p.size_n, p.size), 12) + "{C| {RДикц: {W" +
       StatPair(p.dikcia_n, p.dikcia) + " {C| {RЖажда: {W" + Pad(GetStringJajda(slot), 12) +
       "{G|{w");
  line("     {G| {RВес: {W" + Pad(PlainPair(p.ves_n, p.ves), 15) + "{C|{RПамят: {W" +
       StatPair(p.pamyat_n, p.pamyat) + " {C| {RГолод: {W" + Pad(GetStringGolod(slot), 12) +
       "{G|{w");
  line(kSeparator);
  // A drunk player has pyanka below pyanka_n. Otherwise an empty framed line of 57 spaces keeps
  // the scroll the same height.
  if (p.pyanka < p.pyanka_n)
    line("     {G| {YТы пьян{G" + std::string(49, ' ') + "|{w");
  else
    line("     {G|" + std::string(57, ' ') + "|{w");
  line(kSeparator);
  line(GradeLine("     {G| {RЗолото : {Y", itos(p.gold), 11, "{RЗащ. обычная : {W", slot, "zashita",
                 p.zashita_n));
  line(GradeLine("     {G| {RСеребро: {D", itos(p.serebro), 11, "{RЗащ. от магии: {W", slot,
                 "mag_zashita", p.mag_zashita_n));
  // The backpack fill is shown against a fixed 1000, not against a value from the record.
  line(GradeLine("     {G| {RРюкзак : {W", itos(p.inventar.vmest) + "/1000", 11,
                 "{RАтак. магич. : {W", slot, "mag_ataka", p.mag_ataka_n));
  // This row's value column is 14 bytes wide, because the carry limit can run to many digits.
  line(GradeLine("     {G| {RВес : {W", itos(p.inventar.ves) + "/" + itos(carry_limit), 14,
                 "{RАтак. обычн. : {W", slot, "ataka", p.ataka_n));
  line("     {G| {RДвижение: {W" + Pad(GetStringDvijPlayer(slot), 8) + "{RОпыта до уровня: {W" +
       Pad(itos(p.opit), 21) + "{G|{w");
  line("     {G| {RСнар: {W" + Pad(itos(p.snaryajenie.ves_snar) + "/" + itos(wear_limit), 18) +
       "{C|-*---*---*---*---*---*---*---*-{G|{w");
  // Each vitals row reads current/current maximum(base maximum), and its cell is closed by the
  // shared cyan-and-green end.
  line("     {G| {RЗдор: {W" + Pad(Vitals(p.hp, p.hpmax_n, p.hpmax), 18) + kVitalsEnd);
  line("     {G| {RМана: {W" + Pad(Vitals(p.mana, p.manamax_n, p.manamax), 18) + kVitalsEnd);
  line("     {G| {RШаги: {W" + Pad(Vitals(p.mv, p.mvmax_n, p.mvmax), 18) + kVitalsEnd);
  line(kBottomTop);
  line(kBottomEnd);
}
