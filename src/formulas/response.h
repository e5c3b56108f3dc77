// Frequency responses from the physics of each design: complex transfer functions of the
// filters, the loudspeaker boxes and the crossover ladders, and the impedance of a driver with
// and without its Zobel network. Frequencies in Hz, parts in Ω, F and H; s = j·2πf.
#pragma once

#include <complex>
#include <vector>

namespace ohm {

using Complex = std::complex<double>;

// 20·log10(1/√2): the level of a first-order or Butterworth corner.
inline constexpr double kMinus3Db = -3.0102999566398120;

// The level of a voltage ratio (or of any complex ratio): 20·log10|h|.
double LevelDb(Complex ratio);

// ---- Filters --------------------------------------------------------------------------------
// First-order RC low-pass: 1 / (1 + sRC).
Complex RcLowPass(double frequencyHz, double ohms, double farads);
// Unity-gain Sallen-Key low-pass: R1, R2 in series from the input, C1 from their junction to
// the output, C2 from the amplifier input to ground.
//   H(s) = 1 / (s²·R1·R2·C1·C2 + s·C2·(R1 + R2) + 1)
Complex SallenKeyLowPass(double frequencyHz, double r1Ohms, double r2Ohms, double c1Farads,
                         double c2Farads);
// Unity-gain Sallen-Key high-pass: C1, C2 in series, R1 from their junction to the output, R2
// from the amplifier input to ground.
//   H(s) = s²·R1·R2·C1·C2 / (s²·R1·R2·C1·C2 + s·R1·(C1 + C2) + 1)
Complex SallenKeyHighPass(double frequencyHz, double r1Ohms, double r2Ohms, double c1Farads,
                          double c2Farads);
// Multiple-feedback low-pass with gain G = R4 / R1: input resistor R1, R3 to the amplifier
// input, R4 from the junction to the output, the two capacitors C2 and C5 of the page.
//   H(s) = G / (1 + s·C5·(R3 + R4 + R3·R4/R1) + s²·C2·C5·R3·R4)
Complex MfbLowPass(double frequencyHz, double r1Ohms, double r3Ohms, double r4Ohms, double c2Farads,
                   double c5Farads);

// ---- Loudspeaker boxes ----------------------------------------------------------------------
// A sealed box: a second-order high-pass with the system resonance Fc and Q Qtc.
Complex SealedBox(double frequencyHz, double fcHz, double qtc);
// The -3 dB frequency of that high-pass.
double SealedBoxF3Hz(double fcHz, double qtc);
// A vented box (the fourth-order high-pass of its acoustic circuit, response.cpp): driver
// resonance fs and total Q qts, compliance ratio alpha = Vas / Vb, box tuning fb and the Q of
// the box's leakage losses ql at fb (infinite for a lossless box). 0 dB is the level above the
// band.
Complex VentedBox(double frequencyHz, double fsHz, double qts, double alpha, double fbHz,
                  double ql);

// ---- Crossover ladders ----------------------------------------------------------------------
// One part of a ladder from the amplifier to the driver: series or shunt, L or C.
struct LadderPart {
  bool series;
  bool inductor;
  double value;  // H or F
};
// The voltage on a load resistor driven through the ladder from an ideal voltage source.
Complex LadderResponse(double frequencyHz, const std::vector<LadderPart>& parts, double loadOhms);

// ---- Driver impedance -----------------------------------------------------------------------
// The driver as its rated impedance Z in series with the voice-coil inductance that makes
// |Z(f)| = 1.4·Z (kZobelImpedanceRise) at riseHz: Le = Z·√(1.4² − 1) / (2π·riseHz).
double VoiceCoilHenries(double ratedOhms, double riseHz);
Complex DriverImpedanceOhms(double frequencyHz, double ratedOhms, double voiceCoilHenries);
// The driver in parallel with a series R and C across its terminals.
Complex WithZobelOhms(double frequencyHz, double ratedOhms, double voiceCoilHenries,
                      double zobelOhms, double zobelFarads);

}  // namespace ohm
