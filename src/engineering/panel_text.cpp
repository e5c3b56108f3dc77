/*
 * Turns the panel's numbers, curve keys and part names into display text, and its curves into a
 * CSV table. The functions keep no state and can be called in any order. FormatQuantity picks a
 * prefix by size and leaves the rounding to Significant, while CurvesCsv bypasses both and writes
 * up to 17 significant digits, enough to read the same double back.
 */
#include "engineering/panel_text.h"

#include <cmath>
#include <cstdio>

#include "engineering/series_roles.h"

namespace ohm::eng {
namespace {

struct Prefix {
  double factor;
  const char* symbol;
};

std::string Significant(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.4g", value);
  return text;
}

bool TakesPrefixes(std::string_view unit) {
  return unit == "Ω" || unit == "F" || unit == "H" || unit == "Hz" || unit == "s" || unit == "A" ||
         unit == "W";
}

}  // namespace

std::string FormatQuantity(double value, std::string_view unit) {
  if (!std::isfinite(value)) return "—";
  if (!TakesPrefixes(unit) || value == 0) return Significant(value) + " " + std::string(unit);
  // Ordered from largest to smallest because the first match wins: 1500 Ω passes G and M and
  // becomes 1.5 kΩ. The factor 0.9995 in the test lets 999.96 Hz read as 1 kHz, where rounding
  // alone would give 1000 Hz.
  static constexpr Prefix kPrefixes[] = {{1e9, "G"},  {1e6, "M"},  {1e3, "k"},  {1, ""},
                                         {1e-3, "m"}, {1e-6, "u"}, {1e-9, "n"}, {1e-12, "p"}};
  const double magnitude = std::abs(value);
  for (const Prefix& prefix : kPrefixes) {
    // Frequencies and resistances read best from 1 up; below 1 mΩ or 1 pF the smallest.
    if (magnitude >= prefix.factor * 0.9995 || prefix.factor == 1e-12) {
      // Capacitors and inductors in kF or kH make no sense: stop at the base unit.
      if (prefix.factor > 1 && (unit == "F" || unit == "H" || unit == "s")) continue;
      return Significant(value / prefix.factor) + " " + prefix.symbol + std::string(unit);
    }
  }
  return Significant(value) + " " + std::string(unit);
}

// A key without a role comes back as the caller's own view, so its text must outlive the result.
std::string_view CurveLabel(std::string_view key) {
  // The legend's names are the roles' (series_roles.h), written once there.
  const SeriesRole role = RoleOf(key);
  return role == SeriesRole::kOther ? key : RoleLabel(role);
}

std::string PartLabel(std::string_view name) {
  static constexpr std::string_view kSecondary = "secondary ";
  if (name == "primary") return "初级";
  if (name == "wire") return "漆包线";
  if (name.substr(0, kSecondary.size()) == kSecondary) {
    return "组" + std::string(name.substr(kSecondary.size()));
  }
  return std::string(name);
}

std::string CurvesCsv(const PanelModel& model) {
  if (model.curves.empty()) return {};
  std::string out = model.curves.front().x;
  for (const Curve& curve : model.curves) out += "," + curve.name + " (" + curve.y + ")";
  out += "\n";
  char number[40];
  // The first curve sets the number of rows and the abscissa of each.
  for (std::size_t i = 0; i < model.curves.front().points.size(); ++i) {
    std::snprintf(number, sizeof number, "%.17g", model.curves.front().points[i][0]);
    out += number;
    for (const Curve& curve : model.curves) {
      out += ",";
      // A curve with fewer points gets an empty cell, so that the columns after it stay in line.
      if (i < curve.points.size()) {
        std::snprintf(number, sizeof number, "%.17g", curve.points[i][1]);
        out += number;
      }
    }
    out += "\n";
  }
  return out;
}

}  // namespace ohm::eng
