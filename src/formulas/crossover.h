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
  double l1Mh = 0;
  double l2Mh = 0;
  double c3Uf = 0;
  double c4Uf = 0;
};
// Tweeter high-pass ladder: series C1, shunt L3, series C2, shunt L4.
struct TwoWayTweeterParts {
  double c1Uf = 0;
  double c2Uf = 0;
  double l3Mh = 0;
  double l4Mh = 0;
};

// The parts of the given order; the parts a lower order leaves out are 0. A slope index outside
// the four gives no parts at all.
TwoWayWooferParts TwoWayWooferLowPass(int slope, double wooferHz, double wooferOhms);
TwoWayTweeterParts TwoWayTweeterHighPass(int slope, double tweeterHz, double tweeterOhms);

// ---- Three-way crossover (first and second order) ------------------------------------------
// A low-pass edge (the woofer, and the mid-range's low-pass part): series L, shunt C.
struct LowPassEdge {
  double seriesInductanceMh = 0;
  double shuntCapacitanceUf = 0;
};
// A high-pass edge (the tweeter, and the mid-range's high-pass part): series C, shunt L.
struct HighPassEdge {
  double seriesCapacitanceUf = 0;
  double shuntInductanceMh = 0;
};

// Only -6 and -12 dB exist on the three-way page; any other slope gives no parts.
LowPassEdge ThreeWayLowPass(int slope, double frequencyHz, double loadOhms);
HighPassEdge ThreeWayHighPass(int slope, double frequencyHz, double loadOhms);

// ---- The crossover frequency of a section's first part -------------------------------------
// The designs solved for f: the frequency at which the first series part of a low-pass (L1,
// the woofer's coil and the three-way low-pass edges) or of a high-pass (C1, the tweeter's
// capacitor and the three-way high-pass edges) of that slope is the Butterworth value for the
// load. Both pages use the same first parts for -6 and -12 dB. 0 for a slope outside the four.
double LowPassSectionHz(int slope, double seriesInductanceMh, double loadOhms);
double HighPassSectionHz(int slope, double seriesCapacitanceUf, double loadOhms);

}  // namespace ohm
