/*
 * Computes crossover ladder parts from a slope index, an edge frequency and a load resistance. The
 * functions share no state: each starts from a result whose parts are all 0 and fills in those its
 * order uses. An inductor is a fixed coefficient times Z/(2πf), a capacitor one times 1/(2πfZ),
 * scaled by 1000 to mH or 1000000 to uF. Frequency and impedance must be above zero on entry,
 * because they serve as divisors and are not tested here.
 */
#include "pages/speaker/crossover_formulas.h"

#include <cmath>

namespace ohm {
namespace {

constexpr double kPi = 3.141592653589793;

}  // namespace

TwoWayWooferParts TwoWayWooferLowPass(int slope, double fW, double zW) {
  const double sqrt2 = std::sqrt(2.0);
  const double twoSqrt2 = sqrt2 + sqrt2;
  TwoWayWooferParts p;
  // The enum's underlying type is int, so the cast is defined for any index; one that matches no
  // case skips the switch.
  switch (static_cast<CrossoverSlope>(slope)) {
    case CrossoverSlope::Db6:
      p.l1_mH = (zW * 1000) / (2 * kPi * fW);
      break;
    case CrossoverSlope::Db12:
      // For 8 Ω at 1000 Hz this gives 8000 / (√2·π·1000) = 1.80 mH, with C3 = 14.07 uF.
      p.l1_mH = (zW * 1000) / (sqrt2 * kPi * fW);
      p.c3_uF = 1000000 / (twoSqrt2 * kPi * fW * zW);
      break;
    case CrossoverSlope::Db18:
      p.l1_mH = (3 * zW * 1000) / (4 * kPi * fW);
      p.l2_mH = (zW * 1000) / (4 * kPi * fW);
      p.c3_uF = 2000000 / (3 * kPi * fW * zW);
      break;
    case CrossoverSlope::Db24:
      // These are Linkwitz-Riley coefficients (L1 1.886, C3 1.591, L2 0.943, C4 0.354), which put
      // the response 6 dB down at fW.
      p.l1_mH = (sqrt2 * 4 * zW * 1000) / (6 * kPi * fW);
      p.l2_mH = (sqrt2 * 4 * zW * 1000) / (12 * kPi * fW);
      p.c3_uF = (sqrt2 * 9 * 1000000) / (16 * kPi * zW * fW);
      p.c4_uF = (sqrt2 * 1000000) / (8 * kPi * zW * fW);
      break;
  }
  return p;
}

TwoWayTweeterParts TwoWayTweeterHighPass(int slope, double fT, double zT) {
  const double sqrt2 = std::sqrt(2.0);
  const double twoSqrt2 = sqrt2 + sqrt2;
  TwoWayTweeterParts p;
  switch (static_cast<CrossoverSlope>(slope)) {
    case CrossoverSlope::Db6:
      p.c1_uF = 1000000 / (2 * kPi * fT * zT);
      break;
    case CrossoverSlope::Db12:
      p.c1_uF = 1000000 / (twoSqrt2 * kPi * fT * zT);
      p.l3_mH = (zT * 1000) / (sqrt2 * kPi * fT);
      break;
    case CrossoverSlope::Db18:
      // Each coefficient is the reciprocal of the woofer's at the same ladder position: 3/2, 4/3,
      // 1/2 become 2/3, 3/4, 2. Change both ladders together.
      p.c1_uF = 1000000 / (3 * kPi * fT * zT);
      p.c2_uF = 1000000 / (kPi * fT * zT);
      p.l3_mH = (3 * zT * 1000) / (8 * kPi * fT);
      break;
    case CrossoverSlope::Db24:
      p.c1_uF = 3000000 / (8 * kPi * sqrt2 * zT * fT);
      p.c2_uF = 3000000 / (4 * kPi * sqrt2 * zT * fT);
      p.l3_mH = (8 * zT * 1000) / (sqrt2 * 18 * kPi * fT);
      p.l4_mH = (4 * zT * 1000) / (twoSqrt2 * kPi * fT);
      break;
  }
  return p;
}

LowPassEdge ThreeWayLowPass(int slope, double f, double z) {
  const double sqrt2 = std::sqrt(2.0);
  const double twoSqrt2 = sqrt2 + sqrt2;
  LowPassEdge e;
  switch (static_cast<CrossoverSlope>(slope)) {
    case CrossoverSlope::Db6:
      e.seriesL_mH = (z * 1000) / (2 * kPi * f);
      break;
    case CrossoverSlope::Db12:
      e.seriesL_mH = (z * 1000) / (sqrt2 * kPi * f);
      e.shuntC_uF = 1000000 / (twoSqrt2 * kPi * z * f);
      break;
    default:
      break;
  }
  return e;
}

HighPassEdge ThreeWayHighPass(int slope, double f, double z) {
  const double sqrt2 = std::sqrt(2.0);
  const double twoSqrt2 = sqrt2 + sqrt2;
  HighPassEdge e;
  switch (static_cast<CrossoverSlope>(slope)) {
    case CrossoverSlope::Db6:
      e.seriesC_uF = 1000000 / (2 * kPi * z * f);
      break;
    case CrossoverSlope::Db12:
      // √2 and 1/√2 are reciprocals, so L and C here match the second-order low-pass for equal f
      // and z.
      e.shuntL_mH = (z * 1000) / (sqrt2 * kPi * f);
      e.seriesC_uF = 1000000 / (twoSqrt2 * kPi * z * f);
      break;
    default:
      break;
  }
  return e;
}

}  // namespace ohm
