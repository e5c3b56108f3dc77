/*
 * Works out a mains transformer as a chain: secondary power gives input and rated power, rated
 * power the core area, and the core area the stack and the turns per volt that both kinds of
 * winding need. DesignEiTransformer runs the chain, and its order matters because later steps read
 * fields of d set by earlier ones. It does not look up the tier, which must already be in the
 * inputs.
 */
#include "formulas/ei_transformer.h"

#include <cmath>

namespace ohm {
namespace {

constexpr double kFormFactor = 4.44;      // E = 4.44·f·N·Φ for a sine wave
constexpr double kGaussFluxScale = 1e10;  // Gauss and mm² to webers: 10^-8 · 10^-2
constexpr double kLaminationFill = 0.9;   // iron share of the stack (the rest is insulation)
constexpr double kWireFactor = 1.13;      // 2/√π, from area to diameter

// Small transformers lose a larger share of their power.
struct TierRow {
  double upToWatts;
  EiPowerTier tier;
};
// Must stay in ascending order, as EiTierFor takes the first row that fits: 30 W gives an
// efficiency of 0.7, 30.5 W gives 0.8.
constexpr TierRow kTiers[] = {
    {10, {0.6, 2.0}},    {30, {0.7, 1.8}},  {80, {0.8, 1.6}},
    {200, {0.85, 1.45}}, {400, {0.9, 1.4}}, {1000, {0.95, 1.2}},
};

}  // namespace

std::optional<EiPowerTier> EiTierFor(double secondaryWatts) {
  // Written as a negation so that NaN gets no tier either.
  if (!(secondaryWatts > 0)) return std::nullopt;
  for (const TierRow& row : kTiers) {
    if (secondaryWatts <= row.upToWatts) return row.tier;
  }
  return std::nullopt;
}

double EiTurnsPerVolt(double frequencyHz, double fluxGauss, double coreMm2) {
  return kGaussFluxScale / (kFormFactor * frequencyHz * fluxGauss * coreMm2);
}

double EiWireMm(double amps, double ampsPerMm2) {
  return std::sqrt(amps / ampsPerMm2) * kWireFactor;
}

double EiCurrentDensityAmpsPerMm2(double wireMm, double amps) {
  const double root = wireMm / kWireFactor;
  return amps / (root * root);
}

double EiRatedWatts(double secondaryWatts, double efficiency) {
  const double inputWatts = secondaryWatts / efficiency;
  // 50 W at an efficiency of 0.8 draws 62.5 W and is rated 56.25 W; with a core factor of 1.6,
  // EiCoreMm2 then gives 7.5·160 = 1200 mm².
  return (inputWatts + secondaryWatts) / 2;
}

double EiCoreMm2(double ratedWatts, double coreFactor) {
  return std::sqrt(ratedWatts) * (100 * coreFactor);
}

double EiStackMm(double coreMm2, double tongueWidthMm) {
  return coreMm2 / (kLaminationFill * tongueWidthMm);
}

EiDesign DesignEiTransformer(const EiInputs& in) {
  EiDesign d;
  d.secondaryWatts = SecondaryWatts(in.secondaries);
  d.inputWatts = d.secondaryWatts / in.tier.efficiency;
  d.ratedWatts = EiRatedWatts(d.secondaryWatts, in.tier.efficiency);
  d.coreMm2 = EiCoreMm2(d.ratedWatts, in.tier.coreFactor);
  d.stackMm = EiStackMm(d.coreMm2, in.tongueWidthMm);
  d.turnsPerVolt = EiTurnsPerVolt(in.frequencyHz, in.fluxGauss, d.coreMm2);
  d.primaryTurns = d.turnsPerVolt * in.primaryVolts;
  // Uses the input power, not the rated power, because the primary carries the losses as well as
  // the output.
  d.primaryAmps = d.inputWatts * in.primaryCompensation / in.primaryVolts;
  d.primaryWireMm = EiWireMm(d.primaryAmps, in.ampsPerMm2);
  d.secondaries = WindSecondaries(in.secondaries, d.turnsPerVolt * in.secondaryCompensation,
                                  &EiWireMm, in.ampsPerMm2);
  return d;
}

}  // namespace ohm
