/*
 * Evaluates the LM317 divider, current-source and heat equations directly in volts, ohms, amps and
 * watts, keeping no state; r1Ohms and amps must be non-zero where they divide.
 */
#include "formulas/lm317.h"

namespace ohm {

double Lm317R2Ohms(double r1Ohms, double voutVolts) {
  // 5 V with R1 = 240 Ω: 5·240/1.25 − 240 = 720 Ω.
  return voutVolts * r1Ohms / kLm317ReferenceVolts - r1Ohms;
}

double Lm317VoutVolts(double r1Ohms, double r2Ohms) {
  return (r2Ohms / r1Ohms + 1) * kLm317ReferenceVolts;
}

double Lm317MinVinVolts(double voutVolts) { return voutVolts + kLm317HeadroomVolts; }

double Lm317CurrentSetOhms(double amps) { return kLm317ReferenceVolts / amps; }

double Lm317VoutWithAdjustVolts(double r1Ohms, double r2Ohms, double referenceVolts,
                                double adjustAmps) {
  // 240 Ω and 720 Ω at 1.30 V and 100 µA: 5.2 + 0.072 = 5.272 V.
  return referenceVolts * (1 + r2Ohms / r1Ohms) + adjustAmps * r2Ohms;
}

double Lm317DissipationWatts(double vinVolts, double voutVolts, double loadAmps) {
  return (vinVolts - voutVolts) * loadAmps;
}

double To220RiseKelvin(double watts) { return watts * kTo220KelvinPerWatt; }

}  // namespace ohm
