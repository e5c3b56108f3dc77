// The LM317 adjustable regulator: the R1/R2 divider that sets Vout, the Vout a divider gives,
// and the one resistor of a constant-current source. The regulator holds 1.25 V between Out
// and Adj; the adjust-pin current (about 50 µA) is left out of every formula.
#pragma once

namespace ohm {

// Voltage between the Out and Adj pins, in volts.
inline constexpr double kLm317ReferenceVolts = 1.25;
// Least input-to-output difference for regulation, in volts (dropout with some margin).
inline constexpr double kLm317HeadroomVolts = 3.0;

// The R2 (Ω) that gives vout (V) with R1 (Ω) from Out to Adj: Vout = 1.25·(1 + R2/R1), solved
// for R2 as Vout·R1/1.25 − R1. A Vout below 1.25 V gives a negative R2.
double Lm317R2Ohms(double r1Ohms, double voutVolts);
// The output voltage (V) of the divider R1 (Out to Adj), R2 (Adj to ground): 1.25·(R2/R1 + 1).
double Lm317VoutVolts(double r1Ohms, double r2Ohms);
// The least input voltage (V) for an output of vout (V).
double Lm317MinVinVolts(double voutVolts);
// The resistor (Ω) from Out to Adj that makes a current source of the given current (A): the
// regulator keeps 1.25 V across it, so R = 1.25 / I.
double Lm317CurrentSetOhms(double amps);

// The spread a worst case takes from the datasheet: the reference between 1.20 V and 1.30 V, and
// the adjust pin's current, up to 100 µA, which flows through R2 as well.
inline constexpr double kLm317ReferenceMinVolts = 1.20;
inline constexpr double kLm317ReferenceMaxVolts = 1.30;
inline constexpr double kLm317AdjustMaxAmps = 100e-6;

// The output with a given reference and adjust-pin current: Vref·(1 + R2/R1) + Iadj·R2.
double Lm317VoutWithAdjustVolts(double r1Ohms, double r2Ohms, double referenceVolts,
                                double adjustAmps);

// The heat in the regulator: (Vin − Vout)·I, in watts.
double Lm317DissipationWatts(double vinVolts, double voutVolts, double loadAmps);

// A TO-220 package without a heatsink rises 50 °C per watt above the air (junction to ambient);
// more than 100 °C of rise takes a 25 °C room past the 125 °C the junction is rated for.
inline constexpr double kTo220KelvinPerWatt = 50;
inline constexpr double kTo220MaxRiseKelvin = 100;
double To220RiseKelvin(double watts);

}  // namespace ohm
