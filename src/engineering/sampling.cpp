#include "engineering/sampling.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace ohm::eng {

namespace {

// Point `i` of LogSpace(fromHz, toHz, count), where a = log10(fromHz) and b = log10(toHz).
double LogPoint(double fromHz, double toHz, double a, double b, int i, int count) {
  if (i == count - 1) return toHz;
  if (i == 0) return fromHz;
  return std::pow(10.0, a + (b - a) * i / (count - 1));
}

}  // namespace

std::vector<double> LogSpace(double fromHz, double toHz, int count) {
  std::vector<double> out;
  const double a = std::log10(fromHz);
  const double b = std::log10(toHz);
  for (int i = 0; i < count; ++i) out.push_back(LogPoint(fromHz, toHz, a, b, i, count));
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
  // The level is sampled on a log grid and each step of the grid where it changes side is
  // bisected on log f. The steps are taken outward from `near`, nearest first, and the walk
  // stops once a step lies farther from `near` than a crossing already found: every point of
  // such a step is farther, so it cannot hold the nearest crossing. The grid's levels are
  // computed only where the walk reaches them.
  constexpr int kCount = 801;
  const double a = std::log10(fromHz);
  const double b = std::log10(toHz);
  std::vector<double> grid(kCount, std::nan(""));
  std::vector<double> level(kCount, std::nan(""));
  std::vector<char> known(kCount, 0);
  auto point = [&](int i) {
    if (!(known[i] & 1)) {
      grid[i] = LogPoint(fromHz, toHz, a, b, i, kCount);
      known[i] |= 1;
    }
    return grid[i];
  };
  auto above = [&](double f) { return LevelDb(transfer(f)) - levelDb; };
  auto aboveAt = [&](int i) {
    if (!(known[i] & 2)) {
      level[i] = above(point(i));
      known[i] |= 2;
    }
    return level[i];
  };
  auto distance = [&](double f) { return std::abs(std::log(f / nearHz)); };
  // The crossing in the step from point i - 1 to point i, if the level changes side there.
  auto crossing = [&](int i) -> std::optional<double> {
    const double previous = aboveAt(i - 1);
    const double current = aboveAt(i);
    if ((previous < 0) == (current < 0) && current != 0) return std::nullopt;
    double lo = std::log10(point(i - 1));
    double hi = std::log10(point(i));
    const bool rising = previous < 0;
    for (int step = 0; step < 100; ++step) {
      const double mid = (lo + hi) / 2;
      const bool midAbove = above(std::pow(10.0, mid)) >= 0;
      const double oldLo = lo;
      const double oldHi = hi;
      if (midAbove == rising) {
        hi = mid;
      } else {
        lo = mid;
      }
      // Once the bounds stop moving every further step repeats this one.
      if (lo == oldLo && hi == oldHi) break;
    }
    return std::pow(10.0, (lo + hi) / 2);
  };
  // The steps on either side of `near`: those below end at point `down`, those above at `up`.
  // (On a grid that does not rise, or with no `near`, every step is walked.)
  const bool ordered = fromHz < toHz && nearHz > 0;
  int split = 0;
  for (int high = ordered ? kCount : 0; split < high;) {
    const int middle = (split + high) / 2;
    if (point(middle) < nearHz) {
      split = middle + 1;
    } else {
      high = middle;
    }
  }
  int down = std::min(split, kCount - 1);  // the step from down - 1 to down holds `near`
  int up = down + 1;
  // How far from `near` the step ending at point i begins (zero for the step that holds it).
  auto gap = [&](int i) {
    const double lowEdge = point(i - 1);
    const double highEdge = point(i);
    if (lowEdge <= nearHz && nearHz <= highEdge) return 0.0;
    return std::min(distance(lowEdge), distance(highEdge));
  };
  // Slack for the rounding of a bisected point at the edge of its step.
  constexpr double kSlack = 1e-9;
  std::vector<std::pair<int, double>> found;
  double bestDistance = INFINITY;
  double gapDown = down >= 1 ? gap(down) : INFINITY;
  double gapUp = up < kCount ? gap(up) : INFINITY;
  while (down >= 1 || up < kCount) {
    int i = 0;
    double g = 0;
    if (down >= 1 && (up >= kCount || gapDown <= gapUp)) {
      i = down--;
      g = gapDown;
      if (down >= 1) gapDown = gap(down);
    } else {
      i = up++;
      g = gapUp;
      if (up < kCount) gapUp = gap(up);
    }
    if (ordered && g > bestDistance + kSlack) break;
    if (const auto f = crossing(i)) {
      found.push_back({i, *f});
      bestDistance = std::min(bestDistance, distance(*f));
    }
  }
  // Of the crossings found, the nearest; on a tie the one lowest in frequency.
  std::sort(found.begin(), found.end());
  std::optional<double> best;
  for (const auto& [i, f] : found) {
    if (!best || distance(f) < distance(*best)) best = f;
  }
  return best;
}

}  // namespace ohm::eng
