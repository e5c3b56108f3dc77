#include "formulas/compensation.h"

#include <cmath>
#include <numbers>

#include "number/number_text.h"

namespace ohm {
namespace {

// The voice coil's impedance is read off the curve where it has risen to 1.4 times the rated
// value; the Zobel capacitor is sized at that frequency.
constexpr double kImpedanceRise = 1.4;

}  // namespace

double ZobelCapacitanceUf(double frequencyHz, double loadOhms) {
  return 1000000 / (2 * std::numbers::pi * frequencyHz * kImpedanceRise * loadOhms);
}

LPad LPadResistors(double attenuationDb, double loadOhms) {
  const double k = std::pow(10, attenuationDb / 20);
  return LPad{((k - 1) * loadOhms) / k, loadOhms / (k - 1)};
}

double ZobelFrequencyHz(double capacitanceUf, double loadOhms) {
  return 1000000 / (2 * std::numbers::pi * capacitanceUf * kImpedanceRise * loadOhms);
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
  return "阻抗=" + FormatNumber("%.1f", kImpedanceRise * loadOhms) + "Ω处的频率";
}

}  // namespace ohm
