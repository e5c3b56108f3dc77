#include "formulas/part_stress.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>

namespace ohm {
namespace {

Complex S(double hertz) { return Complex(0, 2 * std::numbers::pi * hertz); }

Complex Impedance(const LadderPart& part, Complex s) {
  return part.inductor ? s * part.value : 1.0 / (s * part.value);
}

// A polynomial in s and 1/s: coefficient i stands for s^(i − offset).
struct Laurent {
  int offset = 0;
  std::vector<double> c;

  double At(int power) const {
    const int i = power + offset;
    return i >= 0 && i < static_cast<int>(c.size()) ? c[static_cast<std::size_t>(i)] : 0.0;
  }
  int Low() const { return -offset; }
  int High() const { return static_cast<int>(c.size()) - 1 - offset; }
};

Laurent Make(int low, int high) {
  Laurent p;
  p.offset = -low;
  p.c.assign(static_cast<std::size_t>(high - low + 1), 0.0);
  return p;
}

// a + b · k · s^shift
Laurent AddShifted(const Laurent& a, const Laurent& b, double k, int shift) {
  Laurent out = Make(std::min(a.Low(), b.Low() + shift), std::max(a.High(), b.High() + shift));
  for (int power = out.Low(); power <= out.High(); ++power) {
    out.c[static_cast<std::size_t>(power + out.offset)] = a.At(power) + k * b.At(power - shift);
  }
  return out;
}

// The roots of a polynomial (coefficients from the constant term up) by the Durand-Kerner
// iteration, on s scaled so that the roots lie near the unit circle.
std::vector<Complex> Roots(std::vector<double> coefficients) {
  while (!coefficients.empty() && coefficients.back() == 0) coefficients.pop_back();
  std::size_t start = 0;
  while (start < coefficients.size() && coefficients[start] == 0) ++start;
  coefficients.erase(coefficients.begin(), coefficients.begin() + static_cast<long>(start));
  const int degree = static_cast<int>(coefficients.size()) - 1;
  if (degree < 1) return {};
  // s = scale · x with scale = |a0 / an|^(1/n), then monic in x.
  const double scale = std::pow(std::abs(coefficients.front() / coefficients.back()), 1.0 / degree);
  std::vector<double> monic(coefficients.size());
  for (int i = 0; i <= degree; ++i) {
    monic[static_cast<std::size_t>(i)] = coefficients[static_cast<std::size_t>(i)] *
                                         std::pow(scale, i) /
                                         (coefficients.back() * std::pow(scale, degree));
  }
  auto value = [&](Complex x) {
    Complex sum = 0;
    for (int i = degree; i >= 0; --i) sum = sum * x + monic[static_cast<std::size_t>(i)];
    return sum;
  };
  std::vector<Complex> roots(static_cast<std::size_t>(degree));
  const Complex seed(0.4, 0.9);
  for (int i = 0; i < degree; ++i) roots[static_cast<std::size_t>(i)] = std::pow(seed, i);
  for (int iteration = 0; iteration < 500; ++iteration) {
    double change = 0;
    for (std::size_t i = 0; i < roots.size(); ++i) {
      Complex denominator = 1;
      for (std::size_t j = 0; j < roots.size(); ++j) {
        if (j != i) denominator *= roots[i] - roots[j];
      }
      const Complex step = value(roots[i]) / denominator;
      roots[i] -= step;
      change = std::max(change, std::abs(step));
    }
    if (change < 1e-14) break;
  }
  // A root of multiplicity m is found only to about the m-th root of the rounding error (a
  // Linkwitz-Riley section's pole pair is double: some 1e-8 off, and not evenly): roots nearer
  // than 1e-5 (on the unit scale) are taken as one root of that multiplicity, which is a simple
  // root of the (m−1)-th derivative, and polished there by Newton's method.
  std::vector<Complex> settled = roots;
  std::vector<bool> done(roots.size(), false);
  for (std::size_t i = 0; i < roots.size(); ++i) {
    if (done[i]) continue;
    std::vector<std::size_t> cluster;
    Complex mean = 0;
    for (std::size_t j = i; j < roots.size(); ++j) {
      if (!done[j] && std::abs(roots[j] - roots[i]) < 1e-5) {
        cluster.push_back(j);
        mean += roots[j];
      }
    }
    mean /= static_cast<double>(cluster.size());
    std::vector<double> derivative = monic;
    for (std::size_t m = 1; m < cluster.size(); ++m) {
      for (std::size_t k = 1; k < derivative.size(); ++k) {
        derivative[k - 1] = derivative[k] * static_cast<double>(k);
      }
      derivative.pop_back();
    }
    if (cluster.size() > 1) {
      auto at = [&](Complex x, Complex* slope) {
        Complex sum = 0;
        *slope = 0;
        for (std::size_t k = derivative.size(); k-- > 0;) {
          *slope = *slope * x + sum;
          sum = sum * x + derivative[k];
        }
        return sum;
      };
      for (int iteration = 0; iteration < 50; ++iteration) {
        Complex slope;
        const Complex f = at(mean, &slope);
        if (slope == Complex(0)) break;
        const Complex step = f / slope;
        mean -= step;
        if (std::abs(step) < 1e-16) break;
      }
    }
    for (std::size_t j : cluster) {
      settled[j] = mean;
      done[j] = true;
    }
  }
  for (Complex& root : settled) root *= scale;
  return settled;
}

}  // namespace

double AmplifierRmsVolts(double watts, double loadOhms) { return std::sqrt(watts * loadOhms); }

double AmplifierPeakVolts(double watts, double loadOhms) {
  return std::sqrt(2.0) * AmplifierRmsVolts(watts, loadOhms);
}

std::vector<PartStress> LadderPartStress(double hertz, std::span<const LadderPart> parts,
                                         double loadOhms, double sourcePeakVolts) {
  const Complex s = S(hertz);
  std::vector<Complex> volts(parts.size());
  std::vector<Complex> amps(parts.size());
  Complex voltage = 1.0;
  Complex current = 1.0 / loadOhms;
  for (std::size_t k = parts.size(); k-- > 0;) {
    const Complex z = Impedance(parts[k], s);
    if (parts[k].series) {
      volts[k] = current * z;
      amps[k] = current;
      voltage += volts[k];
    } else {
      volts[k] = voltage;
      amps[k] = voltage / z;
      current += amps[k];
    }
  }
  const double scale = sourcePeakVolts / std::abs(voltage);
  std::vector<PartStress> out(parts.size());
  for (std::size_t k = 0; k < parts.size(); ++k) {
    out[k] = {std::abs(volts[k]) * scale, std::abs(amps[k]) * scale};
  }
  return out;
}

std::vector<PartStress> LadderPeakStress(std::span<const LadderPart> parts, double loadOhms,
                                         double sourcePeakVolts, double fromHz, double toHz,
                                         int points) {
  std::vector<PartStress> peak(parts.size());
  const double a = std::log10(fromHz);
  const double b = std::log10(toHz);
  for (int i = 0; i < points; ++i) {
    const double f = std::pow(10.0, points > 1 ? a + (b - a) * i / (points - 1) : a);
    const std::vector<PartStress> at = LadderPartStress(f, parts, loadOhms, sourcePeakVolts);
    for (std::size_t k = 0; k < parts.size(); ++k) {
      peak[k].peakVolts = std::max(peak[k].peakVolts, at[k].peakVolts);
      peak[k].peakAmps = std::max(peak[k].peakAmps, at[k].peakAmps);
    }
  }
  return peak;
}

std::optional<double> LadderPoleQ(std::span<const LadderPart> parts, double loadOhms) {
  // Vin / Vout as a polynomial in s and 1/s, walked from the load like the stress above.
  Laurent voltage = Make(0, 0);
  voltage.c[0] = 1;
  Laurent current = Make(0, 0);
  current.c[0] = 1 / loadOhms;
  for (std::size_t k = parts.size(); k-- > 0;) {
    const LadderPart& part = parts[k];
    // Z = L·s or 1/(C·s); a shunt part adds V / Z = V/(L·s) or V·C·s.
    if (part.series) {
      voltage = part.inductor ? AddShifted(voltage, current, part.value, 1)
                              : AddShifted(voltage, current, 1 / part.value, -1);
    } else {
      current = part.inductor ? AddShifted(current, voltage, 1 / part.value, -1)
                              : AddShifted(current, voltage, part.value, 1);
    }
  }
  // Multiplied by s^−Low it is the denominator polynomial of the response.
  std::optional<double> best;
  for (const Complex& p : Roots(voltage.c)) {
    if (std::abs(p.imag()) <= 1e-9 * std::abs(p) || !(p.real() < 0)) continue;
    const double q = std::abs(p) / (-2 * p.real());
    if (!best || q > *best) best = q;
  }
  return best;
}

double ZobelResistorWatts(double rmsVolts, double hertz, double rOhms, double cFarads) {
  const Complex branch = rOhms + 1.0 / (S(hertz) * cFarads);
  const double amps = rmsVolts / std::abs(branch);
  return amps * amps * rOhms;
}

double ZobelCapacitorPeakVolts(double rmsVolts, double hertz, double rOhms, double cFarads) {
  const Complex zc = 1.0 / (S(hertz) * cFarads);
  return std::sqrt(2.0) * rmsVolts * std::abs(zc) / std::abs(rOhms + zc);
}

LPadPowers LPadPowerSplit(double rmsVolts, double r1Ohms, double r2Ohms, double loadOhms) {
  const double shunt = r2Ohms * loadOhms / (r2Ohms + loadOhms);
  const double amps = rmsVolts / (r1Ohms + shunt);
  const double outVolts = amps * shunt;
  LPadPowers p;
  p.r1Watts = amps * amps * r1Ohms;
  p.r2Watts = outVolts * outVolts / r2Ohms;
  p.driverWatts = outVolts * outVolts / loadOhms;
  p.inputWatts = p.r1Watts + p.r2Watts + p.driverWatts;
  return p;
}

}  // namespace ohm
