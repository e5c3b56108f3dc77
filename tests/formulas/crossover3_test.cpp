// The three-way crossover edges checked as circuits: a series part and a shunt part into the
// driver's resistance, -3 dB at the edge's own frequency for both orders (Butterworth).
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <numbers>

#include "formulas/crossover.h"

namespace ohm {
namespace {

using Complex = std::complex<double>;
const double kMinus3dB = 1 / std::sqrt(2.0);

// Series impedance zs, then the shunt admittance ys across the load r: |Vr / Vsource|.
double Gain(Complex zs, Complex ys, double r) {
  return std::abs(1.0 / (1.0 + zs * (ys + 1.0 / r)));
}

// A low-pass edge (series L, shunt C) and a high-pass edge (series C, shunt L) at f.
double LowPassGain(const LowPassEdge& e, double r, double f) {
  const double w = 2 * std::numbers::pi * f;
  return Gain(Complex(0, w * e.seriesInductanceMh / 1000),
              Complex(0, w * e.shuntCapacitanceUf / 1000000), r);
}
double HighPassGain(const HighPassEdge& e, double r, double f) {
  const double w = 2 * std::numbers::pi * f;
  const Complex shunt =
      e.shuntInductanceMh == 0 ? Complex(0) : 1.0 / Complex(0, w * e.shuntInductanceMh / 1000);
  return Gain(1.0 / Complex(0, w * e.seriesCapacitanceUf / 1000000), shunt, r);
}

TEST(CrossoverFormulas, ThreeWayEdgesAreFirstAndSecondOrderButterworth) {
  for (int slope : {0, 1}) {
    SCOPED_TRACE(slope);
    const LowPassEdge low = ThreeWayLowPass(slope, 3000, 6);
    const HighPassEdge high = ThreeWayHighPass(slope, 600, 6);
    EXPECT_EQ(low.shuntCapacitanceUf == 0, slope == 0);
    EXPECT_EQ(high.shuntInductanceMh == 0, slope == 0);
    EXPECT_NEAR(LowPassGain(low, 6, 3000), kMinus3dB, 1e-12);
    EXPECT_NEAR(HighPassGain(high, 6, 600), kMinus3dB, 1e-12);
    // One octave into the stop band: 1/√(1 + 2^(2n)).
    EXPECT_NEAR(LowPassGain(low, 6, 6000), 1 / std::sqrt(slope == 0 ? 5.0 : 17.0), 1e-12);
    EXPECT_NEAR(HighPassGain(high, 6, 300), 1 / std::sqrt(slope == 0 ? 5.0 : 17.0), 1e-12);
  }
  // Only two orders exist on the three-way page.
  EXPECT_EQ(ThreeWayLowPass(2, 3000, 6).seriesInductanceMh, 0);
  EXPECT_EQ(ThreeWayHighPass(3, 600, 6).seriesCapacitanceUf, 0);
}

}  // namespace
}  // namespace ohm
