#include "engineering/axis_ticks.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iterator>

#include "engineering/panel_cells.h"

namespace ohm::eng {
namespace {

constexpr double kVerticalLinesPerLabel = 2;
constexpr double kHorizontalLinesPerLabel = 3;

// m · 10^e as the double nearest the decimal value (0.3 is 3 / 10, not 3 · 0.1).
double Decimal(double m, int e) { return e >= 0 ? m * std::pow(10.0, e) : m / std::pow(10.0, -e); }

// A 1-2-5 step m · 10^e.
struct Step {
  int m;
  int e;
  double value() const { return Decimal(m, e); }
};

Step NextStep(Step s) {
  if (s.m == 1) return {2, s.e};
  if (s.m == 2) return {5, s.e};
  return {1, s.e + 1};
}

// The range widened to a usable one: a single value or an empty range gets room around it,
// a range that is not a number the unit interval. A range narrower than a millionth of its
// magnitude (a level that only rounding moves) is widened to that, and no end lies beyond
// ±1e300, so that every tick's multiple of its step is a modest whole number.
void Usable(double& min, double& max) {
  if (std::isnan(min) || std::isnan(max)) {
    min = 0;
    max = 1;
  }
  constexpr double kLargest = 1e300;
  min = std::clamp(min, -kLargest, kLargest);
  max = std::clamp(max, -kLargest, kLargest);
  if (min > max) std::swap(min, max);
  const double magnitude = std::max(std::abs(min), std::abs(max));
  // Below 1e-290 a step's power of ten would no longer be a double.
  constexpr double kNarrowest = 1e-290;
  if (max == min || max - min < std::max(magnitude * 1e-6, kNarrowest)) {
    const double room =
        magnitude == 0 ? 1 : std::max({magnitude * 0.1, (max - min) / 2, kNarrowest});
    const double middle = min / 2 + max / 2;
    min = middle - room;
    max = middle + room;
  }
}

// The whole multiples of the step from the first to the last within [min, max] (or, widened,
// around it), a hair of tolerance for ends that are themselves multiples.
struct Span {
  long long first;
  long long last;
  long long count() const { return last - first + 1; }
};

Span MultiplesIn(double min, double max, double step, bool widen) {
  const double lo = min / step;
  const double hi = max / step;
  constexpr double kHair = 1e-9;
  if (widen) {
    return {static_cast<long long>(std::floor(lo + kHair)),
            static_cast<long long>(std::ceil(hi - kHair))};
  }
  return {static_cast<long long>(std::ceil(lo - kHair)),
          static_cast<long long>(std::floor(hi + kHair))};
}

// The smallest 1-2-5 step that puts at most maxTicks multiples in the range.
Step ChooseStep(double min, double max, int maxTicks, bool widen) {
  maxTicks = std::max(2, maxTicks);
  const double span = max - min;
  Step step{1, static_cast<int>(std::floor(std::log10(span / maxTicks))) - 1};
  while (MultiplesIn(min, max, step.value(), widen).count() > maxTicks) step = NextStep(step);
  return step;
}

std::string Fixed(double value, int decimals) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", std::max(0, decimals), value);
  std::string out = text;
  // A tick at zero reached from below ("-0.0") has no sign.
  if (out.front() == '-' && std::strtod(text, nullptr) == 0) out.erase(0, 1);
  return WithMinus(out);
}

// The ticks of a linear scale in display units; `divisor` turns a display value into the
// curves' unit (1000 for a scale in ms over seconds).
std::vector<Tick> LinearTicks(double min, double max, Step step, bool widen, double divisor,
                              Span& span) {
  span = MultiplesIn(min, max, step.value(), widen);
  std::vector<Tick> ticks;
  for (long long i = span.first; i <= span.last; ++i) {
    const double shown = Decimal(static_cast<double>(i) * step.m, step.e);
    // Steps no curve of a page takes (from 1e15 up, below 1e-9) in the exponent form of
    // Significant rather than in hundreds of digits.
    const bool plain = step.e < 15 && step.e >= -9;
    ticks.push_back({shown / divisor, plain ? Fixed(shown, -step.e) : Significant(shown)});
  }
  return ticks;
}

std::string Title(const std::string& quantity, const std::string& unit) {
  return unit.empty() ? quantity : quantity + " (" + unit + ")";
}

}  // namespace

int MaxVerticalTicks(double lines) {
  if (!(lines > 0)) return 2;
  return std::max(2, static_cast<int>(std::floor(lines / kVerticalLinesPerLabel)) + 1);
}

int MaxHorizontalTicks(double lines) {
  if (!(lines > 0)) return 2;
  return std::max(2, static_cast<int>(std::floor(lines / kHorizontalLinesPerLabel)) + 1);
}

std::string FrequencyLabel(double hz) {
  struct Prefix {
    double factor;
    const char* symbol;
  };
  static constexpr Prefix kPrefixes[] = {{1e9, "G"}, {1e6, "M"}, {1e3, "k"}};
  for (const Prefix& prefix : kPrefixes) {
    if (std::abs(hz) >= prefix.factor * 0.99995)
      return Significant(hz / prefix.factor) + prefix.symbol;
  }
  return Significant(hz);
}

