/*
 * Converts between the box volume, resonance and Q of a closed box, all through the one stiffening
 * ratio.
 */
#include "formulas/sealed_box.h"

#include <cmath>

namespace ohm {

// A ratio of 1 gives 0, which SealedVolumeLitres turns into an infinite box; a ratio below 1 gives
// a negative volume.
double ComplianceRatio(double riseRatio) { return riseRatio * riseRatio - 1; }

double SealedVolumeLitres(double driverLitres, double complianceRatio) {
  return driverLitres / complianceRatio;
}

double SealedBoxHz(double boxQ, double driverQ, double driverHz) {
  return boxQ / driverQ * driverHz;
}

double SealedBoxQ(double boxHz, double driverHz, double driverQ) {
  return boxHz / driverHz * driverQ;
}

double SealedResonanceHz(double driverHz, double driverLitres, double boxLitres) {
  // With 60 litres in a 20-litre box the root is √4, so the resonance doubles.
  return driverHz * std::sqrt(driverLitres / boxLitres + 1);
}

double SealedBoxQOfVolume(double driverQ, double driverLitres, double boxLitres) {
  return driverQ * std::sqrt(driverLitres / boxLitres + 1);
}

bool SuitsVentedBox(double driverHz, double driverQ) {
  return driverHz / driverQ > 80 && driverQ < 0.3;
}

}  // namespace ohm
