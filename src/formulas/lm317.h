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

}  // namespace ohm
