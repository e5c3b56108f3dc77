// The TL431 shunt reference with an NPN pass transistor as a series regulator: the divider R1
// (Vout to REF), R2 (REF to ground) sets Vout = 2.5·(1 + R1/R2).
#pragma once

namespace ohm {

// The TL431's reference voltage, in volts.
inline constexpr double kTl431ReferenceVolts = 2.5;

// The R2 (Ω, REF to ground) that gives vout (V) with R1 (Ω, Vout to REF): 2.5·R1 / (Vout − 2.5).
double Tl431R2Ohms(double r1Ohms, double voutVolts);
// The output voltage (V) of the divider: (R1 + R2)·2.5 / R2.
double Tl431VoutVolts(double r1Ohms, double r2Ohms);
// The current through Rb (Ω) in mA, with Vin (V) on one end and the base at about Vout (V) on
// the other: (Vin − Vout) / Rb · 1000. The base-emitter drop is left out.
double Tl431RbMilliamps(double vinVolts, double voutVolts, double rbOhms);

// The spread a worst case takes from the datasheet: the reference between 2.440 V and 2.550 V,
// and the reference input's current, up to 4 µA, drawn through R1.
inline constexpr double kTl431ReferenceMinVolts = 2.440;
inline constexpr double kTl431ReferenceMaxVolts = 2.550;
inline constexpr double kTl431ReferenceInputMaxAmps = 4e-6;

// The output with a given reference and reference-input current: Vref·(1 + R1/R2) + Iref·R1.
double Tl431VoutWithInputVolts(double r1Ohms, double r2Ohms, double referenceVolts,
                               double inputAmps);

}  // namespace ohm
