/*
 * Rounds a wire diameter up to a nominal size, finds its enamelled overall diameter through a
 * second table matched by index, and computes current density from the bare diameter.
 */
#include "engineering/wire_sizes.h"

#include <array>
#include <cmath>
#include <numbers>

namespace ohm::eng {
namespace {

// clang-format off
constexpr std::array<double, 35> kDiameters = {
    0.100, 0.112, 0.125, 0.140, 0.160, 0.180, 0.200, 0.224, 0.250, 0.280,
    0.315, 0.355, 0.400, 0.450, 0.500, 0.560, 0.630, 0.710, 0.800, 0.900,
    1.000, 1.120, 1.250, 1.400, 1.600, 1.800, 2.000, 2.240, 2.500, 2.800,
    3.150, 3.550, 4.000, 4.500, 5.000};
// Grade 1 maximum overall diameters, in the order of the nominal ones.
constexpr std::array<double, 35> kGrade1OverallMm = {
    0.117, 0.129, 0.144, 0.160, 0.182, 0.204, 0.226, 0.252, 0.281, 0.312,
    0.349, 0.392, 0.439, 0.491, 0.544, 0.606, 0.679, 0.762, 0.855, 0.959,
    1.062, 1.184, 1.316, 1.468, 1.670, 1.872, 2.074, 2.316, 2.578, 2.880,
    3.233, 3.635, 4.088, 4.591, 5.093};
// clang-format on

}  // namespace

// The view points at a constant with static storage, so it stays valid after the call.
std::span<const double> NominalWireDiameters() { return kDiameters; }

std::optional<double> NextLargerWire(double diameterMm) {
  if (std::isnan(diameterMm)) return std::nullopt;
  for (double d : kDiameters) {
    // The table ascends, so the first hit is the smallest: 0.51 gives 0.560, an exact 0.500 stays,
    // and zero or less gives 0.100.
    if (d >= diameterMm) return d;
  }
  return std::nullopt;
}

std::optional<double> EnamelledOverallMm(double nominalMm) {
  for (std::size_t i = 0; i < kDiameters.size(); ++i) {
    // Exact comparison suits values taken from this table, such as a NextLargerWire result; 0.3
    // finds nothing.
    if (kDiameters[i] == nominalMm) return kGrade1OverallMm[i];
  }
  return std::nullopt;
}

// 1 A in 1 mm wire gives 1 / (π·0.25), about 1.27 A/mm².
double CurrentDensity(double amps, double diameterMm) {
  const double radius = diameterMm / 2;
  return amps / (std::numbers::pi * radius * radius);
}

}  // namespace ohm::eng
