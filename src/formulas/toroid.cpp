/*
 * Designs a toroidal transformer from its core outwards. The core section sets the turns per volt,
 * which set the turns of every winding, while the section, stacking and grade set the rated power,
 * which sizes the primary wire. DesignToroid runs these steps in order of dependence and leaves
 * its results unrounded.
 */
#include "formulas/toroid.h"

#include <cmath>
#include <iterator>
#include <numbers>

namespace ohm {
namespace {

constexpr double kFormFactor = 4.44;     // 2π/√2: the sine wave's EMF per turn, per Hz and weber
constexpr double kGaussFluxScale = 1e8;  // maxwells per weber, with the section in cm²

// The order is that of the grade list, and the first entry doubles as the fallback.
constexpr double kGradeCoefficients[] = {0.68, 0.6, 0.71};  // 未知, A级, B级

}  // namespace

double ToroidGradeCoefficient(int gradeIndex) {
  if (gradeIndex < 0 || gradeIndex >= static_cast<int>(std::size(kGradeCoefficients))) {
    return kGradeCoefficients[0];
  }
  return kGradeCoefficients[gradeIndex];
}

double ToroidSectionCm2(double outerDiameterMm, double innerDiameterMm, double heightMm) {
  // The diameters span the ring twice, hence the half. Diameters of 100 and 60 mm with a height of
  // 40 mm give 20 · 40 / 100 = 8 cm².
  const double ringWidthMm = (outerDiameterMm - innerDiameterMm) / 2;
  return ringWidthMm * heightMm / 100;
}

double ToroidTurnsPerVolt(double frequencyHz, double sectionCm2, double stacking,
                          double fluxGauss) {
  return kGaussFluxScale / (kFormFactor * frequencyHz * sectionCm2 * stacking * fluxGauss);
}

double ToroidWireMm(double amps, double ampsPerMm2) {
  return std::sqrt(amps / ampsPerMm2 / std::numbers::pi);
}

double ToroidCurrentDensityAmpsPerMm2(double wireMm, double amps) {
  // This inverts ToroidWireMm, so the size is squared without a factor of a quarter.
  return amps / (std::numbers::pi * wireMm * wireMm);
}

double ToroidRatedWatts(double sectionCm2, double stacking, double gradeCoefficient) {
  const double root = sectionCm2 * stacking / gradeCoefficient;
  return root * root;
}

double ToroidPrimaryWireMm(double ratedWatts, double primaryVolts, double ampsPerMm2) {
  // The same rule as ToroidWireMm, with the primary current taken as P / Vp.
  return std::sqrt(ratedWatts / (primaryVolts * ampsPerMm2 * std::numbers::pi));
}

ToroidDesign DesignToroid(const ToroidInputs& in) {
  ToroidDesign d;
  d.secondaryWatts = SecondaryWatts(in.secondaries);
  d.sectionCm2 = ToroidSectionCm2(in.outerDiameterMm, in.innerDiameterMm, in.heightMm);
  d.turnsPerVolt = ToroidTurnsPerVolt(in.frequencyHz, d.sectionCm2, in.stacking, in.fluxGauss);
  // Only the secondaries get the extra turns; the primary keeps the plain figure.
  d.secondaryTurnsPerVolt = d.turnsPerVolt * kToroidSecondaryRegulation;
  d.primaryTurns = d.turnsPerVolt * in.primaryVolts;
  d.secondaries =
      WindSecondaries(in.secondaries, d.secondaryTurnsPerVolt, &ToroidWireMm, in.ampsPerMm2);
  d.ratedWatts = ToroidRatedWatts(d.sectionCm2, in.stacking, in.gradeCoefficient);
  // The primary is sized for what the core can carry, not for the secondary load.
  d.primaryWireMm = ToroidPrimaryWireMm(d.ratedWatts, in.primaryVolts, in.ampsPerMm2);
  return d;
}

}  // namespace ohm
