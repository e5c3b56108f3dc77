// The differential second-order multiple-feedback low-pass with gain, as used behind a DAC
// with differential outputs: input resistors R1, shunt capacitors C2 at the summing nodes,
// resistors R3 to the amplifier inputs, gain-setting R4 and integrating C5. The response is
// given by its normalised pole pair (a, b); W = √(a² + b²) is the pole radius and α = a / W.
// Capacitances in pF, resistances in Ω, frequencies in KHz.
#pragma once

namespace ohm {

// √2 / 2, taken once when the program starts.
extern const double kHalfSqrt2;

struct PolePair {
  double a;
  double b;
};
// Butterworth (√2/2, √2/2) and Bessel (1.103, 0.6368).
PolePair DiffLpfPoles(bool bessel);

struct DiffLpfShape {
  double w;      // W = √(a·a + b·b)
  double alpha;  // α = a / W
};
DiffLpfShape DiffLpfShapeOf(PolePair poles);

// D = α·α − (1 + G)·ρ with ρ = C5 / C2. Below zero the capacitor ratio is too large for the
// gain and response: the resistor equations have no real solution.
double DiffLpfDiscriminant(double alpha, double gain, double ratio);

struct DiffLpfResistors {
  double r1Ohms;
  double r3Ohms;
  double r4Ohms;
};
// The forward design for gain G at F KHz: ω = W·2π·F·1000,
// R3 = 1 / ((√D + α)·ω·C2), R4 = (√D + α) / (ω·C5), R1 = R4 / G. D must not be negative.
DiffLpfResistors DiffLpfDesign(DiffLpfShape shape, double gain, double cornerKhz, double c5Pf,
                               double c2Pf, double discriminant);

// The gain of given parts: G = R4 / R1.
double DiffLpfGain(double r1Ohms, double r4Ohms);

// The -3 dB frequency of given parts: F = (√D + α) / (W·2π·R4·C5) in KHz.
double DiffLpfCornerKhz(DiffLpfShape shape, double r4Ohms, double c5Pf, double discriminant);

// Any set of parts as a multiple-feedback low-pass, whatever it was designed for:
//   H(s) = −(R4/R1) / (s²·R3·R4·C2·C5 + s·C5·(R3 + R4 + R3·R4/R1) + 1),
// so the natural frequency is 1 / (2π·√(R3·R4·C2·C5)) and Q = √(R3·R4·C2·C5) / (C5·(R3 + R4 +
// R3·R4/R1)). A design for W and α gives W·F and 1 / (2α) back. In SI units, as the
// engineering panel holds its parts (the page's pF are 1e-12 F).
double MfbNaturalHz(double r3Ohms, double r4Ohms, double c2Farads, double c5Farads);
double MfbQ(double r1Ohms, double r3Ohms, double r4Ohms, double c2Farads, double c5Farads);

// A resistance as it is shown: above 1000 Ω in KΩ (unit index 1), otherwise in Ω (index 0).
struct DiffLpfShownResistance {
  double value;
  int unitIndex;
};
DiffLpfShownResistance DiffLpfShowResistance(double ohms);

// The factor of a resistance unit box: index 1 is KΩ, every other index Ω.
double DiffLpfOhmsPerUnit(int unitIndex);

}  // namespace ohm
