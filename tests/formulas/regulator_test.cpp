// The LM317 and TL431 dividers both ways: a designed R2 gives back the Vout it was designed
// for, and the hand-worked values of each rule.
#include <gtest/gtest.h>

#include "formulas/lm317.h"
#include "formulas/tl431.h"

namespace ohm {
namespace {

struct DividerCase {
  double r1Ohms;
  double voutVolts;
  double r2Ohms;  // worked by hand
};

// LM317: R2 = Vout·R1 / 1.25 − R1.
//   240 Ω, 5 V:    5·240/1.25 − 240 = 960 − 240 = 720
//   240 Ω, 12 V:   12·240/1.25 − 240 = 2304 − 240 = 2064
//   120 Ω, 3.3 V:  3.3·120/1.25 − 120 = 316.8 − 120 = 196.8
//   330 Ω, 1.25 V: the reference itself, no R2 at all
constexpr DividerCase kLm317Cases[] = {
    {240, 5, 720},
    {240, 12, 2064},
    {120, 3.3, 196.8},
    {330, 1.25, 0},
};

TEST(Lm317, DesignedDividerGivesBackItsVout) {
  for (const DividerCase& c : kLm317Cases) {
    const double r2 = Lm317R2Ohms(c.r1Ohms, c.voutVolts);
    EXPECT_NEAR(r2, c.r2Ohms, 1e-9) << c.r1Ohms << " " << c.voutVolts;
    EXPECT_NEAR(Lm317VoutVolts(c.r1Ohms, r2), c.voutVolts, 1e-12) << c.voutVolts;
  }
}

TEST(Lm317, HeadroomAndCurrentSource) {
  EXPECT_EQ(Lm317MinVinVolts(5), 8);  // 3 V above the output
  // 1.25 V across the set resistor: 0.5 A needs 2.5 Ω, 10 mA 125 Ω, 1.5 A 0.8333 Ω.
  EXPECT_DOUBLE_EQ(Lm317CurrentSetOhms(0.5), 2.5);
  EXPECT_DOUBLE_EQ(Lm317CurrentSetOhms(0.01), 125);
  EXPECT_NEAR(Lm317CurrentSetOhms(1.5), 0.833333, 1e-6);
  // And back: the reference over the resistor is the current.
  for (double amps : {0.01, 0.35, 1.5}) {
    EXPECT_NEAR(kLm317ReferenceVolts / Lm317CurrentSetOhms(amps), amps, 1e-15);
  }
}

// TL431: R2 = 2.5·R1 / (Vout − 2.5).
//   10 kΩ, 5 V:     25000 / 2.5 = 10000
//   10 kΩ, 12 V:    25000 / 9.5 = 2631.5789
//   4.7 kΩ, 3.3 V:  11750 / 0.8 = 14687.5
constexpr DividerCase kTl431Cases[] = {
    {10000, 5, 10000},
    {10000, 12, 2631.578947},
    {4700, 3.3, 14687.5},
};

TEST(Tl431, DesignedDividerGivesBackItsVout) {
  for (const DividerCase& c : kTl431Cases) {
    const double r2 = Tl431R2Ohms(c.r1Ohms, c.voutVolts);
    EXPECT_NEAR(r2, c.r2Ohms, 1e-6) << c.r1Ohms << " " << c.voutVolts;
    EXPECT_NEAR(Tl431VoutVolts(c.r1Ohms, r2), c.voutVolts, 1e-12) << c.voutVolts;
  }
}

TEST(Tl431, BaseResistorCurrentInMilliamps) {
  // 12 V in, 5 V out, 1 kΩ: 7 V / 1000 Ω = 7 mA.
  EXPECT_DOUBLE_EQ(Tl431RbMilliamps(12, 5, 1000), 7);
  EXPECT_DOUBLE_EQ(Tl431RbMilliamps(5, 5, 470), 0);
}

}  // namespace
}  // namespace ohm
