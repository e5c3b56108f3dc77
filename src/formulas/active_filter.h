// The second-order unity-gain Sallen-Key filter: the forward design with equal resistors
// (low-pass) or equal capacitors (high-pass), and the -3 dB frequency and Q of a given set of
// parts. Capacitances in pF, resistances in Ω, frequencies in KHz.
#pragma once

namespace ohm {

// √2, taken once when the program starts.
extern const double kSqrt2;

enum class SallenKeyResponse { Butterworth, Bessel };

struct CapacitorPair {
  double c1Pf;
  double c2Pf;
};
struct ResistorPair {
  double r1Ohms;
  double r2Ohms;
};

// Low-pass with R1 = R2 = R: w = 2π·R·F·1000, C1 = k1 / w · 1e12 and C2 = k2 / w · 1e12, with
// (k1, k2) = (√2, √2/2) for Butterworth and (0.9076, 0.6809) for Bessel.
CapacitorPair SallenKeyLowPassCapacitors(double resistorOhms, double cornerKhz,
                                         SallenKeyResponse response);

// High-pass with C1 = C2 = C: w = 2π·C·F·1e-9, R1 = k1 / w and R2 = k2 / w, with
// (k1, k2) = (√2/2, √2) for Butterworth and (1.1017, 1.4688) for Bessel.
ResistorPair SallenKeyHighPassResistors(double capacitorPf, double cornerKhz,
                                        SallenKeyResponse response);

// The natural frequency of either form: F = 1 / (2π·√(C1·C2·R1·R2)) · 1e9 KHz, which is the
// -3 dB frequency of a Butterworth design.
double SallenKeyNaturalKhz(double c1Pf, double c2Pf, double r1Ohms, double r2Ohms);

// The -3 dB frequency of a forward design over its natural frequency: 1 for Butterworth, and
// √(k1·k2) of the coefficients above for Bessel (the two coefficients scale the two time
// constants, so the natural frequency moves by 1 / √(k1·k2) from the frequency asked for).
double SallenKeyCornerRatio(SallenKeyResponse response, bool highPass);

// Q of the unity-gain low-pass: √(C1·C2·R1·R2) / ((R1 + R2)·C2).
double SallenKeyLowPassQ(double c1Pf, double c2Pf, double r1Ohms, double r2Ohms);
// Q of the unity-gain high-pass: √(C1·C2·R1·R2) / ((C1 + C2)·R1).
double SallenKeyHighPassQ(double c1Pf, double c2Pf, double r1Ohms, double r2Ohms);

}  // namespace ohm
