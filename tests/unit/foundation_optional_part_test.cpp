/*
 * Checks the optional parts of OBJ (container, portal, sosud): reading one that was never written
 * gives default values and stores nothing, and Write is what makes the part. It also checks that
 * copies keep only the parts that are stored and change apart from each other, and what CopyObj
 * leaves stored.
 */
#include <gtest/gtest.h>

#include "foundation/copies.h"
#include "foundation/lists.h"
#include "foundation/obj.h"
#include "foundation/optional_part.h"

namespace {

// Reading through -> on a const OBJ gives zero or empty values with no part stored, and a copy of
// that OBJ has no stored parts either.
TEST(OptionalPart, AbsentReadsAsDefaultAndCopiesAsAbsent) {
  const OBJ o;
  EXPECT_EQ(o.container->vmest, 0);
  EXPECT_EQ(o.portal->kol_desk_go, 0);
  EXPECT_EQ(o.sosud->name_1, "");
  EXPECT_FALSE(o.container.stored());
  const OBJ copy = o;
  EXPECT_FALSE(copy.container.stored());
  EXPECT_FALSE(copy.sosud.stored());
}

// Only Write makes the part: a read through a record that is not const
// stores nothing.
TEST(OptionalPart, ReadsThroughAWritableRecordStoreNothing) {
  OBJ o;
  EXPECT_EQ(o.container->vmest, 0);
  EXPECT_EQ(o.sosud->plus.hp, 0);
  const PORTAL& portal = o.portal;
  EXPECT_EQ(portal.door, 0);
  EXPECT_FALSE(o.container.stored() || o.sosud.stored() || o.portal.stored());
  o.sosud.Write();
  EXPECT_TRUE(o.sosud.stored());
}

TEST(OptionalPart, WriteStoresAndCopiesAreIndependent) {
  OBJ o;
  o.container.Write().vmest = 50;
  // All three Write calls return the one stored container, so ListAppend puts 7 at objs[size_inv]
  // and raises size_inv on that same part.
  ListAppend(o.container.Write().objs, o.container.Write().size_inv, 7);
  ASSERT_TRUE(o.container.stored());
  OBJ copy = o;
  copy.container.Write().vmest = 10;
  EXPECT_EQ(o.container->vmest, 50);
  EXPECT_EQ(copy.container->objs[0], 7);
  // Assigning a fresh OBJ drops the stored part, so later reads fall back to default values.
  copy = OBJ();
  EXPECT_FALSE(copy.container.stored());
  EXPECT_EQ(copy.container->vmest, 0);
}

// An instance of a prototype without a vessel part stores none.
TEST(OptionalPart, InstanceStoresOnlyThePartsOfItsPrototype) {
  OBJ box;
  box.container.Write().vmest = 5;
  OBJ made;
  made.sosud.Write().name_1 = "old";
  made.sosud.Write().plus.hpmax = 3;
  // The prototype box stores a container, so made gets one too.
  CopyObj(made, box);
  EXPECT_TRUE(made.container.stored());
  EXPECT_EQ(made.sosud->name_1, "");
  EXPECT_EQ(made.sosud->plus.hpmax, 3);
  OBJ plain;
  // Copying from a default OBJ leaves the vessel part unstored.
  CopyObj(plain, OBJ());
  EXPECT_FALSE(plain.sosud.stored());
}

}  // namespace
