/*
 * Computes passive crossover parts from slope, frequency and load, and recovers the frequency from
 * the first series part. Each design function picks the closed formulas for the slope and fills a
 * struct whose fields start at zero, so parts that a slope lacks stay zero. The section functions
 * hold the same first-part formulas with part and frequency changing places, so a first-part
 * coefficient changed in a design must change there too. Frequencies, loads and part values must
 * not be zero, as they are divisors.
 */
#include "formulas/crossover.h"

#include <cmath>
#include <numbers>

namespace ohm {
TwoWayWooferParts TwoWayWooferLowPass(int slope, double fW, double zW) {
  const double sqrt2 = std::sqrt(2.0);
  const double twoSqrt2 = sqrt2 + sqrt2;
  TwoWayWooferParts p;
  // The enum's underlying type is int, so casting any index is well defined; one outside the four
  // matches no case and p goes back with its zeros.
  switch (static_cast<CrossoverSlope>(slope)) {
    case CrossoverSlope::Db6:
      // The factor 1000 turns henries into millihenries: 8 Ω at 1000 Hz gives 8000 / 6283 = 1.27
      // mH.
      p.l1Mh = (zW * 1000) / (2 * std::numbers::pi * fW);
      break;
    case CrossoverSlope::Db12:
      p.l1Mh = (zW * 1000) / (sqrt2 * std::numbers::pi * fW);
      p.c3Uf = 1000000 / (twoSqrt2 * std::numbers::pi * fW * zW);
      break;
    case CrossoverSlope::Db18:
      p.l1Mh = (3 * zW * 1000) / (4 * std::numbers::pi * fW);
      p.l2Mh = (zW * 1000) / (4 * std::numbers::pi * fW);
      p.c3Uf = 2000000 / (3 * std::numbers::pi * fW * zW);
      break;
    case CrossoverSlope::Db24:
      // In units of Z / (2πf) for coils and 1 / (2πf·Z) for capacitors, the four parts are 4√2/3,
      // 2√2/3, 9√2/8 and √2/4. They give the denominator (s² + √2·s + 1)², two second-order
      // Butterworth stages in a row, which is 6 dB down at fW.
      p.l1Mh = (sqrt2 * 4 * zW * 1000) / (6 * std::numbers::pi * fW);
      p.l2Mh = (sqrt2 * 4 * zW * 1000) / (12 * std::numbers::pi * fW);
      p.c3Uf = (sqrt2 * 9 * 1000000) / (16 * std::numbers::pi * zW * fW);
      p.c4Uf = (sqrt2 * 1000000) / (8 * std::numbers::pi * zW * fW);
      break;
  }
  return p;
}

TwoWayTweeterParts TwoWayTweeterHighPass(int slope, double fT, double zT) {
  const double sqrt2 = std::sqrt(2.0);
  const double twoSqrt2 = sqrt2 + sqrt2;
  TwoWayTweeterParts p;
  // Each coefficient is the reciprocal of the woofer's at the same ladder position: at -18 dB the
  // woofer's 3/2, 4/3, 1/2 become 2/3, 3/4, 2. A change to one side needs the matching change to
  // the other.
  switch (static_cast<CrossoverSlope>(slope)) {
    case CrossoverSlope::Db6:
      p.c1Uf = 1000000 / (2 * std::numbers::pi * fT * zT);
      break;
    case CrossoverSlope::Db12:
      p.c1Uf = 1000000 / (twoSqrt2 * std::numbers::pi * fT * zT);
      p.l3Mh = (zT * 1000) / (sqrt2 * std::numbers::pi * fT);
      break;
    case CrossoverSlope::Db18:
      p.c1Uf = 1000000 / (3 * std::numbers::pi * fT * zT);
      p.c2Uf = 1000000 / (std::numbers::pi * fT * zT);
      p.l3Mh = (3 * zT * 1000) / (8 * std::numbers::pi * fT);
      break;
    case CrossoverSlope::Db24:
      p.c1Uf = 3000000 / (8 * std::numbers::pi * sqrt2 * zT * fT);
      p.c2Uf = 3000000 / (4 * std::numbers::pi * sqrt2 * zT * fT);
      p.l3Mh = (8 * zT * 1000) / (sqrt2 * 18 * std::numbers::pi * fT);
      p.l4Mh = (4 * zT * 1000) / (twoSqrt2 * std::numbers::pi * fT);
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
      e.seriesInductanceMh = (z * 1000) / (2 * std::numbers::pi * f);
      break;
    case CrossoverSlope::Db12:
      e.seriesInductanceMh = (z * 1000) / (sqrt2 * std::numbers::pi * f);
      e.shuntCapacitanceUf = 1000000 / (twoSqrt2 * std::numbers::pi * z * f);
      break;
    // The two steeper slopes end here along with stray indexes.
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
      e.seriesCapacitanceUf = 1000000 / (2 * std::numbers::pi * z * f);
      break;
    case CrossoverSlope::Db12:
      e.shuntInductanceMh = (z * 1000) / (sqrt2 * std::numbers::pi * f);
      e.seriesCapacitanceUf = 1000000 / (twoSqrt2 * std::numbers::pi * z * f);
      break;
    default:
      break;
  }
  return e;
}

// The answer depends on the slope as much as on the coil: 1.8 mH with 8 Ω is about 1000 Hz at -12
// dB but about 707 Hz at -6 dB.
double LowPassSectionHz(int slope, double seriesInductanceMh, double loadOhms) {
  const double sqrt2 = std::sqrt(2.0);
  const double l = seriesInductanceMh;
  switch (static_cast<CrossoverSlope>(slope)) {
    case CrossoverSlope::Db6:
      return (loadOhms * 1000) / (2 * std::numbers::pi * l);
    case CrossoverSlope::Db12:
      return (loadOhms * 1000) / (sqrt2 * std::numbers::pi * l);
    case CrossoverSlope::Db18:
      return (3 * loadOhms * 1000) / (4 * std::numbers::pi * l);
    case CrossoverSlope::Db24:
      return (sqrt2 * 4 * loadOhms * 1000) / (6 * std::numbers::pi * l);
  }
  return 0;
}

double HighPassSectionHz(int slope, double seriesCapacitanceUf, double loadOhms) {
  const double sqrt2 = std::sqrt(2.0);
  const double c = seriesCapacitanceUf;
  switch (static_cast<CrossoverSlope>(slope)) {
    case CrossoverSlope::Db6:
      return 1000000 / (2 * std::numbers::pi * c * loadOhms);
    case CrossoverSlope::Db12:
      return 1000000 / ((sqrt2 + sqrt2) * std::numbers::pi * c * loadOhms);
    case CrossoverSlope::Db18:
      return 1000000 / (3 * std::numbers::pi * c * loadOhms);
    case CrossoverSlope::Db24:
      return 3000000 / (8 * std::numbers::pi * sqrt2 * loadOhms * c);
  }
  return 0;
}

}  // namespace ohm
