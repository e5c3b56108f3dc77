// The windings of a mains transformer on a toroidal core: from the core's size, flux density,
// stacking factor, current density and grade, the primary voltage and frequency and up to
// eight secondaries, the power the core can carry, the turns per volt, and the turns and wire
// of the primary and of every secondary.
#pragma once

#include "formulas/transformer_common.h"

namespace ohm {

inline constexpr int kToroidGroups = kSecondaryGroups;

// The core-grade coefficient of the rated-power rule P = (A·k / c)², by the list index of the
// grade box: "未知" 0.68, "A级" 0.6, "B级" 0.71. An index outside the list reads as "未知".
double ToroidGradeCoefficient(int gradeIndex);

// The core section in cm²: the ring's width (D − d) / 2 times its height, all three in mm.
double ToroidSectionCm2(double outerDiameterMm, double innerDiameterMm, double heightMm);

// Primary turns per volt n = 10^8 / (4.44·f·A·k·B): f in Hz, the core section A in cm², the
// stacking factor k, the flux density B in Gauss.
double ToroidTurnsPerVolt(double frequencyHz, double sectionCm2, double stacking, double fluxGauss);

// The wire size in mm for a current at a current density in A/mm²: √(I / J / π). (This is the
// radius of a copper area I / J; the page has always shown it as the wire size.)
double ToroidWireMm(double amps, double ampsPerMm2);
// The current density in A/mm² that gives a wire of that size for the current: I / (π·d²).
double ToroidCurrentDensityAmpsPerMm2(double wireMm, double amps);

// The power in watts a core of section A (cm²) can carry: (A·k / c)².
double ToroidRatedWatts(double sectionCm2, double stacking, double gradeCoefficient);

// The primary wire in mm for the rated power P (W) at Vp (V): √(P / (Vp·J·π)).
double ToroidPrimaryWireMm(double ratedWatts, double primaryVolts, double ampsPerMm2);

// Every setting already within its working range (the page replaces those outside).
struct ToroidInputs {
  double outerDiameterMm = 0;
  double innerDiameterMm = 0;
  double heightMm = 0;
  double fluxGauss = 0;
  double stacking = 0;
  double ampsPerMm2 = 0;
  double gradeCoefficient = 0;
  double primaryVolts = 0;
  double frequencyHz = 0;
  Secondaries secondaries;
};

// The extra secondary turns that make up for the copper losses under load.
inline constexpr double kToroidSecondaryRegulation = 1.07;

struct ToroidDesign {
  double secondaryWatts = 0;  // total secondary power
  double sectionCm2 = 0;
  double turnsPerVolt = 0;           // primary
  double secondaryTurnsPerVolt = 0;  // primary turns per volt · 1.07
  double primaryTurns = 0;
  double ratedWatts = 0;  // what the core can carry
  double primaryWireMm = 0;
  SecondaryWindings secondaries;
};
// The design, unrounded. A rated power below the secondary power is the page's to report.
ToroidDesign DesignToroid(const ToroidInputs& in);

}  // namespace ohm
