// What the panel tells a builder about the parts to buy: sets of standard parts with every key
// result recomputed and its worst case over the parts' tolerances, two-part combinations for a
// resistor, and the checks of ratings (dissipation, voltage, temperature, air speed, current
// density). Plain data, like the rest of the panel's model.
#pragma once

#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace ohm::eng {

inline constexpr double kNoValue = std::numeric_limits<double>::quiet_NaN();

// A key result of one set: its value, its deviation from the ideal design (not-a-number where
// it cannot be computed) and its least and greatest value over the tolerance corners.
struct SetResult {
  std::string name;
  double value = kNoValue;
  std::string unit;
  double deviationPct = kNoValue;
  double min = kNoValue;
  double max = kNoValue;
};

struct SetPart {
  std::string name;
  double value = 0;    // Ω, F or H
  std::string unit;    // "Ω", "F" or "H"
  std::string series;  // the series it was rounded to; empty for a part the user typed
  double tolerancePct = 0;
};

// Every computed part at its nearest value of one series at once, the typed parts as typed.
struct PartSet {
  std::string series;  // "E12", or "E24/E12" where resistors and capacitors take different ones
  std::vector<SetPart> parts;
  std::vector<SetResult> results;
  bool recommended = false;
};

// The tolerance the user set for each kind of part, in per cent; none where it goes by the
// series (E6 ±20 %, E12 ±10 %, E24 ±5 %, E48 ±2 %, E96 ±1 %, E192 ±0.5 %).
struct Tolerances {
  std::optional<double> resistorPct;
  std::optional<double> capacitorPct;
  std::optional<double> inductorPct;
};

// Two standard resistors in series or in parallel for one computed resistor.
struct PartPair {
  std::string part;    // "R2"
  std::string series;  // "E24" or "E12"
  bool parallel = false;
  double a = 0;
  double b = 0;
  double value = 0;           // a + b, or a·b / (a + b)
  double errorPct = 0;        // against the ideal value
  double singleValue = 0;     // the nearest single value of the same series
  double singleErrorPct = 0;  // and its error
  bool better = false;        // the pair comes closer than the single part
  // The design's key results with the pair in the part's place (the others ideal), with their
  // deviations from the ideal design; no range.
  std::vector<SetResult> results;
};

// One rating or limit: the value the design reaches, the limit it must stay within and whether
// it does. `limit` is the largest allowed value unless `atLeast` (then the least).
struct Check {
  std::string name;  // "P(R1)", "Vpk(C1)", "ΔT", "v(port)", "J(primary)", ...
  double value = kNoValue;
  std::string unit;
  double limit = kNoValue;
  bool ok = true;
  std::string text;  // the words the table shows: "额定 5 W", "超过 17 m/s, 会有气流噪声", ...
};

}  // namespace ohm::eng
