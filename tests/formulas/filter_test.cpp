// The filter formulas on their own: round trips between the forward designs and the reverse
// computations (a wrong constant or factor in either direction breaks them), the constants
// taken at start-up, and the unit boundaries of the differential low-pass.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "formulas/active_filter.h"
#include "formulas/diff_lpf.h"
#include "formulas/rc_filter.h"

namespace ohm {
namespace {

TEST(FilterConstants, AreTheSquareRootOfTwoAndItsHalf) {
  EXPECT_EQ(kSqrt2, 1.4142135623730951);
  EXPECT_EQ(kHalfSqrt2, 0.7071067811865476);
}

TEST(RcFilter, EachValueComesBackFromTheOtherTwo) {
  // 4.7 KΩ and 3300 pF: F = 1e9 / (2π · 4700 · 3300) = 1e9 / 97452204 = 10.26144 KHz
  const double f = RcCornerKhz(4700, 3300);
  EXPECT_NEAR(f, 10.26144, 1e-5);
  EXPECT_NEAR(RcResistanceOhms(f, 3300), 4700, 1e-9);
  EXPECT_NEAR(RcCapacitancePf(4700, f), 3300, 1e-9);
}

struct SallenKeyCase {
  double value;  // R of the low-pass or C of the high-pass
  double kilohertz;
};

class SallenKeyButterworth : public testing::TestWithParam<SallenKeyCase> {};

// A Butterworth design read back gives its frequency and Q = 1/√2 in both forms.
TEST_P(SallenKeyButterworth, LowPassDesignReadsBack) {
  const SallenKeyCase c = GetParam();
  const CapacitorPair pair =
      SallenKeyLowPassCapacitors(c.value, c.kilohertz, SallenKeyResponse::Butterworth);
  EXPECT_NEAR(SallenKeyNaturalKhz(pair.c1Pf, pair.c2Pf, c.value, c.value) / c.kilohertz, 1, 1e-12);
  EXPECT_NEAR(SallenKeyLowPassQ(pair.c1Pf, pair.c2Pf, c.value, c.value), kHalfSqrt2, 1e-12);
}

TEST_P(SallenKeyButterworth, HighPassDesignReadsBack) {
  const SallenKeyCase c = GetParam();
  const ResistorPair pair =
      SallenKeyHighPassResistors(c.value, c.kilohertz, SallenKeyResponse::Butterworth);
  EXPECT_NEAR(SallenKeyNaturalKhz(c.value, c.value, pair.r1Ohms, pair.r2Ohms) / c.kilohertz, 1,
              1e-12);
  EXPECT_NEAR(SallenKeyHighPassQ(c.value, c.value, pair.r1Ohms, pair.r2Ohms), kHalfSqrt2, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(Designs, SallenKeyButterworth,
                         testing::Values(SallenKeyCase{10000, 1}, SallenKeyCase{4700, 0.05},
                                         SallenKeyCase{220, 120}));

// The Bessel coefficients give the Bessel Q of about 0.577 (1/√3), the low-pass through
// C2/C1 = 0.6809/0.9076 and the high-pass through R1/R2 = 1.1017/1.4688.
TEST(SallenKeyBessel, DesignsHaveTheBesselQ) {
  const CapacitorPair c = SallenKeyLowPassCapacitors(10000, 1, SallenKeyResponse::Bessel);
  EXPECT_NEAR(SallenKeyLowPassQ(c.c1Pf, c.c2Pf, 10000, 10000), 0.5773, 2e-4);
  const ResistorPair r = SallenKeyHighPassResistors(10000, 1, SallenKeyResponse::Bessel);
  EXPECT_NEAR(SallenKeyHighPassQ(10000, 10000, r.r1Ohms, r.r2Ohms), 0.5773, 2e-4);
}

// A forward design's natural frequency times the corner ratio is the frequency it was designed
// for: 1 for Butterworth; for Bessel √(0.9076·0.6809) ≈ 0.786 (low-pass) and
// √(1.1017·1.4688) ≈ 1.272 (high-pass), the natural frequency moving the other way.
TEST(SallenKeyCornerRatio, BringsTheNaturalFrequencyBackToTheDesignedOne) {
  for (const SallenKeyResponse response :
       {SallenKeyResponse::Butterworth, SallenKeyResponse::Bessel}) {
    const CapacitorPair c = SallenKeyLowPassCapacitors(10000, 2.5, response);
    EXPECT_NEAR(
        SallenKeyCornerRatio(response, false) * SallenKeyNaturalKhz(c.c1Pf, c.c2Pf, 10000, 10000),
        2.5, 1e-12);
    const ResistorPair r = SallenKeyHighPassResistors(4700, 2.5, response);
    EXPECT_NEAR(
        SallenKeyCornerRatio(response, true) * SallenKeyNaturalKhz(4700, 4700, r.r1Ohms, r.r2Ohms),
        2.5, 1e-12);
  }
  EXPECT_EQ(SallenKeyCornerRatio(SallenKeyResponse::Butterworth, true), 1);
  EXPECT_NEAR(SallenKeyCornerRatio(SallenKeyResponse::Bessel, false), 0.7861, 1e-4);
  EXPECT_NEAR(SallenKeyCornerRatio(SallenKeyResponse::Bessel, true), 1.2721, 1e-4);
}

struct DiffLpfCase {
  bool bessel;
  double gain;
  double kilohertz;
  double c5Pf;
  double c2Pf;
};

class DiffLpfRoundTrip : public testing::TestWithParam<DiffLpfCase> {};

// Forward design, then the reverse computation on the designed parts: the gain and the
// frequency come back.
TEST_P(DiffLpfRoundTrip, DesignReadsBack) {
  const DiffLpfCase c = GetParam();
  const DiffLpfShape shape = DiffLpfShapeOf(DiffLpfPoles(c.bessel));
  const double ratio = c.c5Pf / c.c2Pf;
  const double d = DiffLpfDiscriminant(shape.alpha, c.gain, ratio);
  ASSERT_GE(d, 0);
  const DiffLpfResistors r = DiffLpfDesign(shape, c.gain, c.kilohertz, c.c5Pf, c.c2Pf, d);
  const double gain = r.r4Ohms / r.r1Ohms;
  EXPECT_NEAR(gain, c.gain, 1e-12);
  const double dBack = DiffLpfDiscriminant(shape.alpha, gain, ratio);
  EXPECT_NEAR(DiffLpfCornerKhz(shape, r.r4Ohms, c.c5Pf, dBack) / c.kilohertz, 1, 1e-12);
}

// The designed parts as a multiple-feedback circuit: the natural frequency is W·F, the Q is
// 1 / (2α) (1/√2 for Butterworth, 0.5773 for Bessel), and a Butterworth design is 3 dB down
// from its gain at F.
TEST_P(DiffLpfRoundTrip, PartsAreTheCircuitAskedFor) {
  const DiffLpfCase c = GetParam();
  const DiffLpfShape shape = DiffLpfShapeOf(DiffLpfPoles(c.bessel));
  const double d = DiffLpfDiscriminant(shape.alpha, c.gain, c.c5Pf / c.c2Pf);
  const DiffLpfResistors r = DiffLpfDesign(shape, c.gain, c.kilohertz, c.c5Pf, c.c2Pf, d);
  const double c2Farads = c.c2Pf * 1e-12, c5Farads = c.c5Pf * 1e-12;
  EXPECT_NEAR(MfbNaturalHz(r.r3Ohms, r.r4Ohms, c2Farads, c5Farads) / (shape.w * c.kilohertz * 1000),
              1, 1e-12);
  EXPECT_NEAR(MfbQ(r.r1Ohms, r.r3Ohms, r.r4Ohms, c2Farads, c5Farads), 1 / (2 * shape.alpha), 1e-12);
  EXPECT_NEAR(MfbQ(r.r1Ohms, r.r3Ohms, r.r4Ohms, c2Farads, c5Farads),
              c.bessel ? 0.5773 : kHalfSqrt2, 1e-4);
  if (!c.bessel) {
    const double w = 2 * std::numbers::pi * c.kilohertz * 1000;
    const double t2 = r.r3Ohms * r.r4Ohms * c.c2Pf * 1e-12 * c.c5Pf * 1e-12;
    const double t1 = c.c5Pf * 1e-12 * (r.r3Ohms + r.r4Ohms + r.r3Ohms * r.r4Ohms / r.r1Ohms);
    const double magnitude = (r.r4Ohms / r.r1Ohms) / std::hypot(1 - w * w * t2, w * t1);
    EXPECT_NEAR(magnitude, c.gain * kHalfSqrt2, 1e-9 * c.gain);
  }
}

INSTANTIATE_TEST_SUITE_P(Designs, DiffLpfRoundTrip,
                         testing::Values(DiffLpfCase{false, 1, 20, 1000, 10000},
                                         DiffLpfCase{true, 1, 20, 1000, 10000},
                                         DiffLpfCase{false, 3.3, 45, 220, 4700},
                                         DiffLpfCase{true, 0.5, 100, 470, 2200}));

TEST(DiffLpf, ButterworthShapeIsTheUnitCircle) {
  const DiffLpfShape shape = DiffLpfShapeOf(DiffLpfPoles(false));
  EXPECT_NEAR(shape.w, 1, 1e-15);
  EXPECT_NEAR(shape.alpha, kHalfSqrt2, 1e-15);
}

TEST(DiffLpf, ExactlyOneThousandOhmsStaysInOhms) {
  EXPECT_EQ(DiffLpfShowResistance(1000).unitIndex, 0);
  EXPECT_EQ(DiffLpfShowResistance(1000).value, 1000);
  EXPECT_EQ(DiffLpfShowResistance(999.99).unitIndex, 0);
  const DiffLpfShownResistance above = DiffLpfShowResistance(1000.5);
  EXPECT_EQ(above.unitIndex, 1);
  EXPECT_DOUBLE_EQ(above.value, 1.0005);
}

TEST(DiffLpf, OnlyTheSecondUnitIsKilohms) {
  EXPECT_EQ(DiffLpfOhmsPerUnit(1), 1000);
  EXPECT_EQ(DiffLpfOhmsPerUnit(0), 1);
  EXPECT_EQ(DiffLpfOhmsPerUnit(-1), 1);  // no selection
}

}  // namespace
}  // namespace ohm