AxisView FrequencyAxis(double minHz, double maxHz, double widthLines) {
  // Frequencies beyond any a page computes are held to 1e-290 Hz to 1e300 Hz, where every
  // 1-2-5 value is a double; a range that is empty or not positive becomes the two decades
  // around its lower end (or around 1 kHz).
  constexpr double kLowest = 1e-290;
  constexpr double kHighest = 1e300;
  AxisView axis{"频率", "Hz", Title("频率", "Hz"), minHz, maxHz, true, {}, {}};
  if (minHz > 0 && maxHz > 0) {
    axis.min = std::clamp(minHz, kLowest, kHighest);
    axis.max = std::clamp(maxHz, kLowest, kHighest);
  }
  if (!(minHz > 0) || !(axis.max > axis.min * (1 + 1e-9))) {
    const double centre = minHz > 0 ? std::clamp(minHz, kLowest * 10, kHighest / 10) : 1000;
    axis.min = centre / 10;
    axis.max = centre * 10;
  }
  const double decades = std::log10(axis.max / axis.min);
  const double linesPerDecade = widthLines / decades;
  // The densest labelling that still leaves a label its room: 1, 2 and 5 of every decade
  // (the narrowest gap, 1 to 2, is 0.301 of a decade), 1 of every decade, of every second,
  // of every fifth (and further apart for spans no page has).
  struct Level {
    bool all125;
    int everyDecades;
    double narrowestGap;  // in decades
  };
  constexpr Level kLevels[] = {{true, 1, 0.30103}, {false, 1, 1},    {false, 2, 2},
                               {false, 5, 5},      {false, 10, 10},  {false, 20, 20},
                               {false, 50, 50},    {false, 100, 100}};
  Level level = kLevels[std::size(kLevels) - 1];
  for (const Level& candidate : kLevels) {
    if (candidate.narrowestGap * linesPerDecade >= kHorizontalLinesPerLabel) {
      level = candidate;
      break;
    }
  }
  const int firstDecade = static_cast<int>(std::floor(std::log10(axis.min))) - 1;
  const int lastDecade = static_cast<int>(std::ceil(std::log10(axis.max))) + 1;
  const double lo = axis.min * (1 - 1e-9);
  const double hi = axis.max * (1 + 1e-9);
  for (int e = firstDecade; e <= lastDecade; ++e) {
    for (int m = 1; m <= 9; ++m) {
      const double value = Decimal(m, e);
      if (value < lo || value > hi) continue;
      const bool labelled =
          level.all125
              ? (m == 1 || m == 2 || m == 5)
              : (m == 1 &&
                 ((e % level.everyDecades) + level.everyDecades) % level.everyDecades == 0);
      if (labelled) {
        axis.ticks.push_back({value, FrequencyLabel(value)});
      } else if (m == 1 || level.everyDecades <= 2) {
        // Decades far apart get a line at each power of ten only.
        axis.grid.push_back(value);
      }
    }
  }
  return axis;
}

AxisView TimeAxis(double minSeconds, double maxSeconds, int maxTicks) {
  Usable(minSeconds, maxSeconds);
  struct Unit {
    double divisor;  // display units per second
    const char* name;
  };
  static constexpr Unit kUnits[] = {{1, "s"}, {1e3, "ms"}, {1e6, "µs"}, {1e9, "ns"}};
  const double end = std::max(std::abs(minSeconds), std::abs(maxSeconds));
  Unit unit = kUnits[std::size(kUnits) - 1];
  for (const Unit& candidate : kUnits) {
    if (end * candidate.divisor >= 1) {
      unit = candidate;
      break;
    }
  }
  const double lo = minSeconds * unit.divisor;
  const double hi = maxSeconds * unit.divisor;
  AxisView axis{"时间", unit.name, Title("时间", unit.name), minSeconds, maxSeconds, false, {}, {}};
  Span span{};
  axis.ticks = LinearTicks(lo, hi, ChooseStep(lo, hi, maxTicks, false), false, unit.divisor, span);
  return axis;
}

AxisView LinearAxis(std::string quantity, std::string unit, double min, double max, int maxTicks) {
  Usable(min, max);
  const Step step = ChooseStep(min, max, maxTicks, true);
  AxisView axis{quantity, unit, Title(quantity, unit), min, max, false, {}, {}};
  Span span{};
  axis.ticks = LinearTicks(min, max, step, true, 1, span);
  axis.min = axis.ticks.front().value;
  axis.max = axis.ticks.back().value;
  return axis;
}

AxisView LevelAxis(double lowestDb, double highestDb, int maxTicks) {
  constexpr double kCeilingDb = 40;
  constexpr double kDepthDb = 60;
  if (std::isnan(highestDb)) highestDb = 0;
  if (std::isnan(lowestDb)) lowestDb = highestDb - kDepthDb;
  // Levels beyond any a circuit reaches are held to a range the steps below can count.
  highestDb = std::clamp(highestDb, -1000.0, 1000.0);
  lowestDb = std::clamp(lowestDb, -10000.0, highestDb);
  // At least 1 dB of room above the highest level, so that a flat pass band at 0 dB is not
  // drawn on the frame.
  const double top = std::min(kCeilingDb, std::ceil((highestDb + 1) / 10) * 10);
  double bottom = std::max(std::floor(lowestDb / 10) * 10, top - kDepthDb);
  if (bottom >= top) bottom = top - 10;
  AxisView axis{"幅度", "dB", Title("幅度", "dB"), bottom, top, false, {}, {}};
  Span span{};
  axis.ticks = LinearTicks(bottom, top, ChooseStep(bottom, top, maxTicks, false), false, 1, span);
  return axis;
}

}  // namespace ohm::eng
