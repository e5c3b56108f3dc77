// Standard sets and their worst case: every computed part of a design at the nearest value of
// one series at once, every key result recomputed from the design's own formulas, and the range
// of each result over the 2^n corners of the parts' tolerances (and of a reference's spread).
#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engineering/buy_model.h"
#include "engineering/e_series.h"
#include "engineering/panel_design.h"
#include "engineering/panel_rows.h"

namespace ohm::eng {

// The tolerance IEC 60063 pairs with a series, in per cent: E6 20, E12 10, E24 5, E48 2,
// E96 1, E192 0.5.
double DefaultTolerancePct(const ESeries& series);

// The series of that name ("E6" ... "E192"); none for another name.
const ESeries* SeriesNamed(std::string_view name);

// A closed interval of one variable.
struct Interval {
  double low = 0;
  double high = 0;
};

// The results of a design for one full set of variable values.
using CornerFunction = std::function<std::vector<double>(std::span<const double> values)>;

// The most variables a worst case walks (2^12 corners); a design has at most ten parts.
inline constexpr std::size_t kMaxCornerVariables = 12;

// For each result of `f`, the least and the greatest over every corner of the box (each
// variable at its low or high end) and over `centre`; a result that is not finite at some
// corner makes its range not-a-number. Empty with more than kMaxCornerVariables variables.
std::vector<Interval> WorstCase(std::span<const Interval> box, std::span<const double> centre,
                                const CornerFunction& f);

// A quantity that is no part but spreads within limits (a regulator's reference, the adjust
// pin's current): nominal in every set, at its limits in the corners.
struct SpreadSpec {
  std::string name;
  double nominal = 0;
  double low = 0;
  double high = 0;
};

// The design's key results for the part values (in the order of the parts) followed by the
// spread values (in their order).
using SetFunction = std::function<std::vector<Quantity>(std::span<const double> values)>;

struct SetOptions {
  Tolerances tolerances;
  double frequencyTargetPct = 2;  // every result that is not a voltage (fc, Q, A, τ, ...)
  double voltageTargetPct = 1;    // results in V
  bool resistorE48 = false;       // resistors also in E48 and E192, where the user asks
  bool resistorE192 = false;
  // Results that are only reported (a crossover's summed ripple): no deviation, no target.
  std::vector<std::string> informational;
};

// The series each kind is offered in: resistors E24 and E96 (with E48, E192 where asked),
// capacitors and inductors E6 and E12.
std::vector<const ESeries*> OfferedSeries(PartKind kind, const SetOptions& options);

// The sets of a design, from the coarsest series to the finest: one per series any computed
// part is offered in, each computed part at that series or, where its kind is not offered in
// it, at the nearest series its kind is offered in (two sets that come out alike are one). The
// deviations are against the ideal design; the coarsest set whose every result stays within
// its target is the recommended one. A design with no computed part has one set, "所填", of
// the typed values and their range; a series whose nearest value of some part lies beyond the
// largest number gives no set. Typed parts take the tolerance of their kind's series in
// the set (5 % for a resistor in an E6 set of capacitors), unless the user set one.
std::vector<PartSet> BuildSets(std::span<const DesignPart> parts,
                               std::span<const SpreadSpec> spreads, const SetFunction& results,
                               const SetOptions& options);

// The recommended set's position, if any.
std::optional<std::size_t> RecommendedSet(std::span<const PartSet> sets);

}  // namespace ohm::eng
