/*
 * Sizes a vented box and its port with stateless closed-form rules. A design comes from the
 * power-law fits or from a chart row; its volume and tuning, with a port area, then give the port
 * length. The tuning function runs that rule backwards, and the rest judge a port or driver by
 * area, air speed, pipe resonance or Fo / Q.
 */
#include "formulas/reflex_box.h"

#include <cmath>
#include <numbers>

namespace ohm {
namespace {

constexpr double kSoundMetresPerSecond = 340.29;

}  // namespace

ReflexDesign FlattestReflexDesign(double roundedQ, double driverHz, double driverLitres) {
  return {
      std::pow(roundedQ, 2.87) * (15 * driverLitres),
      (0.42 * driverHz) / std::pow(roundedQ, 0.9),
      (0.26 * driverHz) / std::pow(roundedQ, 1.4),
  };
}

ReflexDesign ChartReflexDesign(const ReflexAlignment& row, double driverHz, double driverLitres) {
  return {driverLitres / row.complianceRatio, row.tuningRatio * driverHz,
          row.cutoffRatio * driverHz};
}

double ConeAreaMm2(double radiusMm) { return std::numbers::pi * radiusMm * radiusMm; }

double PortAreaMm2(double diameterMm) {
  return (diameterMm / 2) * std::numbers::pi * (diameterMm / 2);
}

bool PortTooNarrow(double portAreaMm2, double coneAreaMm2) {
  return 10 * portAreaMm2 < coneAreaMm2;
}

double PortLengthMm(double portAreaMm2, double tuningHz, double volumeLitres) {
  // For 5000 mm², 40 Hz and 50 litres the quotient is 183.3 mm and the end correction 58.0 mm,
  // leaving 125.3 mm. A negative result means the end correction alone exceeds the acoustic length
  // needed.
  return (kSoundMetresPerSecond * kSoundMetresPerSecond * portAreaMm2) /
             (4 * std::numbers::pi * std::numbers::pi * tuningHz * tuningHz * volumeLitres) -
         std::sqrt(portAreaMm2) * 0.82;
}

double PortTuningHz(double portAreaMm2, double portLengthMm, double volumeLitres) {
  // This must stay the same correction that PortLengthMm subtracts, or the two functions stop
  // being inverses.
  const double acousticLengthMm = portLengthMm + std::sqrt(portAreaMm2) * 0.82;
  return std::sqrt(kSoundMetresPerSecond * kSoundMetresPerSecond * portAreaMm2 /
                   (4 * std::numbers::pi * std::numbers::pi * volumeLitres * acousticLengthMm));
}

bool SuitsSealedBox(double driverHz, double driverQ) {
  return driverHz / driverQ < 80 && driverQ > 0.45;
}

double PortAirSpeedMetresPerSecond(double coneAreaMm2, double excursionMm, double tuningHz,
                                   double portAreaMm2) {
  const double mmPerSecond =
      coneAreaMm2 * excursionMm * (2 * std::numbers::pi * tuningHz) / portAreaMm2;
  // The areas cancel, leaving mm/s, hence the 1000.
  return mmPerSecond / 1000;
}

double PortPipeResonanceHz(double portLengthMm, double portAreaMm2) {
  const double acousticLengthMm = portLengthMm + std::sqrt(portAreaMm2) * 0.82;
  // The 1000 puts the speed of sound in mm/s to match the length.
  return kSoundMetresPerSecond * 1000 / (2 * acousticLengthMm);
}

}  // namespace ohm
