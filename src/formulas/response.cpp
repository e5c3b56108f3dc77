#include "formulas/response.h"

#include <cmath>
#include <numbers>

#include "formulas/compensation.h"

namespace ohm {
namespace {

Complex S(double frequencyHz) { return Complex(0, 2 * std::numbers::pi * frequencyHz); }

}  // namespace

double LevelDb(Complex ratio) { return 20 * std::log10(std::abs(ratio)); }

Complex RcLowPass(double frequencyHz, double ohms, double farads) {
  return 1.0 / (1.0 + S(frequencyHz) * ohms * farads);
}

Complex SallenKeyLowPass(double frequencyHz, double r1Ohms, double r2Ohms, double c1Farads,
                         double c2Farads) {
  const Complex s = S(frequencyHz);
  return 1.0 /
         (s * s * r1Ohms * r2Ohms * c1Farads * c2Farads + s * c2Farads * (r1Ohms + r2Ohms) + 1.0);
}

Complex SallenKeyHighPass(double frequencyHz, double r1Ohms, double r2Ohms, double c1Farads,
                          double c2Farads) {
  const Complex s = S(frequencyHz);
  const Complex s2 = s * s * r1Ohms * r2Ohms * c1Farads * c2Farads;
  return s2 / (s2 + s * r1Ohms * (c1Farads + c2Farads) + 1.0);
}

Complex MfbLowPass(double frequencyHz, double r1Ohms, double r3Ohms, double r4Ohms, double c2Farads,
                   double c5Farads) {
  const Complex s = S(frequencyHz);
  const double gain = r4Ohms / r1Ohms;
  return gain / (1.0 + s * c5Farads * (r3Ohms + r4Ohms + r3Ohms * r4Ohms / r1Ohms) +
                 s * s * c2Farads * c5Farads * r3Ohms * r4Ohms);
}

Complex SealedBox(double frequencyHz, double fcHz, double qtc) {
  const Complex s = S(frequencyHz);
  const double wc = 2 * std::numbers::pi * fcHz;
  return s * s / (s * s + s * wc / qtc + wc * wc);
}

double SealedBoxF3Hz(double fcHz, double qtc) {
  // |H(jω)|² = 1/2 with x = (f/fc)²: x² − (1/Q² − 2)·x − 1 = 0, solved for 1/x.
  const double b = 1 / (qtc * qtc) - 2;
  const double inverseX = (b + std::sqrt(b * b + 4)) / 2;
  return fcHz * std::sqrt(inverseX);
}

// The vented box from its acoustic circuit (impedance analogy, on the acoustic side): the
// driver's source pressure pg drives the series branch of its total resistance Rat, moving mass
// Mas and suspension compliance Cas into the box, where three branches meet in parallel: the
// air's compliance Cab, the port's air mass Map and the leakage resistance Ral. The box and the
// port radiate together the volume velocity that compresses Cab, UB; far away the pressure is
// s·UB, which above the band tends to pg / Mas, the level this response is measured against:
//   H(s) = s·Mas·UB / pg,  UB = pg·Zbox / (Zdriver + Zbox) · s·Cab
// With Ts² = Mas·Cas (the driver's resonance), Tb² = Map·Cab (the box's tuning),
// Rat·Cas = Ts / Qts, Map / Ral = Tb / QL and Cas / Cab = α this is
//   H(s) = s⁴Ts²Tb² / ((s²Ts² + sTs/Qts + 1)·(s²Tb² + sTb/QL + 1) + α·s²Tb²):
// the driver's resonance and the box's, coupled through the compliance ratio. Qts belongs to
// the driver's time constant Ts and QL to the box's Tb; with fb = fs the two are one.
Complex VentedBox(double frequencyHz, double fsHz, double qts, double alpha, double fbHz,
                  double ql) {
  const Complex s = S(frequencyHz);
  const double ts = 1 / (2 * std::numbers::pi * fsHz);
  const double tb = 1 / (2 * std::numbers::pi * fbHz);
  const Complex driver = s * s * ts * ts + s * ts / qts + 1.0;
  const Complex box = s * s * tb * tb + s * tb / ql + 1.0;
  const Complex top = s * s * ts * ts * s * s * tb * tb;
  return top / (driver * box + alpha * s * s * tb * tb);
}

Complex LadderResponse(double frequencyHz, const std::vector<LadderPart>& parts, double loadOhms) {
  // Walk from the load back to the source: 1 V on the load, the current it draws, then each
  // shunt part adds its current and each series part its voltage drop.
  const Complex s = S(frequencyHz);
  Complex voltage = 1.0;
  Complex current = 1.0 / loadOhms;
  for (auto part = parts.rbegin(); part != parts.rend(); ++part) {
    const Complex impedance = part->inductor ? s * part->value : 1.0 / (s * part->value);
    if (part->series) {
      voltage += current * impedance;
    } else {
      current += voltage / impedance;
    }
  }
  return 1.0 / voltage;
}

double VoiceCoilHenries(double ratedOhms, double riseHz) {
  return ratedOhms * std::sqrt(kZobelImpedanceRise * kZobelImpedanceRise - 1) /
         (2 * std::numbers::pi * riseHz);
}

Complex DriverImpedanceOhms(double frequencyHz, double ratedOhms, double voiceCoilHenries) {
  return ratedOhms + S(frequencyHz) * voiceCoilHenries;
}

Complex WithZobelOhms(double frequencyHz, double ratedOhms, double voiceCoilHenries,
                      double zobelOhms, double zobelFarads) {
  const Complex driver = DriverImpedanceOhms(frequencyHz, ratedOhms, voiceCoilHenries);
  const Complex zobel = zobelOhms + 1.0 / (S(frequencyHz) * zobelFarads);
  return driver * zobel / (driver + zobel);
}

}  // namespace ohm
