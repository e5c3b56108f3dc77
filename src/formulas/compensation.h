// The Zobel network (a resistor and a capacitor in series, across the driver) that cancels the
// rise of the voice coil's impedance at high frequencies, and the L-pad (a series and a shunt
// resistor) that attenuates a driver while the amplifier still sees its rated impedance.
#pragma once

#include <string>

namespace ohm {

// The voice coil's impedance is read off the curve where it has risen to 1.4 times the rated
// value; the Zobel capacitor is sized at that frequency.
inline constexpr double kZobelImpedanceRise = 1.4;

// Zobel capacitor in uF: it reaches the rated impedance Z (ohms) at the frequency f (Hz) where
// the voice coil's impedance has risen to 1.4·Z, C = 10⁶ / (2π·f·1.4·Z).
double ZobelCapacitanceUf(double frequencyHz, double loadOhms);

// The frequency (Hz) at which a Zobel capacitor of C uF has a reactance of 1.4·Z: the corner
// that capacitor was sized for, f = 10⁶ / (2π·C·1.4·Z).
double ZobelFrequencyHz(double capacitanceUf, double loadOhms);

// L-pad for an attenuation of A dB into a driver of rated impedance Z (ohms): with the voltage
// ratio k = 10^(A/20), the series R1 = (k − 1)·Z / k and the shunt R2 = Z / (k − 1). The shunt
// in parallel with the driver gives Z / k, and R1 in series brings the load back up to Z.
struct LPad {
  double r1Ohms;
  double r2Ohms;
};
LPad LPadResistors(double attenuationDb, double loadOhms);

// What a pad of R1 (series) and R2 (shunt) does into a load of Z ohms: the amplifier sees
// R1 + R2//Z, and the driver gets the share R2//Z / (R1 + R2//Z) of the voltage, an attenuation
// of 20·log10 of its inverse in dB.
double LPadInputOhms(double r1Ohms, double r2Ohms, double loadOhms);
double LPadAttenuationDb(double r1Ohms, double r2Ohms, double loadOhms);

// The label in front of the frequency field: the impedance to look for on the driver's curve,
// 1.4 times the rated impedance ("阻抗=11.2Ω处的频率" for 8 Ω).
std::string ZobelFrequencyLabel(double loadOhms);

}  // namespace ohm
