// The first-order passive RC filter: the corner F = 1 / (2πRC) of a single RC section, the
// same for the low-pass (series R, shunt C) and the high-pass (series C, shunt R).
#pragma once

namespace ohm {

// The page's units: C in pF, R in Ω, F in KHz. With these units 1 / (2πRC) comes out in
// units of 1e-9 (1 pF · 1 Ω = 1e-12 s, and 1 KHz = 1e3 Hz), hence the factor 1e9 in each.
double RcCornerKhz(double resistanceOhms, double capacitancePf);  // F = 1 / (2π·R·C) · 1e9
double RcResistanceOhms(double cornerKhz, double capacitancePf);  // R = 1 / (2π·F·C) · 1e9
double RcCapacitancePf(double resistanceOhms, double cornerKhz);  // C = 1 / (2π·R·F) · 1e9

}  // namespace ohm
