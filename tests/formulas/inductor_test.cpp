// The air-core coil: a designed Brooks coil, measured by Brooks's own inductance formula and by
// the resistance of its wire, gives back the inductance and the resistance it was designed for.
#include "formulas/inductor.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace ohm {
namespace {

struct CoilCase {
  double microhenry;
  double ohms;
  // Worked by hand: c = √(L / R / 8.66), N = √(L / c)·19.88, d = 0.841·c / √N.
  double sideMm, turns, wireMm;
};

// 1 mH, 0.5 Ω:   c = √230.95 = 15.1969, N = √65.802·19.88 = 161.26, d = 0.841·15.1969 / 12.699
// = 1.0064 330 uH, 0.2 Ω: c = √190.53 = 13.8033, N = √23.907·19.88 = 97.203, d = 0.841·13.8033
// / 9.8592 = 1.1774 4.7 mH, 1 Ω:   c = √542.73 = 23.2965, N = √201.75·19.88 = 282.37, d =
// 0.841·23.2965 / 16.804 = 1.1659
constexpr CoilCase kCoils[] = {
    {1000, 0.5, 15.1969, 161.26, 1.0064},
    {330, 0.2, 13.8033, 97.203, 1.1774},
    {4700, 1.0, 23.2965, 282.37, 1.1659},
};

TEST(BrooksCoil, WorkedExamples) {
  for (const CoilCase& c : kCoils) {
    const BrooksCoil coil = DesignBrooksCoil(c.microhenry, c.ohms);
    EXPECT_NEAR(coil.sideMm, c.sideMm, 1e-4) << c.microhenry;
    EXPECT_NEAR(coil.turns, c.turns, 0.01) << c.microhenry;
    EXPECT_NEAR(coil.wireMm, c.wireMm, 1e-4) << c.microhenry;
    EXPECT_DOUBLE_EQ(coil.innerDiameterMm, 2 * coil.sideMm);
    EXPECT_DOUBLE_EQ(coil.outerDiameterMm, 4 * coil.sideMm * 1.04);
  }
}

TEST(BrooksCoil, GivesBackItsInductanceAndResistance) {
  for (const CoilCase& c : kCoils) {
    const BrooksCoil coil = DesignBrooksCoil(c.microhenry, c.ohms);
    // The design's 19.88 is Brooks's factor rounded: 0.0025491·19.88² = 1.0074, so the coil
    // comes out 0.74 % above the inductance asked for, whatever it is.
    EXPECT_NEAR(BrooksInductanceUh(coil.sideMm, coil.turns) / c.microhenry, 1.0074, 1e-4);
    // Copper at 0.01724 Ω·mm²/m over the wire's length: within 0.1 % of the resistance asked
    // for (the length and wire factors are rounded too).
    EXPECT_NEAR(CopperResistanceOhms(coil.wireMm, coil.wireLengthMm) / c.ohms, 1, 1e-3);
    // The mean turn of a Brooks coil lies at 3·c across: the wire is N such turns long.
    EXPECT_NEAR(coil.wireLengthMm / (coil.turns * std::numbers::pi * 3 * coil.sideMm), 1, 1e-3);
    // The layers times the turns per layer (depth c over the wire) are all the turns.
    EXPECT_NEAR(coil.layers * (coil.sideMm / coil.wireMm), coil.turns, 1e-9 * coil.turns);
    // The copper's weight: its volume (area times length, cm³) at 8.9 g/cm³.
    const double volumeCm3 =
        std::numbers::pi / 4 * std::pow(coil.wireMm / 10, 2) * (coil.wireLengthMm / 10);
    EXPECT_NEAR(coil.wireGrams, volumeCm3 * 8.9, 1e-9 * coil.wireGrams);
  }
}

TEST(BrooksCoil, UnitBoxFactors) {
  EXPECT_EQ(MicrohenryPerUnit(0), 1e6);   // H
  EXPECT_EQ(MicrohenryPerUnit(1), 1000);  // mH
  EXPECT_EQ(MicrohenryPerUnit(2), 1);     // uH
  EXPECT_EQ(MicrohenryPerUnit(3), 1);
  EXPECT_EQ(MicrohenryPerUnit(-1), 1);
}

}  // namespace
}  // namespace ohm
