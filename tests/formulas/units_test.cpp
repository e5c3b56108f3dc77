// The SI prefixes: to the base unit and back by exact powers of ten, so that a decimal value in
// a prefixed unit lands on the double nearest its decimal value in the base unit.
#include "formulas/units.h"

#include <gtest/gtest.h>

namespace ohm {
namespace {

TEST(Units, SmallPrefixesDivideByTheExactPower) {
  // 22 · 1e-9 is 2.2000000000000002e-08; 22 / 1e9 is the double nearest 2.2e-8.
  EXPECT_NE(22 * 1e-9, 2.2e-8);
  EXPECT_EQ(units::FromNano(22), 2.2e-8);
  EXPECT_EQ(units::FromPico(33), 3.3e-11);
  EXPECT_EQ(units::FromMicro(4.7), 4.7e-6);
  EXPECT_EQ(units::FromMilli(0.45), 0.45e-3);
  EXPECT_EQ(units::FromKilo(15.9), 15900);
  EXPECT_EQ(units::FromMega(1.5), 1.5e6);
}

// Back to the prefixed unit; multiplying by a power of ten below one rounds, so within a unit
// in the last place.
TEST(Units, BackToThePrefixedUnit) {
  EXPECT_DOUBLE_EQ(units::ToPico(units::FromPico(1000)), 1000);
  EXPECT_DOUBLE_EQ(units::ToMicro(2.2e-6), 2.2);
  EXPECT_DOUBLE_EQ(units::ToMilli(0.001), 1);
  EXPECT_DOUBLE_EQ(units::ToNano(1e-9), 1);
  EXPECT_DOUBLE_EQ(units::ToKilo(1500), 1.5);
  EXPECT_DOUBLE_EQ(units::ToMega(2.2e6), 2.2);
}

// A unit box's factor: divided by its exact power below 1, multiplied above.
TEST(Units, FromUnitTakesABoxFactor) {
  EXPECT_EQ(units::FromUnit(22, 1e-9), 2.2e-8);
  EXPECT_EQ(units::FromUnit(1.5, 1000), 1500);
  EXPECT_EQ(units::FromUnit(7, 1), 7);
}

}  // namespace
}  // namespace ohm
