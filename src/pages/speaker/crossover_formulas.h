// Butterworth values of the passive crossovers: ladders of series and shunt parts in front of
// each driver, for a driver seen as a pure resistance Z at the crossover frequency f. Every
// inductance is in millihenry and every capacitance in microfarad; frequencies in hertz and
// impedances in ohms.
//
// Every expression keeps one fixed grouping: the numerator's factors multiplied left to right,
// the denominator's factors left to right, then one division; √2 is computed at run time and
// 2√2 as √2 + √2. Another grouping could move a value by one unit in the last place, and with
// it a rounded result that sits on a half.
#pragma once

namespace ohm {

// The slope of a crossover, as the index of its radio group (-6, -12, -18, -24 dB/octave:
// first to fourth order).
enum class CrossoverSlope { Db6 = 0, Db12 = 1, Db18 = 2, Db24 = 3 };

// ---- Two-way crossover ---------------------------------------------------------------------
// Woofer low-pass ladder: series L1, shunt C3, series L2, shunt C4.
struct TwoWayWooferParts {
  double l1_mH = 0;
  double l2_mH = 0;
  double c3_uF = 0;
  double c4_uF = 0;
};
// Tweeter high-pass ladder: series C1, shunt L3, series C2, shunt L4.
struct TwoWayTweeterParts {
  double c1_uF = 0;
  double c2_uF = 0;
  double l3_mH = 0;
  double l4_mH = 0;
};

// The parts of the given order; the parts a lower order leaves out are 0. A slope index outside
// the four gives no parts at all.
TwoWayWooferParts TwoWayWooferLowPass(int slope, double fW_Hz, double zW_ohm);
TwoWayTweeterParts TwoWayTweeterHighPass(int slope, double fT_Hz, double zT_ohm);

// ---- Three-way crossover (first and second order) ------------------------------------------
// A low-pass edge (the woofer, and the mid-range's low-pass part): series L, shunt C.
struct LowPassEdge {
  double seriesL_mH = 0;
  double shuntC_uF = 0;
};
// A high-pass edge (the tweeter, and the mid-range's high-pass part): series C, shunt L.
struct HighPassEdge {
  double seriesC_uF = 0;
  double shuntL_mH = 0;
};

// Only -6 and -12 dB exist on the three-way page; any other slope gives no parts.
LowPassEdge ThreeWayLowPass(int slope, double f_Hz, double z_ohm);
HighPassEdge ThreeWayHighPass(int slope, double f_Hz, double z_ohm);

}  // namespace ohm
