#include "engineering/sampling.h"

#include <cmath>

namespace ohm::eng {

std::vector<double> LogSpace(double fromHz, double toHz, int count) {
  std::vector<double> out;
  const double a = std::log10(fromHz);
  const double b = std::log10(toHz);
  for (int i = 0; i < count; ++i) {
    out.push_back(i == count - 1 ? toHz : std::pow(10.0, a + (b - a) * i / (count - 1)));
  }
  out.front() = fromHz;
  return out;
}

Curve SampleCurve(const char* name, const Transfer& transfer, double fromHz, double toHz, int count,
                  bool decibels) {
  Curve curve{name, "Hz", decibels ? "dB" : "Ω", {}};
  for (double f : LogSpace(fromHz, toHz, count)) {
    const Complex h = transfer(f);
    curve.points.push_back({f, decibels ? LevelDb(h) : std::abs(h)});
  }
  return curve;
}

std::optional<double> FindCrossing(const Transfer& transfer, double levelDb, double fromHz,
                                   double toHz, double nearHz) {
  const std::vector<double> grid = LogSpace(fromHz, toHz, 801);
  auto above = [&](double f) { return LevelDb(transfer(f)) - levelDb; };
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
      if (!best || std::abs(std::log(f / nearHz)) < std::abs(std::log(*best / nearHz))) best = f;
    }
    previous = current;
  }
  return best;
}

}  // namespace ohm::eng
