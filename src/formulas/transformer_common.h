// What the toroid and the EI-core transformer share: up to eight secondary windings given as
// voltage and current, the range test of a setting, the total secondary power, the turns and
// wire of every secondary, and the sine-wave EMF law that both turn rules come from.
#pragma once

#include <array>

namespace ohm {

inline constexpr int kSecondaryGroups = 8;

// The secondaries as entered; a group with 0 V or 0 A is unused.
struct Secondaries {
  std::array<double, kSecondaryGroups> volts{};
  std::array<double, kSecondaryGroups> amps{};
};

// low ≤ value ≤ high, both ends included.
bool Within(double value, double low, double high);

// True when any secondary voltage or current is below 0 (0 itself is an unused group).
bool AnySecondaryNegative(const Secondaries& secondaries);

// V1·I1 + V2·I2 + ... + V8·I8, summed in group order, in watts.
double SecondaryWatts(const Secondaries& secondaries);

// The turns and the wire diameter (mm) of every secondary; 0 and 0 for an unused group.
struct SecondaryWindings {
  std::array<double, kSecondaryGroups> turns{};
  std::array<double, kSecondaryGroups> wireMm{};
};
// Turns = turnsPerVolt · V and wire = wireMm(I, J) for every used group.
SecondaryWindings WindSecondaries(const Secondaries& secondaries, double turnsPerVolt,
                                  double (*wireMm)(double amps, double ampsPerMm2),
                                  double ampsPerMm2);

// The RMS voltage a winding of N turns takes at f Hz with a sine flux of peak density B
// (Gauss) in an iron section of A cm²: E = 4.44·f·N·A·B·10⁻⁸ (4.44 = 2π/√2). The turn rules of
// both transformer pages are this law solved for N / E.
double SineWindingVolts(double frequencyHz, double turns, double ironCm2, double fluxGauss);

}  // namespace ohm
