// The two-way crossover values checked as circuits: each ladder is driven from an ideal source
// into its driver's resistance and its response is read at the crossover frequency. Orders one
// to three are Butterworth (-3 dB there); the fourth order is the Linkwitz-Riley alignment
// (-6 dB, so that the two in-phase halves add up to 0 dB).
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <numbers>
#include <vector>

#include "formulas/crossover.h"

namespace ohm {
namespace {

using Complex = std::complex<double>;
enum class Kind { L_mH, C_uF };
enum class Place { Series, Shunt };
struct Part {
  Kind kind;
  Place place;
  double value;
};

// |Vload / Vsource| of a ladder (first part next to the source) into a resistance, from the
// product of the parts' chain matrices.
double Gain(const std::vector<Part>& ladder, double load_ohm, double frequencyHz) {
  const double w = 2 * std::numbers::pi * frequencyHz;
  Complex a = 1, b = 0, c = 0, d = 1;
  for (const Part& p : ladder) {
    const Complex z = p.kind == Kind::L_mH ? Complex(0, w * p.value / 1000)
                                           : 1.0 / Complex(0, w * p.value / 1000000);
    Complex m[4] = {1, 0, 0, 1};
    if (p.place == Place::Series) {
      m[1] = z;
    } else {
      m[2] = 1.0 / z;
    }
    const Complex na = a * m[0] + b * m[2], nb = a * m[1] + b * m[3];
    const Complex nc = c * m[0] + d * m[2], nd = c * m[1] + d * m[3];
    a = na, b = nb, c = nc, d = nd;
  }
  return std::abs(1.0 / (a + b / load_ohm));
}

std::vector<Part> Woofer(const TwoWayWooferParts& p) {
  return {{Kind::L_mH, Place::Series, p.l1Mh},
          {Kind::C_uF, Place::Shunt, p.c3Uf},
          {Kind::L_mH, Place::Series, p.l2Mh},
          {Kind::C_uF, Place::Shunt, p.c4Uf}};
}
std::vector<Part> Tweeter(const TwoWayTweeterParts& p) {
  return {{Kind::C_uF, Place::Series, p.c1Uf},
          {Kind::L_mH, Place::Shunt, p.l3Mh},
          {Kind::C_uF, Place::Series, p.c2Uf},
          {Kind::L_mH, Place::Shunt, p.l4Mh}};
}
// A part that the order leaves out reads 0. For a series inductor or a shunt capacitor that is
// no part at all, but a series capacitor or a shunt inductor of 0 would be a break or a short:
// drop every part that reads 0.
std::vector<Part> Present(std::vector<Part> ladder) {
  std::erase_if(ladder, [](const Part& p) { return p.value == 0; });
  return ladder;
}

const double kMinus3dB = 1 / std::sqrt(2.0);

TEST(CrossoverFormulas, TwoWayHalvesMeetAtTheirOwnCrossover) {
  struct Case {
    int slope;
    double gainAtCrossover;
    double octaveAway;  // the gain one octave into the stop band
  };
  // Butterworth: |H|² = 1 / (1 + 2^(2n)) one octave away; Linkwitz-Riley 4: 1 / (1 + 2^4).
  const Case cases[] = {{0, kMinus3dB, 1 / std::sqrt(5.0)},
                        {1, kMinus3dB, 1 / std::sqrt(17.0)},
                        {2, kMinus3dB, 1 / std::sqrt(65.0)},
                        {3, 0.5, 1 / 17.0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.slope);
    const auto woofer = Present(Woofer(TwoWayWooferLowPass(c.slope, 2500, 8)));
    const auto tweeter = Present(Tweeter(TwoWayTweeterHighPass(c.slope, 3500, 6)));
    EXPECT_EQ(woofer.size(), static_cast<std::size_t>(c.slope + 1));
    EXPECT_EQ(tweeter.size(), static_cast<std::size_t>(c.slope + 1));
    EXPECT_NEAR(Gain(woofer, 8, 2500), c.gainAtCrossover, 1e-12);
    EXPECT_NEAR(Gain(tweeter, 6, 3500), c.gainAtCrossover, 1e-12);
    EXPECT_NEAR(Gain(woofer, 8, 5000), c.octaveAway, 1e-12);
    EXPECT_NEAR(Gain(tweeter, 6, 1750), c.octaveAway, 1e-12);
  }
}

}  // namespace
}  // namespace ohm
