/*
 * Designs the resistors of a multiple-feedback low-pass around chosen capacitors, and finds gain,
 * corner and Q of given parts. A design takes the poles, then their shape, then the discriminant.
 * The caller must test the discriminant before passing it to DiffLpfDesign or DiffLpfCornerKhz,
 * because the square root of a negative one is NaN and spreads to the results.
 */
#include "formulas/diff_lpf.h"

#include <cmath>
#include <numbers>

namespace ohm {

const double kHalfSqrt2 = std::sqrt(2.0) / 2.0;

namespace {

constexpr double kPicofarad = 1e-12;  // F per pF

}  // namespace

PolePair DiffLpfPoles(bool bessel) {
  if (bessel) return {1.103, 0.6368};
  return {kHalfSqrt2, kHalfSqrt2};
}

DiffLpfShape DiffLpfShapeOf(PolePair poles) {
  const double w = std::sqrt(poles.a * poles.a + poles.b * poles.b);
  return {w, poles.a / w};
}

double DiffLpfDiscriminant(double alpha, double gain, double ratio) {
  // Butterworth has α² = 0.5, so at gain 1 the largest usable C5 / C2 is 0.25, where this reaches
  // 0.
  return alpha * alpha - (1 + gain) * ratio;
}

DiffLpfResistors DiffLpfDesign(DiffLpfShape shape, double gain, double cornerKhz, double c5Pf,
                               double c2Pf, double discriminant) {
  const double twoPi = 2 * std::numbers::pi;
  const double v = twoPi * cornerKhz * 1000;  // rad/s
  const double omega = shape.w * v;
  const double root = std::sqrt(discriminant) + shape.alpha;
  const double r3 = 1 / (root * (omega * c2Pf * kPicofarad));
  // The root cancels in R3·R4, leaving 1 / (ω²·C2·C5), so it affects Q but not the natural
  // frequency.
  const double r4 = root / (omega * c5Pf * kPicofarad);
  return {r4 / gain, r3, r4};
}

double DiffLpfGain(double r1Ohms, double r4Ohms) { return r4Ohms / r1Ohms; }

double DiffLpfCornerKhz(DiffLpfShape shape, double r4Ohms, double c5Pf, double discriminant) {
  const double twoPi = 2 * std::numbers::pi;
  const double t = std::sqrt(discriminant) + shape.alpha;
  const double u = twoPi * r4Ohms * c5Pf * kPicofarad;  // s
  return t / (shape.w * u) / 1000;
}

double MfbNaturalHz(double r3Ohms, double r4Ohms, double c2Farads, double c5Farads) {
  return 1 / (2 * std::numbers::pi * std::sqrt(c2Farads * c5Farads * r3Ohms * r4Ohms));
}

double MfbQ(double r1Ohms, double r3Ohms, double r4Ohms, double c2Farads, double c5Farads) {
  return std::sqrt(c2Farads * c5Farads * r3Ohms * r4Ohms) /
         (c5Farads * (r3Ohms + r4Ohms + r3Ohms * r4Ohms / r1Ohms));
}

DiffLpfShownResistance DiffLpfShowResistance(double ohms) {
  // Exactly 1000 Ω stays in Ω.
  if (ohms > 1000) return {ohms / 1000, 1};
  return {ohms, 0};
}

double DiffLpfOhmsPerUnit(int unitIndex) { return unitIndex == 1 ? 1000.0 : 1.0; }

}  // namespace ohm
