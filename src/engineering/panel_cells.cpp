#include "engineering/panel_cells.h"

#include <cmath>
#include <cstdio>

namespace ohm::eng {
namespace {

bool TakesPrefixes(std::string_view unit) {
  return unit == "Ω" || unit == "F" || unit == "H" || unit == "Hz" || unit == "s" || unit == "A" ||
         unit == "W";
}

// Capacitors, inductors and times in kF, kH or ks make no sense: they stop at the base unit.
bool PrefixesUpwards(std::string_view unit) { return unit != "F" && unit != "H" && unit != "s"; }

struct Prefix {
  double factor;
  std::string_view symbol;
};

constexpr Prefix kPrefixes[] = {{1e9, "G"},  {1e6, "M"},  {1e3, "k"},  {1, ""},
                                {1e-3, "m"}, {1e-6, "µ"}, {1e-9, "n"}, {1e-12, "p"}};

}  // namespace

std::string WithMinus(std::string text) {
  if (!text.empty() && text.front() == '-') text.replace(0, 1, kMinus);
  return text;
}

std::string Significant(double value) {
  if (!std::isfinite(value)) return "—";
  if (value == 0) return "0";
  char text[64];
  const int exponent = static_cast<int>(std::floor(std::log10(std::abs(value))));
  // Magnitudes no part or result of a page reaches (a typed 1e300 Ω, a subnormal) in exponent
  // form, rather than as hundreds of digits.
  if (exponent >= 15 || exponent < -9) {
    std::snprintf(text, sizeof text, "%.4g", value);
    std::string out = WithMinus(text);
    if (const std::size_t e = out.find("e-"); e != std::string::npos) out.replace(e + 1, 1, kMinus);
    return out;
  }
  // Four significant digits as fixed decimals: %.4g would switch to exponents below 1e-4 and
  // from 1e4 up.
  const int decimals = exponent >= 3 ? 0 : 3 - exponent;
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  std::string out = text;
  // Rounding may carry into a new digit (9.9996 → "10.000"): drop the zeros in any case.
  if (out.find('.') != std::string::npos) {
    while (out.back() == '0') out.pop_back();
    if (out.back() == '.') out.pop_back();
  }
  if (out == "-0") out = "0";
  return WithMinus(out);
}

PrefixedValue WithPrefix(double value, std::string_view unit) {
  if (!std::isfinite(value) || !TakesPrefixes(unit) || value == 0) {
    return {value, std::string(unit), 1};
  }
  const double magnitude = std::abs(value);
  for (const Prefix& prefix : kPrefixes) {
    // From 1 up in each prefix (999.96 Hz reads "1 kHz"); below 1 pF the smallest.
    if (magnitude >= prefix.factor * 0.99995 || prefix.factor == 1e-12) {
      if (prefix.factor > 1 && !PrefixesUpwards(unit)) continue;
      return {value / prefix.factor, std::string(prefix.symbol) + std::string(unit), prefix.factor};
    }
  }
  return {value, std::string(unit), 1};
}

std::string FormatValue(double value, std::string_view unit) {
  if (!std::isfinite(value)) return "—";
  const PrefixedValue shown = WithPrefix(value, unit);
  if (shown.unit.empty()) return Significant(shown.value);
  return Significant(shown.value) + " " + shown.unit;
}

std::string FormatDeviation(std::optional<double> percent) {
  if (!percent || !std::isfinite(*percent)) return {};
  // Halves away from zero, as a reader rounds (3.125 % reads 3.13, not the even 3.12).
  const double hundredths = std::round(std::abs(*percent) * 100);
  char text[64];
  std::snprintf(text, sizeof text, "%.2f", hundredths / 100);
  const std::string digits = text;
  if (digits == "0.00") return "0.00 %";
  return (*percent < 0 ? std::string(kMinus) : std::string("+")) + digits + " %";
}

}  // namespace ohm::eng
