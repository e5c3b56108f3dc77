/*
 * Finds the two unequal parts of a unity-gain Sallen-Key filter from a corner frequency, and turns
 * four parts back into frequency and Q. Both design functions reduce the shared part value and the
 * corner to one product w and divide a pair of response coefficients by it. The analysis functions
 * share one time constant. SallenKeyCornerRatio joins the two directions: times the natural
 * frequency of a design, it gives the corner asked for.
 */
#include "formulas/active_filter.h"

#include <cmath>
#include <numbers>

namespace ohm {

const double kSqrt2 = std::sqrt(2.0);

namespace {

// Bessel coefficients of the equal-resistor low-pass and the equal-capacitor high-pass.
constexpr double kBesselLowPassC1 = 0.9076;
constexpr double kBesselLowPassC2 = 0.6809;
constexpr double kBesselHighPassR1 = 1.1017;
constexpr double kBesselHighPassR2 = 1.4688;

// √(C1·C2·R1·R2), the product taken in that order: the time constant in pF·Ω (1e-12 s).
double GeometricTimeConstant(double c1Pf, double c2Pf, double r1Ohms, double r2Ohms) {
  return std::sqrt(c1Pf * c2Pf * r1Ohms * r2Ohms);
}

}  // namespace

double SallenKeyCornerRatio(SallenKeyResponse response, bool highPass) {
  if (response == SallenKeyResponse::Butterworth) return 1;
  // About 1.272 for the high-pass and 0.786 for the low-pass, so a Bessel design's natural
  // frequency lies below its corner in the first and above it in the second.
  return highPass ? std::sqrt(kBesselHighPassR1 * kBesselHighPassR2)
                  : std::sqrt(kBesselLowPassC1 * kBesselLowPassC2);
}

CapacitorPair SallenKeyLowPassCapacitors(double resistorOhms, double cornerKhz,
                                         SallenKeyResponse response) {
  const double twoPi = 2 * std::numbers::pi;
  const double w = twoPi * resistorOhms * cornerKhz * 1000;  // rad/s · Ω
  if (response == SallenKeyResponse::Butterworth) {
    const double c1 = kSqrt2 / w * 1e12;
    return {c1, c1 / 2};
  }
  return {kBesselLowPassC1 / w * 1e12, kBesselLowPassC2 / w * 1e12};
}

ResistorPair SallenKeyHighPassResistors(double capacitorPf, double cornerKhz,
                                        SallenKeyResponse response) {
  const double twoPi = 2 * std::numbers::pi;
  const double w = twoPi * capacitorPf * cornerKhz * 1e-9;  // rad/s · F, from pF and KHz
  if (response == SallenKeyResponse::Butterworth) {
    return {kSqrt2 / (2 * w), kSqrt2 / w};
  }
  return {kBesselHighPassR1 / w, kBesselHighPassR2 / w};
}

double SallenKeyNaturalKhz(double c1Pf, double c2Pf, double r1Ohms, double r2Ohms) {
  const double twoPi = 2 * std::numbers::pi;
  const double w = GeometricTimeConstant(c1Pf, c2Pf, r1Ohms, r2Ohms) * twoPi;
  // 1e9 is 1e12 for the pF in w over 1e3 for Hz to KHz.
  return (1 / w) * 1e9;
}

double SallenKeyLowPassQ(double c1Pf, double c2Pf, double r1Ohms, double r2Ohms) {
  // With R1 = R2 = R and C1 = 2·C2, the Butterworth design, this is √2·R·C2 / (2·R·C2) = 0.707.
  return GeometricTimeConstant(c1Pf, c2Pf, r1Ohms, r2Ohms) / ((r1Ohms + r2Ohms) * c2Pf);
}

double SallenKeyHighPassQ(double c1Pf, double c2Pf, double r1Ohms, double r2Ohms) {
  return GeometricTimeConstant(c1Pf, c2Pf, r1Ohms, r2Ohms) / ((c1Pf + c2Pf) * r1Ohms);
}

}  // namespace ohm
