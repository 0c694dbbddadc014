// Wearing and taking off on the player's side: the weight test, replacing a
// slot's occupant, the carry test of a take-off, the bonuses coming and going,
// and the take-off by name over the wear slots.
#include <gtest/gtest.h>

#include <string>

#include "mechanics/bonuses.h"
#include "mechanics/wear.h"
#include "support/hand_world.h"

namespace {

using namespace hand_world;
using test_views::Colored;

// Each test builds the yard afresh, and P is always slot 0, the wearer.
class Wear : public ::testing::Test {
 protected:
  void SetUp() override { Yard(w); }
  Player& P() { return players[0]; }
  // Reads an inventory entry only within kol_objs, the live count.
  int At(int index) { return ListGet(P().inventar.objs, P().inventar.kol_objs, index); }
  // Puts the carried object on as a single wear does.
  int WearCarried(int uid) {
    // The position passed is the object's own place in the inventory, found by its uid.
    return OdetObjOnPlayer(0, uid, ListIndexOf(P().inventar.objs, P().inventar.kol_objs, uid), true,
                           true, true);
  }
  WorldBuilder w;
};

// The call returns -1 once the object is on and hands back the given position when nothing is
// worn, as the tests below show.
TEST_F(Wear, ReplacingTakesTheOldOneOffFirstAndAppendsIt) {
  const int helmet = w.GiveObj(0, 1, kHelmet);
  const int cap = w.GiveObj(0, 1, kCap);
  const int sword = w.GiveObj(0, 1, kSword);
  EXPECT_EQ(WearCarried(helmet), -1);
  EXPECT_EQ(P().snaryajenie.golova, helmet);
  w.ReadAll();

  // The cap sits at position 0 because the worn helmet has left the list; the helmet comes off
  // first, then is appended behind the sword.
  EXPECT_EQ(OdetObjOnPlayer(0, cap, 0, true, true, true), -1);
  EXPECT_EQ(w.Read(0), "Ты снимаешь Шлем.\r\nТы одеваешь Колпак.\r\n");
  EXPECT_EQ(w.Read(1), Colored("{WОлег{w{w снимает Шлем.\r\n"
                               "{WОлег{w{w одевает Колпак.\r\n\r\n>\r\n"));
  EXPECT_EQ(P().snaryajenie.golova, cap);
  ASSERT_EQ(P().inventar.kol_objs, 2);
  EXPECT_EQ(At(0), sword);
  EXPECT_EQ(At(1), helmet);  // the old one is the last entry
  EXPECT_EQ(P().snaryajenie.ves_snar, 1);
  EXPECT_EQ(P().inventar.ves, 15);
  EXPECT_EQ(P().inventar.vmest, 15);

  // Without replace an occupied slot is passed over without a word.
  EXPECT_EQ(OdetObjOnPlayer(0, helmet, 1, false, true, false), 1);
  EXPECT_EQ(w.Read(0), "");
  EXPECT_EQ(w.Read(1), "");
}

TEST_F(Wear, TheWeightTestComesBeforeTheReplacement) {
  // A worn helmet of 2000 plus a cap of 1500 is 3500, over the 3000 limit, so the swap is refused
  // even though 1500 alone would fit.
  P().sila = 1;  // 3000 worn at most; the current strength does not count
  P().sila_n = 100;
  objs[w.GiveObj(0, 1, kHelmet)].ves = 2000;
  const int cap = w.GiveObj(0, 1, kCap);
  objs[cap].ves = 1500;
  WearCarried(At(0));
  w.ReadAll();
  EXPECT_EQ(OdetObjOnPlayer(0, cap, 0, true, true, true), 0);
  EXPECT_EQ(w.Read(0), "У тебя не хватает сил удержать Колпак.\r\n");
  EXPECT_EQ(w.Read(1), "");
  // The refused cap stays at position 0 and the helmet stays worn, so only one entry is carried.
  EXPECT_EQ(At(0), cap);
  EXPECT_EQ(P().inventar.kol_objs, 1);
}

TEST_F(Wear, TakeOffRefusedByVolumeKeepsTheObjectOn) {
  const int coat = w.GiveObj(0, 1, kCoat);
  const int helmet = w.GiveObj(0, 1, kHelmet);
  WearCarried(coat);
  P().inventar.vmest = 980;  // 980 + 30 is beyond the pockets
  w.ReadAll();
  // A copy taken before the refusal, to show the worn weight unchanged.
  const Player before = P();
  SnyatObjWithPlayer(0, coat, false, false);  // even without messages
  EXPECT_EQ(w.Read(0), "Плащ не вмещается тебе в карманы.\r\n");
  EXPECT_EQ(P().snaryajenie.plechi, coat);
  EXPECT_EQ(P().snaryajenie.ves_snar, before.snaryajenie.ves_snar);
  EXPECT_EQ(P().inventar.kol_objs, 1);

  // A replacement whose occupant cannot come back leaves everything as it was.
  objs[helmet].what_to_snar = "plechi";
  EXPECT_EQ(OdetObjOnPlayer(0, helmet, 0, true, true, true), 0);
  EXPECT_EQ(w.Read(0), "Плащ не вмещается тебе в карманы.\r\n");
  EXPECT_EQ(w.Read(1), "");
  EXPECT_EQ(P().snaryajenie.plechi, coat);
  EXPECT_EQ(At(0), helmet);
}

TEST_F(Wear, WearingAndTakingOffRestoresEveryStat) {
  const int coat = w.GiveObj(0, 1, kCoat);
  PLUSES& plus = objs[coat].plus;
  // Each bonus gets its own value from 1 up, so a bonus added to the wrong stat shows: hpmax,
  // first, adds 1; sila, tenth, adds 10; admin, twenty-first, reads 21.
  int value = 1;
  for (int PLUSES::*item :
       {&PLUSES::hpmax,       &PLUSES::manamax,  &PLUSES::mvmax,     &PLUSES::zashita,
        &PLUSES::mag_zashita, &PLUSES::mudrost,  &PLUSES::mag_ataka, &PLUSES::ataka,
        &PLUSES::intellect,   &PLUSES::sila,     &PLUSES::level,     &PLUSES::lovkost,
        &PLUSES::obayanie,    &PLUSES::align,    &PLUSES::dikcia,    &PLUSES::pamyat,
        &PLUSES::eatmax,      &PLUSES::drinkmax, &PLUSES::golod,     &PLUSES::jajda,
        &PLUSES::admin,       &PLUSES::hp,       &PLUSES::mana,      &PLUSES::mv})
    plus.*item = value++;
  const Player before = P();
  WearCarried(coat);
  EXPECT_EQ(P().hpmax_n, before.hpmax_n + 1);
  EXPECT_EQ(P().sila_n, before.sila_n + 10);
  EXPECT_EQ(P().admin, 21);
  // Once worn, the coat leaves the inventory list and its weight, and counts 20 toward worn weight
  // instead.
  EXPECT_EQ(P().inventar.kol_objs, 0);
  EXPECT_EQ(P().inventar.ves, 0);
  EXPECT_EQ(P().snaryajenie.ves_snar, 20);
  EXPECT_EQ(objs[coat].area, 0);

  // Taking off must undo every bonus exactly, including the current values of hp, mana and mv.
  SnyatObjWithPlayer(0, coat, true, true);
  const Player& after = P();
  // Besides each field a bonus touches, sila, hpmax and level are checked to be unchanged after
  // the round trip.
  int Player::*const fields[] = {
      &Player::hpmax_n,       &Player::manamax_n, &Player::mvmax_n,     &Player::zashita_n,
      &Player::mag_zashita_n, &Player::mudrost_n, &Player::mag_ataka_n, &Player::ataka_n,
      &Player::intellect_n,   &Player::sila_n,    &Player::level_n,     &Player::lovkost_n,
      &Player::obayanie_n,    &Player::align_n,   &Player::dikcia_n,    &Player::pamyat_n,
      &Player::eatmax,        &Player::drinkmax,  &Player::golod,       &Player::jajda,
      &Player::admin,         &Player::hp,        &Player::mana,        &Player::mv,
      &Player::sila,          &Player::hpmax,     &Player::level};
  for (int Player::*field : fields) EXPECT_EQ(after.*field, before.*field);
  EXPECT_EQ(after.snaryajenie.ves_snar, 0);
  EXPECT_EQ(after.snaryajenie.plechi, 0);
  EXPECT_EQ(after.inventar.kol_objs, 1);
  EXPECT_EQ(after.inventar.ves, before.inventar.ves);
  EXPECT_EQ(after.inventar.vmest, before.inventar.vmest);
  EXPECT_EQ(At(0), coat);
}

TEST_F(Wear, TakingOffByNameCountsTheSlotsInOrder) {
  const int sword = w.GiveObj(0, 1, kSword);
  const int dagger = w.GiveObj(0, 1, kDagger);
  objs[dagger].dop_names = "меч";
  WearCarried(sword);   // orug_p
  WearCarried(dagger);  // ruki
  w.ReadAll();
  // This seeks the second match: ordinal 2 counts down on each matching slot, and the object is
  // taken off where it reaches 0. bulk -1 stays as it is for a single removal.
  int bulk = -1, ordinal = 2;
  WalkFound found = WalkFound::kNothing;
  // The sword matches by name, so the ordinal drops to 1 and the sword stays on.
  SpecialSnyatFunction(0, P().snaryajenie.orug_p, "Меч", bulk, found, ordinal, true);
  EXPECT_EQ(ordinal, 1);
  EXPECT_EQ(found, WalkFound::kNothing);
  EXPECT_EQ(P().snaryajenie.orug_p, sword);
  // An empty slot matches nothing and leaves the ordinal at 1.
  SpecialSnyatFunction(0, P().snaryajenie.golova, "Меч", bulk, found, ordinal, true);  // empty
  EXPECT_EQ(ordinal, 1);
  // The dagger matches by its keyword, brings the ordinal to 0 and is taken off with messages to
  // both slots.
  SpecialSnyatFunction(0, P().snaryajenie.ruki, "Меч", bulk, found, ordinal, true);
  EXPECT_EQ(ordinal, 0);
  EXPECT_EQ(found, WalkFound::kOne);
  EXPECT_EQ(bulk, -1);
  EXPECT_EQ(P().snaryajenie.ruki, 0);
  EXPECT_EQ(w.Read(0), "Ты снимаешь Кинжал.\r\n");
  EXPECT_EQ(w.Read(1), Colored("{WОлег{w{w снимает Кинжал.\r\n\r\n>\r\n"));

  // "Все" takes off whatever it is, without the room's prompt, and leaves the
  // ordinal alone.
  SpecialSnyatFunction(0, P().snaryajenie.orug_p, "Все", bulk, found, ordinal, false);
  EXPECT_EQ(found, WalkFound::kAll);
  EXPECT_EQ(bulk, -2);
  EXPECT_EQ(ordinal, 0);
  EXPECT_EQ(P().snaryajenie.orug_p, 0);
  EXPECT_EQ(w.Read(0), "");  // announce off
  // The sword comes back behind the dagger, at position 1.
  EXPECT_EQ(At(1), sword);
}

TEST_F(Wear, AWrongPositionOrAnObjectNotWornChangesNothing) {
  const int helmet = w.GiveObj(0, 1, kHelmet);
  const int sword = w.GiveObj(0, 1, kSword);
  // Position 1 holds the sword, not the helmet, so the call hands back 1 and wears nothing.
  EXPECT_EQ(OdetObjOnPlayer(0, helmet, 1, true, true, true), 1);
  EXPECT_EQ(OdetObjOnPlayer(0, 0, 0, true, true, true), 0);
  SnyatObjWithPlayer(0, sword, true, true);  // carried, not worn
  SnyatObjWithPlayer(0, 0, true, true);
  EXPECT_EQ(w.Read(0), "");
  EXPECT_EQ(w.Read(1), "");
  EXPECT_EQ(P().inventar.kol_objs, 2);
  EXPECT_EQ(P().snaryajenie.golova, 0);
  EXPECT_EQ(P().snaryajenie.ves_snar, 0);
}

}  // namespace
