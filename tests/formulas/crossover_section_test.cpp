// The crossover frequency read back from the first part of a section: every designed first
// coil and first capacitor, at every slope, gives the frequency it was designed for.
#include <gtest/gtest.h>

#include "formulas/crossover.h"

namespace ohm {
namespace {

TEST(CrossoverSection, HandWorkedFirstParts) {
  // 8 Ω at 3 kHz. -6 dB: L = 8000 / (2π·3000) = 0.42441 mH, C = 10⁶ / (2π·3000·8) = 6.63146 uF.
  // -12 dB: L = 8000 / (√2·π·3000) = 0.60021 mH, C = 10⁶ / (2√2·π·3000·8) = 4.68914 uF.
  EXPECT_NEAR(TwoWayWooferLowPass(0, 3000, 8).l1Mh, 0.42441, 1e-5);
  EXPECT_NEAR(TwoWayTweeterHighPass(0, 3000, 8).c1Uf, 6.63146, 1e-5);
  EXPECT_NEAR(TwoWayWooferLowPass(1, 3000, 8).l1Mh, 0.60021, 1e-5);
  EXPECT_NEAR(TwoWayTweeterHighPass(1, 3000, 8).c1Uf, 4.68914, 1e-5);
  // The five-figure values read back within their own rounding (1e-5 of 0.42441 is 2.4e-5).
  EXPECT_NEAR(LowPassSectionHz(0, 0.42441, 8), 3000, 0.1);
  EXPECT_NEAR(HighPassSectionHz(1, 4.68914, 8), 3000, 0.1);
}

struct Design {
  double hz;
  double ohms;
};
constexpr Design kDesigns[] = {{3000, 8}, {450, 4}, {2500, 6.5}, {80, 16}};

TEST(CrossoverSection, EveryTwoWaySlopeReadsBack) {
  for (int slope = 0; slope < 4; ++slope) {
    for (const Design& d : kDesigns) {
      const double woofer = TwoWayWooferLowPass(slope, d.hz, d.ohms).l1Mh;
      const double tweeter = TwoWayTweeterHighPass(slope, d.hz, d.ohms).c1Uf;
      EXPECT_NEAR(LowPassSectionHz(slope, woofer, d.ohms), d.hz, 1e-9 * d.hz) << slope;
      EXPECT_NEAR(HighPassSectionHz(slope, tweeter, d.ohms), d.hz, 1e-9 * d.hz) << slope;
    }
  }
}

TEST(CrossoverSection, ThreeWayEdgesReadBack) {
  for (int slope = 0; slope < 2; ++slope) {
    for (const Design& d : kDesigns) {
      const double l = ThreeWayLowPass(slope, d.hz, d.ohms).seriesInductanceMh;
      const double c = ThreeWayHighPass(slope, d.hz, d.ohms).seriesCapacitanceUf;
      EXPECT_NEAR(LowPassSectionHz(slope, l, d.ohms), d.hz, 1e-9 * d.hz) << slope;
      EXPECT_NEAR(HighPassSectionHz(slope, c, d.ohms), d.hz, 1e-9 * d.hz) << slope;
    }
  }
}

TEST(CrossoverSection, NoSlopeNoFrequency) {
  EXPECT_EQ(LowPassSectionHz(4, 1, 8), 0);
  EXPECT_EQ(HighPassSectionHz(-1, 1, 8), 0);
}

}  // namespace
}  // namespace ohm
