/*
 * Sizes a Zobel capacitor and an L-pad from the rated impedance, and works back from given parts
 * to frequency, input impedance and attenuation. Both pad analyses take the lower arm of the
 * divider from ShuntWithLoadOhms.
 */
#include "formulas/compensation.h"

#include <cmath>
#include <numbers>

#include "number/number_text.h"

namespace ohm {

double ZobelCapacitanceUf(double frequencyHz, double loadOhms) {
  return 1000000 / (2 * std::numbers::pi * frequencyHz * kZobelImpedanceRise * loadOhms);
}

LPad LPadResistors(double attenuationDb, double loadOhms) {
  const double k = std::pow(10, attenuationDb / 20);
  // 6 dB into 8 Ω gives k = 1.995, R1 = 3.99 Ω and R2 = 8.04 Ω. At 0 dB k is 1 and the shunt
  // divides by zero.
  return LPad{((k - 1) * loadOhms) / k, loadOhms / (k - 1)};
}

double ZobelFrequencyHz(double capacitanceUf, double loadOhms) {
  return 1000000 / (2 * std::numbers::pi * capacitanceUf * kZobelImpedanceRise * loadOhms);
}

namespace {

double ShuntWithLoadOhms(double r2Ohms, double loadOhms) {
  return r2Ohms * loadOhms / (r2Ohms + loadOhms);
}

}  // namespace

double LPadInputOhms(double r1Ohms, double r2Ohms, double loadOhms) {
  return r1Ohms + ShuntWithLoadOhms(r2Ohms, loadOhms);
}

double LPadAttenuationDb(double r1Ohms, double r2Ohms, double loadOhms) {
  const double shunt = ShuntWithLoadOhms(r2Ohms, loadOhms);
  return 20 * std::log10((r1Ohms + shunt) / shunt);
}

std::string ZobelFrequencyLabel(double loadOhms) {
  return "阻抗=" + FormatNumber("%.1f", kZobelImpedanceRise * loadOhms) + "Ω处的频率";
}

}  // namespace ohm
