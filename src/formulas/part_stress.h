// What the parts of a loudspeaker network must survive when the amplifier plays a sine at its
// rated power: the voltage across and the current through each part of a crossover ladder,
// the Zobel network's and the L-pad's dissipation, and the Q of a ladder's poles.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "formulas/response.h"

namespace ohm {

// The sine that delivers `watts` into the rated impedance: Vrms = √(P·Z), the peak √2 times
// that (100 W into 8 Ω: 28.28 V rms, 40 V peak).
double AmplifierRmsVolts(double watts, double loadOhms);
double AmplifierPeakVolts(double watts, double loadOhms);

// The peak voltage across a part and the peak current through it.
struct PartStress {
  double peakVolts = 0;
  double peakAmps = 0;
};

// Every part's stress at one frequency, the ladder driven by an ideal source of the given peak
// voltage into a resistive load. Found by walking from the load back to the source (1 V on the
// load; each series part adds its drop, each shunt part its current) and scaling by the source.
std::vector<PartStress> LadderPartStress(double hertz, std::span<const LadderPart> parts,
                                         double loadOhms, double sourcePeakVolts);

// The same, the greatest over a band (`points` frequencies evenly spaced on a log scale from
// `fromHz` to `toHz`): a series capacitor of a high-pass takes nearly the whole source voltage
// below its corner, a shunt capacitor of a low-pass the whole load voltage in its pass band.
std::vector<PartStress> LadderPeakStress(std::span<const LadderPart> parts, double loadOhms,
                                         double sourcePeakVolts, double fromHz, double toHz,
                                         int points);

// The highest Q among the poles of the ladder's response into its load: for a pole p,
// Q = |p| / (−2·Re p). A second-order low-pass (series L, shunt C into R) has Q = R·√(C/L);
// a Butterworth fourth-order 1.307, a Linkwitz-Riley one 0.707. None for a ladder whose poles
// are all real (a first-order section, an overdamped one: Q ≤ 0.5 has no pole pair).
std::optional<double> LadderPoleQ(std::span<const LadderPart> parts, double loadOhms);

// The Zobel network (R in series with C across the amplifier's terminals) at one frequency
// and a sine of `rmsVolts`: the resistor's dissipation Vrms²·R / |R + 1/(jωC)|², and the peak
// voltage on the capacitor √2·Vrms·|Zc| / |R + Zc|.
double ZobelResistorWatts(double rmsVolts, double hertz, double rOhms, double cFarads);
double ZobelCapacitorPeakVolts(double rmsVolts, double hertz, double rOhms, double cFarads);

// The L-pad (series R1, then R2 across the driver of rated impedance Z) fed with `rmsVolts`:
// the power in each resistor and in the driver, and their sum, the amplifier's power.
struct LPadPowers {
  double r1Watts = 0;
  double r2Watts = 0;
  double driverWatts = 0;
  double inputWatts = 0;
};
LPadPowers LPadPowerSplit(double rmsVolts, double r1Ohms, double r2Ohms, double loadOhms);

}  // namespace ohm
