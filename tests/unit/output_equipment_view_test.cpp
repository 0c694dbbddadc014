/*
 * Checks the text written for worn equipment, for what a vessel, container or portal shows, and
 * for the litre formatting those use. Each test fills the shared objs, mobs and player records
 * that FreshTest starts empty. It then calls one output function with viewer slot 0 and compares
 * what slot 0 captured with text built by SnarList or written out. Several tests also check that
 * looking up an id with no record leaves objs or mobs the same size.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/obj.h"
#include "foundation/player.h"
#include "foundation/world.h"
#include "output/equipment_view.h"
#include "support/fresh_test.h"
#include "support/output_capture.h"

using test_views::CapturedSlot;
using test_views::Colored;

namespace {

// Filler printed after a slot label when that slot holds nothing.
const char* const kEmpty = "{D(== Ничего ==){w";

// The 21 lines of an equipment list, each slot row filled from `worn`
// (label index 0..17 in display order -> name) or empty.
std::string SnarList(const std::string& header, const std::vector<std::string>& worn) {
  // Labels are in display order. The wrist, finger and weapon labels each appear twice, so only
  // the index tells those rows apart.
  const char* const labels[18] = {
      " < кружится  > ", " < освещение > ", " < голова    > ", " < уши       > ", " < шея       > ",
      " < плечи     > ", " < грудь     > ", " < тело      > ", " < запястье  > ", " < запястье  > ",
      " < палец     > ", " < палец     > ", " < бедра     > ", " < ноги      > ", " < ступни    > ",
      " < держит    > ", " < оружие    > ", " < оружие    > ",
  };
  std::string out = header + "\r\n";
  for (int i = 0; i < 18; ++i) {
    // Section lines come before rows 2 and 15, so rows 0–1, 2–14 and 15–17 form three groups, and
    // the 18 rows plus the header and these two make 21 lines.
    if (i == 2) out += " ___ тело ____\r\n";
    if (i == 15) out += " ___ руки ____\r\n";
    // worn needs at least 18 entries. An empty entry becomes kEmpty, and any other text is printed
    // as given.
    out += labels[i] + (worn[i].empty() ? std::string(kEmpty) : worn[i]) + "\r\n";
  }
  return out;
}

// Slot 0 is the viewer whose output is captured; slot 1 is another character whose equipment slot
// 0 looks at.
class EquipmentView : public test_support::FreshTest {
 protected:
  CapturedSlot viewer{0};
  CapturedSlot other{1};
};

// When viewer and target are both 0, the header reads Твое снаряжение:, and the light sits on row
// 1.
TEST_F(EquipmentView, OwnListWithOnlyALight) {
  objs[3].name_1 = "{Yфакел{w";
  viewer.player().snaryajenie.osveshenie = 3;
  CoutSnarPlayerEffects(0, 0);
  std::vector<std::string> worn(18);
  worn[1] = "{Yфакел{w";
  EXPECT_EQ(viewer.Take(), Colored(SnarList("Твое снаряжение:", worn)));
}

TEST_F(EquipmentView, EveryRowInDisplayOrder) {
  // Each slot field gets its own object named after its display row.
  SNARYAJENIE& s = other.player().snaryajenie;
  // Listed in the same order as the labels, so field i lands on row i: ruki is row 15, orug_p is
  // 16 and orug_l is 17, and distinct ids 100..117 show which field reached which row.
  int* fields[18] = {&s.letaet,    &s.osveshenie, &s.golova, &s.ushi,          &s.sheya,
                     &s.plechi,    &s.grud,       &s.telo,   &s.lev_zapyastie, &s.prav_zapyastie,
                     &s.palci_lev, &s.palci_prav, &s.bedra,  &s.nogi,          &s.stupni,
                     &s.ruki,      &s.orug_p,     &s.orug_l};
  std::vector<std::string> worn(18);
  for (int i = 0; i < 18; ++i) {
    *fields[i] = 100 + i;
    worn[i] = "предмет" + std::to_string(i);
    objs[100 + i].name_1 = worn[i];
  }
  CoutSnarPlayerEffects(0, 1);
  EXPECT_EQ(viewer.Take(), Colored(SnarList("Одето:", worn)));
}

TEST_F(EquipmentView, MobWithASword) {
  objs[9].name_1 = "длинный меч";
  mobs[4].snaryajenie.orug_p = 9;
  CoutSnarMobEffects(0, 4);
  std::vector<std::string> worn(18);
  worn[16] = "длинный меч";
  EXPECT_EQ(viewer.Take(), Colored(SnarList("Одето:", worn)));
}

TEST_F(EquipmentView, UnknownMobAndWornUidWithoutInstance) {
  // Mob 77 has no record, so every row shows the filler and the lookup must not create the mob.
  CoutSnarMobEffects(0, 77);
  EXPECT_EQ(viewer.Take(), Colored(SnarList("Одето:", std::vector<std::string>(18))));
  EXPECT_TRUE(mobs.empty());

  // A slot naming no instance shows its label and nothing after it.
  viewer.player().snaryajenie.golova = 55;
  // Id 55 has no object record, so the row ends right after the label instead of with the filler,
  // and objs stays empty.
  CoutSnarPlayerEffects(0, 0);
  std::string got = viewer.Take();
  EXPECT_NE(got.find(Colored("\r\n < голова    > \r\n")), std::string::npos);
  EXPECT_TRUE(objs.empty());
}

struct SosudCase {
  // Amounts are in thousandths of a litre, as LitreText shows: vmest 1000 prints as 1.000.
  int door, vmest, kol_nap;
  const char* lines;
};

// Doors 0 and 1 show the contents; 2 and 3 show only the closed line. Of the negatives tried, only
// -1 is treated as unknown, while -500 and -30 print as plain numbers. kol_nap 0 gives the empty
// line with the capacity, or the strange-vessel line when vmest is also 0. With vmest -1 and
// kol_nap 0, only the uncertain line is left.
TEST_F(EquipmentView, VesselStates) {
  const std::vector<SosudCase> cases = {
      {1, 1000, 250, "Здесь вода.\r\nНаполнение 0.250 л. Вместимость 1.000 л.\r\n"},
      {0, 12345, 5, "Здесь вода.\r\nНаполнение 0.005 л. Вместимость 12.345 л.\r\n"},
      {0, 500, 0, "Здесь пусто. Вместимость 0.500 л.\r\n"},
      {0, 0, 0, "Здесь пусто. Странный сосуд, в него ничего нельзя налить.\r\n"},
      {0, 1000, -1, "Здесь вода.\r\nТы не можешь сказать ничего определенного о величине.\r\n"},
      {1, -1, 300, "Здесь вода.\r\nТы не можешь сказать ничего определенного о величине.\r\n"},
      {1, -1, 0, "Ты не можешь сказать ничего определенного о величине.\r\n"},
      {2, 1000, 250, "Здесь закрыто.\r\n"},
      {3, 1000, 250, "Здесь закрыто.\r\n"},
      {0, -500, -30, "Здесь вода.\r\nНаполнение -0.030 л. Вместимость -0.500 л.\r\n"},
  };
  OBJ& o = objs[2];
  o.type = "sosud";
  o.sosud.Write().name_1 = "вода";
  for (const SosudCase& c : cases) {
    o.sosud.Write().door = c.door;
    o.sosud.Write().vmest = c.vmest;
    o.sosud.Write().kol_nap = c.kol_nap;
    CoutSostObjEffects(0, 2);
    EXPECT_EQ(viewer.Take(), c.lines) << c.door << " " << c.vmest << " " << c.kol_nap;
  }
}

TEST_F(EquipmentView, ContainerStates) {
  OBJ& box = objs[2];
  box.type = "container";
  objs[10].name_1 = "яблоко";
  objs[11].name_1 = "{Rрубин{w";
  objs[12].name_1 = "нож";
  box.container.Write().objs.Write(0) = 10;
  box.container.Write().objs.Write(1) = 11;
  box.container.Write().objs.Write(2) = 12;
  box.container.Write().objs.Write(3) = 13;  // past the count
  box.container.Write().size_inv = 3;
  // Doors 0 and 1 both list the contents in index order, one name per line after eight spaces.
  for (int door : {0, 1}) {
    box.container.Write().door = door;
    CoutSostObjEffects(0, 2);
    EXPECT_EQ(viewer.Take(),
              Colored("Содержит:\r\n        яблоко\r\n        {Rрубин{w\r\n        нож\r\n"));
  }
  for (int door : {2, 3}) {
    box.container.Write().door = door;
    CoutSostObjEffects(0, 2);
    EXPECT_EQ(viewer.Take(), "Здесь закрыто.\r\n");
  }
  box.container.Write().door = 0;
  // With size_inv 0 the list holds the single word Пусто.
  box.container.Write().size_inv = 0;
  CoutSostObjEffects(0, 2);
  EXPECT_EQ(viewer.Take(), "Содержит:\r\n        Пусто.\r\n");

  // A content naming no instance shows eight blanks and adds nothing.
  box.container.Write().objs.Write(0) = 40;
  box.container.Write().size_inv = 1;
  std::size_t objects = objs.size();
  CoutSostObjEffects(0, 2);
  EXPECT_EQ(viewer.Take(), "Содержит:\r\n        \r\n");
  EXPECT_EQ(objs.size(), objects);
}

TEST_F(EquipmentView, PortalAndOtherTypes) {
  OBJ& o = objs[2];
  o.type = "portal";
  const std::vector<std::pair<int, const char*>> doors = {
      {0, ""}, {1, ""}, {2, "Здесь закрыто.\r\n"}, {3, "Здесь закрыто.\r\n"}};
  for (const auto& [door, lines] : doors) {
    o.portal.Write().door = door;
    CoutSostObjEffects(0, 2);
    EXPECT_EQ(viewer.Take(), lines) << door;
  }
  // Every door field is set closed, so the silence below shows that these types read none of them.
  o.portal.Write().door = 2;
  o.sosud.Write().door = 2;
  o.container.Write().door = 2;
  for (const char* type : {"eat", "mebel_sit", "golova", ""}) {
    o.type = type;
    CoutSostObjEffects(0, 2);
    EXPECT_EQ(viewer.Take(), "") << type;
  }
  std::size_t objects = objs.size();
  // Object 90 does not exist, so nothing is printed and no record is made.
  CoutSostObjEffects(0, 90);
  EXPECT_EQ(viewer.Take(), "");
  EXPECT_EQ(objs.size(), objects);
}

// Millilitres are divided by 1000 with three decimals kept, and the sign stays even below one
// litre: -5 gives -0.005.
TEST(LitreText, ThreeDecimals) {
  const std::vector<std::pair<long long, const char*>> cases = {
      {5, "0.005"},      {250, "0.250"}, {999, "0.999"},   {1000, "1.000"},
      {12345, "12.345"}, {-5, "-0.005"}, {-2500, "-2.500"}};
  for (const auto& [ml, text] : cases) EXPECT_EQ(LitreText(ml), text) << ml;
}

}  // namespace
