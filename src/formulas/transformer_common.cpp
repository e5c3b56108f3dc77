/*
 * Holds the input checks, power sum, secondary winding loop and EMF law for transformer designs.
 * The wire rule is passed in as a function, so the loop works with different rules.
 */
#include "formulas/transformer_common.h"

namespace ohm {

// NaN fails both comparisons and so counts as outside.
bool Within(double value, double low, double high) { return value >= low && value <= high; }

bool AnySecondaryNegative(const Secondaries& secondaries) {
  for (double volts : secondaries.volts) {
    if (volts < 0) return true;
  }
  for (double amps : secondaries.amps) {
    if (amps < 0) return true;
  }
  return false;
}

double SecondaryWatts(const Secondaries& secondaries) {
  double watts = 0;
  for (int i = 0; i < kSecondaryGroups; ++i) watts += secondaries.volts[i] * secondaries.amps[i];
  return watts;
}

SecondaryWindings WindSecondaries(const Secondaries& secondaries, double turnsPerVolt,
                                  double (*wireMm)(double amps, double ampsPerMm2),
                                  double ampsPerMm2) {
  SecondaryWindings windings;
  for (int i = 0; i < kSecondaryGroups; ++i) {
    // Skipped groups keep the zeros they were initialised with, and later groups keep their own
    // index.
    if (secondaries.volts[i] == 0 || secondaries.amps[i] == 0) continue;
    windings.turns[i] = turnsPerVolt * secondaries.volts[i];
    windings.wireMm[i] = wireMm(secondaries.amps[i], ampsPerMm2);
  }
  return windings;
}

double SineWindingVolts(double frequencyHz, double turns, double ironCm2, double fluxGauss) {
  // 50 Hz, 100 turns, 10 cm² and 10000 Gauss give 22.2 V.
  return 4.44 * frequencyHz * turns * ironCm2 * fluxGauss * 1e-8;
}

}  // namespace ohm
