// Frequency and time responses computed from the physics of each design: complex transfer
// functions of the filters, the loudspeaker boxes and the crossover ladders, the impedance of
// a driver with and without its Zobel network, and the RC charge curve.
#pragma once

#include <complex>
#include <functional>
#include <optional>
#include <vector>

#include "engineering/panel_model.h"

namespace ohm::eng {

using Complex = std::complex<double>;
using Transfer = std::function<Complex(double hertz)>;

// 20·log10(1/√2): the level of a first-order or Butterworth corner.
inline constexpr double kMinus3Db = -3.0102999566398120;

// `count` frequencies from `from` to `to`, evenly spaced on a logarithmic scale, both ends
// included.
std::vector<double> LogSpace(double from, double to, int count);
double Decibels(Complex h);

// The magnitude of `transfer` in dB (or in its own unit with `decibels` false) at every
// frequency of LogSpace(from, to, count).
Curve SampleCurve(const char* name, const Transfer& transfer, double from, double to, int count,
                  bool decibels = true);

// The frequency between `from` and `to` where the level of `transfer` crosses `levelDb`, the
// crossing nearest to `near` (on a log scale) when there are several; none when it never
// crosses.
std::optional<double> FindCrossing(const Transfer& transfer, double levelDb, double from, double to,
                                   double near);

// ---- Filters (s = j·2πf) ------------------------------------------------------------------------
// First-order RC low-pass: 1 / (1 + sRC).
Complex RcLowPass(double hertz, double ohms, double farads);
// Unity-gain Sallen-Key low-pass: R1, R2 in series from the input, C1 from their junction to
// the output, C2 from the amplifier input to ground.
Complex SallenKeyLowPass(double hertz, double r1, double r2, double c1, double c2);
// Unity-gain Sallen-Key high-pass: C1, C2 in series, R1 from their junction to the output, R2
// from the amplifier input to ground.
Complex SallenKeyHighPass(double hertz, double r1, double r2, double c1, double c2);
// Multiple-feedback low-pass with gain G = R4 / R1: input resistor R1, R3 to the amplifier
// input, R4 from the junction to the output, the two capacitors C2 and C5 of the page.
//   H(s) = G / (1 + s·C5·(R3 + R4 + R3·R4/R1) + s²·C2·C5·R3·R4)
Complex MfbLowPass(double hertz, double r1, double r3, double r4, double c2, double c5);

// ---- Loudspeaker boxes ----------------------------------------------------------------------
// A sealed box: a second-order high-pass with the system resonance Fc and Q Qtc.
Complex SealedBox(double hertz, double fc, double qtc);
// The -3 dB frequency of that high-pass.
double SealedBoxF3(double fc, double qtc);
// A vented box (the fourth-order high-pass of its acoustic circuit, response.cpp): driver
// resonance fs and total Q qts, compliance ratio alpha = Vas / Vb, box tuning fb and the Q of
// the box's leakage losses ql at fb (infinite for a lossless box). 0 dB is the level above the
// band.
Complex VentedBox(double hertz, double fs, double qts, double alpha, double fb, double ql);

// ---- Crossover ladders ----------------------------------------------------------------------
// One part of a ladder from the amplifier to the driver: series or shunt, L or C.
struct LadderPart {
  bool series;
  bool inductor;
  double value;  // H or F
};
// The voltage on a load resistor driven through the ladder from an ideal voltage source.
Complex LadderResponse(double hertz, const std::vector<LadderPart>& parts, double loadOhms);

// ---- Driver impedance -----------------------------------------------------------------------
// The driver as its rated impedance z in series with the voice-coil inductance that makes
// |Z(f)| = 1.4·z at fRise: Le = z·√(1.4² − 1) / (2π·fRise).
double VoiceCoilInductance(double z, double fRise);
Complex DriverImpedance(double hertz, double z, double le);
// The driver in parallel with a series R and C across its terminals.
Complex WithZobel(double hertz, double z, double le, double r, double c);

// ---- RC charge and discharge ----------------------------------------------------------------
// Capacitor voltage at time t: charging from uc0 towards u, or (charging false) discharging
// from uc0 towards 0, with the time constant tau.
double CapacitorVoltage(double t, double tau, double u, double uc0, bool charging);

}  // namespace ohm::eng
