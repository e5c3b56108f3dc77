// A mains transformer of up to 1000 W on E and I laminations: from up to eight secondaries,
// the primary voltage and frequency, the tongue width of the laminations, the flux density,
// two compensation factors, the core factor and the current density, the rated power, the
// stack thickness, the turns per volt, the primary turns, current and wire, and the turns and
// wire of every secondary.
#pragma once

#include <optional>

#include "formulas/transformer_common.h"

namespace ohm {

inline constexpr int kEiGroups = kSecondaryGroups;

// The efficiency and the core factor of a transformer by its total secondary power.
struct EiPowerTier {
  double efficiency;  // η: output over input power
  double coreFactor;  // p: core area A = √P·(100·p) mm², P in W
};
// The tier of a secondary power above 0 W, each tier including its upper bound; none above
// 1000 W (or for 0 W and less).
std::optional<EiPowerTier> EiTierFor(double secondaryWatts);

// Turns per volt n = 10^10 / (4.44·f·B·A): f in Hz, B in Gauss, the core area A in mm².
double EiTurnsPerVolt(double frequencyHz, double fluxGauss, double coreMm2);

// The wire diameter in mm for a current at a current density in A/mm²: 1.13·√(I / J), the
// diameter of a circle of area I / J (2/√π = 1.128).
double EiWireMm(double amps, double ampsPerMm2);
// The current density in A/mm² that gives a wire of that diameter for the current:
// I / (d / 1.13)².
double EiCurrentDensityAmpsPerMm2(double wireMm, double amps);

// The rated power sits halfway between what goes in (Ps / η) and what comes out (Ps), in W.
double EiRatedWatts(double secondaryWatts, double efficiency);
// The core area in mm² for a rated power: √P·(100·p).
double EiCoreMm2(double ratedWatts, double coreFactor);
// The stack of laminations in mm that gives a core area (mm²) with a tongue width (mm); the
// iron fills 0.9 of the stack, the rest is insulation.
double EiStackMm(double coreMm2, double tongueWidthMm);

// Every setting already checked (the page warns about those outside their range and puts the
// usual value in their place). The tier is that of the secondary power, its core factor
// replaced by the user's own when one is given.
struct EiInputs {
  Secondaries secondaries;
  double primaryVolts = 0;
  double frequencyHz = 0;
  double tongueWidthMm = 0;
  double fluxGauss = 0;
  double primaryCompensation = 0;    // k1: extra primary current for the losses
  double secondaryCompensation = 0;  // k2: extra secondary turns for the regulation
  EiPowerTier tier{};
  double ampsPerMm2 = 0;
};

struct EiDesign {
  double secondaryWatts = 0;
  double inputWatts = 0;
  double ratedWatts = 0;
  double coreMm2 = 0;
  double stackMm = 0;
  double turnsPerVolt = 0;
  double primaryTurns = 0;  // n·Vp, without the extra turn the page adds
  double primaryAmps = 0;
  double primaryWireMm = 0;
  SecondaryWindings secondaries;
};
// The design, unrounded.
EiDesign DesignEiTransformer(const EiInputs& in);

// The one turn the page adds to the primary.
inline constexpr double kEiExtraPrimaryTurns = 1;

}  // namespace ohm
