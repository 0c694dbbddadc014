// The character sheet, line by line as the client receives it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/player.h"
#include "output/char_sheet.h"
#include "support/fresh_test.h"
#include "support/output_capture.h"

using test_views::CapturedSlot;
using test_views::Colored;

namespace {

// The sheet's lines as sent, split at their line ends, colours rendered.
std::vector<std::string> SheetLines(CapturedSlot& slot) {
  // Splits the captured text at each CRLF; any text after the last one fails the check below, so
  // every sheet line must end with its line end.
  std::string got = slot.Take();
  std::vector<std::string> lines;
  std::size_t at = 0;
  for (std::size_t end; (end = got.find("\r\n", at)) != std::string::npos; at = end + 2)
    lines.push_back(got.substr(at, end - at));
  EXPECT_EQ(at, got.size()) << "text after the last line end";
  return lines;
}

// A drunk warrior of level 5 with a worn and a carried load; the words of
// position, thirst, hunger, movement and the grades are those the word views
// give for these values.
void Anton(Player& p) {
  p.name_1 = "Антон";
  p.main_titul = "новичок";
  p.level_n = 5;
  p.rasa = "Человек";
  p.sex = "м";
  p.clas = "W";
  p.align_n = 0;
  p.size_n = 100;
  p.size = 100;
  p.ves_n = 70;
  p.ves = 72;
  // Base and current values differ where the sheet prints both, as Сила 12(10). Single digits
  // print with a leading zero, as 07(09), while -3 prints as is.
  p.sila_n = 12;
  p.sila = 10;
  p.intellect_n = 7;
  p.intellect = 9;
  p.mudrost_n = 11;
  p.mudrost = 11;
  p.lovkost_n = 9;
  p.lovkost = 8;
  p.obayanie_n = 10;
  p.obayanie = 10;
  p.dikcia_n = 5;
  p.dikcia = 5;
  p.pamyat_n = -3;
  p.pamyat = 3;
  p.prakt = 3;
  p.tren = 1;
  p.qp = 0;
  p.pyanka = 10;
  // One above pyanka gives the drunk line; the sober test sets it equal at 10, and the line goes
  // blank.
  p.pyanka_n = 11;
  p.eat = p.eatmax = 100;
  p.golod = 20;
  p.drink = p.drinkmax = 100;
  p.jajda = 20;
  p.gold = 12;
  p.serebro = 345;
  // Shown as 120/1000 on the Рюкзак line.
  p.inventar.vmest = 120;
  // The limits beside these come from strength 12: 12 × 5000 = 60000 for the carried weight and 12
  // × 3000 = 36000 for the worn weight of 500.
  p.inventar.ves = 3400;
  p.zashita_n = 20;
  p.mag_zashita_n = 5;
  p.mag_ataka_n = 75;
  p.ataka_n = 95;
  // Printed as is on the Опыта до уровня line.
  p.opit = 1500;
  p.snaryajenie.ves_snar = 500;
  p.hp = 50;
  p.hpmax_n = 60;
  p.hpmax = 55;
  p.mana = 30;
  p.manamax_n = 30;
  p.manamax = 30;
  p.mv = 80;
  p.mvmax_n = 90;
  p.mvmax = 85;
}

// The expected lines in raw form, colour codes unrendered; tests index it from 0, so index 1 is
// the title line and index 11 the drunk line.
const std::vector<std::string> kAntonSheet = {
    " {G/~~\\~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~/~~\\{w",
    "{g |___{G|   {w{WАнтон{w, новичок                                        {G|{g____|{w",
    "     {G|{C*---*---*---*---*---*---*---*---*---*---*---*---*---*---*{G|{w",
    "     {G| {RУровень: {W5          {C|{R Сила: {W12(10) {C| {RПрактики  : {W3      {G|{w",
    "     {G|{R Раса   : {WЧеловек    {C|{R Интл: {W07(09) {C| {RТренировки: {W1      {G|{w",
    "     {G|{R Пол    : {Wмужской    {C|{R Мудр: {W11(11) {C| {RКвест-очки: {W0      {G|{w",
    "     {G|{R Класс  : {Wвоин       {C|{R Ловк: {W09(08) {C|*---*---*---*---*---{G|{w",
    "     {G|{R Характ.: {Wнейтрал    {C|{RОбаян: {W10(10) {C| {RСостояние: {Wнормал  {G|{w",
    "     {G| {RРазмер: {W100(100)    {C| {RДикц: {W05(05) {C| {RЖажда: {Wнет         {G|{w",
    "     {G| {RВес: {W70(72)         {C|{RПамят: {W-3(03) {C| {RГолод: {Wнет         {G|{w",
    "     {G|{C*---*---*---*---*---*---*---*---*---*---*---*---*---*---*{G|{w",
    "     {G| {YТы пьян{G                                                 |{w",
    "     {G|{C*---*---*---*---*---*---*---*---*---*---*---*---*---*---*{G|{w",
    "     {G| {RЗолото : {Y12         {RЗащ. обычная : {Wочень плохо  [20   ] {G|{w",
    "     {G| {RСеребро: {D345        {RЗащ. от магии: {Wнет          [5    ] {G|{w",
    "     {G| {RРюкзак : {W120/1000   {RАтак. магич. : {Wхорошо       [75   ] {G|{w",
    "     {G| {RВес : {W3400/60000    {RАтак. обычн. : {Wотлично      [95   ] {G|{w",
    "     {G| {RДвижение: {Wпешком  {RОпыта до уровня: {W1500                 {G|{w",
    "     {G| {RСнар: {W500/36000         {C|-*---*---*---*---*---*---*---*-{G|{w",
    "     {G| {RЗдор: {W50/60(55)         {C|                               {G|{w",
    "     {G| {RМана: {W30/30(30)         {C|                               {G|{w",
    "     {G| {RШаги: {W80/90(85)         {C|                               {G|{w",
    "  {G/~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~\\",
    "  \\_______________________________________________________________/{w",
};

class CharSheet : public test_support::FreshTest {
 protected:
  // The sheet is asked for slot 2; slot 3 is captured only to show it gets nothing.
  CapturedSlot viewer{2};
  CapturedSlot other{3};
};

TEST_F(CharSheet, WholeSheetByteForByte) {
  Anton(viewer.player());
  CoutScorePlayer(2);
  std::vector<std::string> got = SheetLines(viewer);
  // A count mismatch stops here, before the loop could read past either vector.
  ASSERT_EQ(got.size(), kAntonSheet.size());
  for (std::size_t i = 0; i < got.size(); ++i)
    EXPECT_EQ(got[i], Colored(kAntonSheet[i])) << "line " << i + 1;
  EXPECT_EQ(other.Take(), "");  // the sheet goes to its owner alone
}

TEST_F(CharSheet, SoberCharacterGetsTheEmptyFramedLine) {
  Anton(viewer.player());
  viewer.player().pyanka_n = 10;
  CoutScorePlayer(2);
  // 57 blanks fill the frame between the bars where the drunk text stood.
  EXPECT_EQ(SheetLines(viewer)[11], Colored("     {G|" + std::string(57, ' ') + "|{w"));
}

TEST_F(CharSheet, TitleBeforeTheName) {
  Anton(viewer.player());
  viewer.player().titul = "{Yсэр{w";
  CoutScorePlayer(2);
  // The padding is 73 minus the byte length of the raw text, colour codes and two-byte letters
  // counted alike.
  std::string title = "{g |___{G|   {w{Yсэр{w {WАнтон{w, новичок";
  EXPECT_EQ(SheetLines(viewer)[1],
            Colored(title + std::string(73 - title.size(), ' ') + "{G|{g____|{w"));
}

// Title texts of 73, 74 and 200 bytes: "{g |___{G|   {w{W" + name + "{w, " is
// 26 bytes with a five-letter name, the main title fills the rest.
TEST_F(CharSheet, LongTitlesContinueOnFramedLines) {
  const std::string head = "{g |___{G|   {w{WАнтон{w, ";
  struct Case {
    int bytes;
    std::vector<std::string> lines;
  };
  // The first line carries 47 x's of the title; the rest wraps onto framed lines of 63 x's, the
  // last one padded. So 74 bytes leave one x over, and 200 leave 63, 63 and 1.
  const std::string x47(47, 'x'), x48(48, 'x'), x174(174, 'x');
  const Case cases[] = {
      {73, {head + x47 + "{G|{g____|{w"}},
      {74, {head + x47 + "{G|{g____|{w", "     {G|{wx" + std::string(62, ' ') + "{G|{w"}},
      {200,
       {head + x47 + "{G|{g____|{w", "     {G|{w" + std::string(63, 'x') + "{G|{w",
        "     {G|{w" + std::string(63, 'x') + "{G|{w",
        "     {G|{wx" + std::string(62, ' ') + "{G|{w"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bytes);
    Anton(viewer.player());
    // Sized so that head and main title together make exactly c.bytes.
    viewer.player().main_titul = std::string(c.bytes - head.size(), 'x');
    CoutScorePlayer(2);
    std::vector<std::string> got = SheetLines(viewer);
    // 23 is the sheet without its title line; the title's own lines take its place.
    ASSERT_EQ(got.size(), 23 + c.lines.size());
    for (std::size_t i = 0; i < c.lines.size(); ++i) EXPECT_EQ(got[1 + i], Colored(c.lines[i]));
    EXPECT_EQ(got[1 + c.lines.size()], Colored(kAntonSheet[2]));  // the separator follows
  }
}

TEST_F(CharSheet, SexClassAndAlignmentWords) {
  struct Case {
    std::size_t line;
    void (*set)(Player&);
    const char* shows;
  };
  // An alignment of 100 or -100 is still neutral; good and evil start one step past, at 101 and
  // -101. An unknown sex or an empty class leaves blanks after the label.
  const Case cases[] = {
      {5, [](Player& p) { p.sex = "ж"; }, "{Wженский "},
      {5, [](Player& p) { p.sex = "x"; }, "{R Пол    : {W    "},
      {6, [](Player& p) { p.clas = "H"; }, "{Wхрамовник "},
      {6, [](Player& p) { p.clas = "M"; }, "{Wмаг "},
      {6, [](Player& p) { p.clas = "C"; }, "{Wклерик "},
      {6, [](Player& p) { p.clas = "T"; }, "{Wвор "},
      {6, [](Player& p) { p.clas = ""; }, "{R Класс  : {W    "},
      {7, [](Player& p) { p.align_n = 100; }, "{Wнейтрал "},
      {7, [](Player& p) { p.align_n = 101; }, "{Wдобрый "},
      {7, [](Player& p) { p.align_n = -100; }, "{Wнейтрал "},
      {7, [](Player& p) { p.align_n = -101; }, "{Wзлой "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shows);
    Anton(viewer.player());
    c.set(viewer.player());
    CoutScorePlayer(2);
    // Only the word is searched for, so the padding on the rest of the line is left out of these
    // checks.
    EXPECT_NE(SheetLines(viewer)[c.line].find(Colored(c.shows)), std::string::npos);
  }
}

// The limits are strength times 5000 and 3000, far past the range of int for
// a very strong character.
TEST_F(CharSheet, StrengthLimitsInSixtyFourBits) {
  Anton(viewer.player());
  // 2,000,000,000 × 5000 = 10,000,000,000,000 and × 3000 = 6,000,000,000,000, the values the two
  // lines must show.
  viewer.player().sila_n = 2000000000;
  CoutScorePlayer(2);
  std::vector<std::string> got = SheetLines(viewer);
  // Index 16 is the Вес line and index 18 the Снар line.
  EXPECT_NE(got[16].find("3400/10000000000000"), std::string::npos) << got[16];
  EXPECT_NE(got[18].find("500/6000000000000"), std::string::npos) << got[18];
}

TEST_F(CharSheet, AWideValuePushesTheLineWithoutCuttingIt) {
  Anton(viewer.player());
  // Fifteen digits overrun the space before the next label, which then follows with no blank.
  viewer.player().gold = 123456789012345LL;
  CoutScorePlayer(2);
  EXPECT_EQ(
      SheetLines(viewer)[13],
      Colored(
          "     {G| {RЗолото : {Y123456789012345{RЗащ. обычная : {Wочень плохо  [20   ] {G|{w"));
}

}  // namespace
