// The SI prefixes the pages' units carry (kΩ, kHz, mH, µF, nF, pF), as conversions to the base
// unit and back. Each one multiplies or divides by an exact power of ten, never by an inexact
// one: 22 pF is 22 / 1e12 (the double nearest 2.2e-11), which 22 * 1e-12 is not always.
#pragma once

#include <cmath>

namespace ohm::units {

// A value in the prefixed unit, in the base unit (FromKilo(15.9) Hz from 15.9 kHz).
constexpr double FromKilo(double value) { return value * 1e3; }
constexpr double FromMega(double value) { return value * 1e6; }
constexpr double FromMilli(double value) { return value / 1e3; }
constexpr double FromMicro(double value) { return value / 1e6; }
constexpr double FromNano(double value) { return value / 1e9; }
constexpr double FromPico(double value) { return value / 1e12; }

// A value in the base unit, in the prefixed unit (ToPico(2.2e-11) pF from 2.2e-11 F).
constexpr double ToKilo(double value) { return value / 1e3; }
constexpr double ToMega(double value) { return value / 1e6; }
constexpr double ToMilli(double value) { return value * 1e3; }
constexpr double ToMicro(double value) { return value * 1e6; }
constexpr double ToNano(double value) { return value * 1e9; }
constexpr double ToPico(double value) { return value * 1e12; }

// A value in the unit of a box whose factor (base units per unit) is a power of ten, in the
// base unit: divided by the exact power where the factor is below 1 (22 with the nF box's 1e-9
// is 22 / 1e9), multiplied by it otherwise.
inline double FromUnit(double value, double factor) {
  return factor < 1 ? value / std::round(1 / factor) : value * factor;
}

}  // namespace ohm::units
