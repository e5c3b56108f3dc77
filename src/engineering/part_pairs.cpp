#include "engineering/part_pairs.h"

#include <cmath>
#include <vector>

namespace ohm::eng {
namespace {

double ErrorPct(double value, double ideal) { return (value - ideal) / ideal * 100; }

// The values of the series from below ideal / 1000 to above ideal · 1000.
std::vector<double> ValuesAround(const ESeries& series, double ideal) {
  const int digits = series.scale == 10 ? 1 : 2;  // the mantissa 10 or 100 stands for 1.0
  const int decade = static_cast<int>(std::floor(std::log10(ideal)));
  std::vector<double> values;
  for (int exponent = decade - 3; exponent <= decade + 3; ++exponent) {
    for (int m : series.mantissas) {
      const double v = DecimalValue(m, exponent - digits);
      // Only values a double holds (none of 0 or infinity at the ends of its range).
      if (v > 0 && std::isfinite(v) && v >= ideal / 1000 && v <= ideal * 1000) values.push_back(v);
    }
  }
  return values;
}

}  // namespace

std::optional<PartPair> BestPair(const std::string& part, const ESeries& series, double ideal) {
  if (!(ideal > 0) || !std::isfinite(ideal)) return std::nullopt;
  const std::vector<double> values = ValuesAround(series, ideal);
  if (values.empty()) return std::nullopt;
  PartPair best;
  bool found = false;
  auto consider = [&](bool parallel, double a, double b) {
    const double value = parallel ? a * b / (a + b) : a + b;
    const double error = ErrorPct(value, ideal);
    if (!std::isfinite(error)) return;
    if (!found || std::abs(error) < std::abs(best.errorPct)) {
      best.parallel = parallel;
      best.a = a;
      best.b = b;
      best.value = value;
      best.errorPct = error;
      found = true;
    }
  };
  // Larger first value first, series before parallel, so that a tie keeps the plainer pair.
  for (std::size_t i = values.size(); i-- > 0;) {
    for (std::size_t j = i + 1; j-- > 0;) {
      if (values[i] + values[j] <= ideal * 2) consider(false, values[i], values[j]);
    }
  }
  for (std::size_t i = values.size(); i-- > 0;) {
    for (std::size_t j = i + 1; j-- > 0;) {
      if (values[j] >= ideal / 2) consider(true, values[i], values[j]);
    }
  }
  if (!found) return std::nullopt;
  best.part = part;
  best.series = std::string(series.name);
  best.singleValue = Nearest(series, ideal);
  best.singleErrorPct = ErrorPct(best.singleValue, ideal);
  best.better = std::abs(best.errorPct) < std::abs(best.singleErrorPct);
  return best;
}

}  // namespace ohm::eng
