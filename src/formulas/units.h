// The SI prefixes the pages' units carry (kΩ, kHz, mH, µF, nF, pF), as conversions to the base
// unit and back. Each one multiplies or divides by an exact power of ten, never by an inexact
// one: 22 pF is 22 / 1e12 (the double nearest 2.2e-11), which 22 * 1e-12 is not always.
#pragma once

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

}  // namespace ohm::units
