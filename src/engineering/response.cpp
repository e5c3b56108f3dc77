#include "engineering/response.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace ohm::eng {
namespace {

Complex S(double hertz) { return Complex(0, 2 * std::numbers::pi * hertz); }

}  // namespace

std::vector<double> LogSpace(double from, double to, int count) {
  std::vector<double> out;
  const double a = std::log10(from);
  const double b = std::log10(to);
  for (int i = 0; i < count; ++i) {
    out.push_back(i == count - 1 ? to : std::pow(10.0, a + (b - a) * i / (count - 1)));
  }
  out.front() = from;
  return out;
}

double Decibels(Complex h) { return 20 * std::log10(std::abs(h)); }

Curve SampleCurve(const char* name, const Transfer& transfer, double from, double to, int count,
                  bool decibels) {
  Curve curve{name, "Hz", decibels ? "dB" : "Ω", {}};
  for (double f : LogSpace(from, to, count)) {
    const Complex h = transfer(f);
    curve.points.push_back({f, decibels ? Decibels(h) : std::abs(h)});
  }
  return curve;
}

std::optional<double> FindCrossing(const Transfer& transfer, double levelDb, double from, double to,
                                   double near) {
  const std::vector<double> grid = LogSpace(from, to, 801);
  auto above = [&](double f) { return Decibels(transfer(f)) - levelDb; };
  std::optional<double> best;
  double previous = above(grid.front());
  for (std::size_t i = 1; i < grid.size(); ++i) {
    const double current = above(grid[i]);
    if ((previous < 0) != (current < 0) || current == 0) {
      // Bisection on log f between the two grid points.
      double lo = std::log10(grid[i - 1]);
      double hi = std::log10(grid[i]);
      const bool rising = previous < 0;
      for (int step = 0; step < 100; ++step) {
        const double mid = (lo + hi) / 2;
        const bool midAbove = above(std::pow(10.0, mid)) >= 0;
        if (midAbove == rising) {
          hi = mid;
        } else {
          lo = mid;
        }
      }
      const double f = std::pow(10.0, (lo + hi) / 2);
      if (!best || std::abs(std::log(f / near)) < std::abs(std::log(*best / near))) best = f;
    }
    previous = current;
  }
  return best;
}

Complex RcLowPass(double hertz, double ohms, double farads) {
  return 1.0 / (1.0 + S(hertz) * ohms * farads);
}

Complex SallenKeyLowPass(double hertz, double r1, double r2, double c1, double c2) {
  const Complex s = S(hertz);
  return 1.0 / (s * s * r1 * r2 * c1 * c2 + s * c2 * (r1 + r2) + 1.0);
}

Complex SallenKeyHighPass(double hertz, double r1, double r2, double c1, double c2) {
  const Complex s = S(hertz);
  const Complex s2 = s * s * r1 * r2 * c1 * c2;
  return s2 / (s2 + s * r1 * (c1 + c2) + 1.0);
}

Complex MfbLowPass(double hertz, double r1, double r3, double r4, double c2, double c5) {
  const Complex s = S(hertz);
  const double gain = r4 / r1;
  return gain / (1.0 + s * c5 * (r3 + r4 + r3 * r4 / r1) + s * s * c2 * c5 * r3 * r4);
}

Complex SealedBox(double hertz, double fc, double qtc) {
  const Complex s = S(hertz);
  const double wc = 2 * std::numbers::pi * fc;
  return s * s / (s * s + s * wc / qtc + wc * wc);
}

double SealedBoxF3(double fc, double qtc) {
  // |H(jω)|² = 1/2 with x = (f/fc)²: x² − (1/Q² − 2)·x − 1 = 0, solved for 1/x.
  const double b = 1 / (qtc * qtc) - 2;
  const double inverseX = (b + std::sqrt(b * b + 4)) / 2;
  return fc * std::sqrt(inverseX);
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
Complex VentedBox(double hertz, double fs, double qts, double alpha, double fb, double ql) {
  const Complex s = S(hertz);
  const double ts = 1 / (2 * std::numbers::pi * fs);
  const double tb = 1 / (2 * std::numbers::pi * fb);
  const Complex driver = s * s * ts * ts + s * ts / qts + 1.0;
  const Complex box = s * s * tb * tb + s * tb / ql + 1.0;
  const Complex top = s * s * ts * ts * s * s * tb * tb;
  return top / (driver * box + alpha * s * s * tb * tb);
}

Complex LadderResponse(double hertz, const std::vector<LadderPart>& parts, double loadOhms) {
  // Walk from the load back to the source: 1 V on the load, the current it draws, then each
  // shunt part adds its current and each series part its voltage drop.
  const Complex s = S(hertz);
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

double VoiceCoilInductance(double z, double fRise) {
  return z * std::sqrt(1.4 * 1.4 - 1) / (2 * std::numbers::pi * fRise);
}

Complex DriverImpedance(double hertz, double z, double le) { return z + S(hertz) * le; }

Complex WithZobel(double hertz, double z, double le, double r, double c) {
  const Complex driver = DriverImpedance(hertz, z, le);
  const Complex zobel = r + 1.0 / (S(hertz) * c);
  return driver * zobel / (driver + zobel);
}

double CapacitorVoltage(double t, double tau, double u, double uc0, bool charging) {
  const double decay = std::exp(-t / tau);
  return charging ? u + (uc0 - u) * decay : uc0 * decay;
}

}  // namespace ohm::eng
