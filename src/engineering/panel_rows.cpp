/*
 * Builds the table rows that set a computed part value beside standard ones. StandardRow runs the
 * page's recompute callback on the ideal value, then on the nearest value of each series for the
 * part's kind, and stores the results with their deviation in percent. WireRow compares a single
 * wire diameter by its current density. Input that allows no choice gives a row with an empty
 * `standard`, which BuildPanelView reports as a warning.
 */
#include "engineering/panel_rows.h"

#include <cmath>
#include <limits>

#include "engineering/e_series.h"
#include "engineering/wire_sizes.h"

namespace ohm::eng {
namespace {

// A quantity that cannot be computed has no deviation, nor has one from an ideal 0.
double DeviationPct(double value, double ideal) {
  if (!std::isfinite(value) || !std::isfinite(ideal)) return std::nan("");
  // Tested before the division so that 0 against an ideal 0 gives 0; any other value against 0
  // divides to infinity and ends as not-a-number below. For 105 against 100 the result is 5.
  if (ideal == value) return 0;
  const double pct = (value - ideal) / ideal * 100;
  return std::isfinite(pct) ? pct : std::nan("");
}

Result WithDeviation(const Quantity& q, const Quantity& ideal) {
  return Result{q.name, q.value, q.unit, DeviationPct(q.value, ideal.value)};
}

std::vector<const ESeries*> SeriesOf(PartKind kind) {
  switch (kind) {
    case PartKind::kResistor:
      return {&E24(), &E96()};
    case PartKind::kCapacitor:
      return {&E6(), &E12()};
    case PartKind::kInductor:
      return {&E12()};
  }
  return {};
}

}  // namespace

PartRow StandardRow(int control, std::string name, double ideal, PartKind kind,
                    const Recompute& recompute) {
  PartRow row{control, std::move(name), ideal, UnitOf(kind), {}};
  // The negated comparison turns away not-a-number as well as zero and negative values.
  if (!(ideal > 0) || !std::isfinite(ideal)) return row;
  // The callback must return its quantities in the same order and number on each call, because
  // results are matched with `base` by index alone.
  const std::vector<Quantity> base = recompute(ideal);
  std::string beyondRange;
  for (const ESeries* series : SeriesOf(kind)) {
    const double value = Nearest(*series, ideal);
    if (!std::isfinite(value)) {
      beyondRange += (beyondRange.empty() ? "" : "、") + std::string(series->name);
      continue;
    }
    const std::vector<Quantity> results = recompute(value);
    StandardChoice choice{std::string(series->name), value, {}, {}};
    if (!results.empty()) choice.result = WithDeviation(results[0], base[0]);
    for (std::size_t i = 1; i < results.size(); ++i) {
      choice.also.push_back(WithDeviation(results[i], base[i]));
    }
    row.standard.push_back(std::move(choice));
  }
  if (!beyondRange.empty()) {
    row.note =
        row.name + "：" + beyondRange + " 的最近标准值超出可表示的数值范围（约 1.8e308），无可选";
  }
  return row;
}

PartRow WireRow(int control, std::string name, double idealMm, double amps) {
  PartRow row{control, std::move(name), idealMm, "mm", {}};
  const std::optional<double> wire = NextLargerWire(idealMm);
  if (!(idealMm > 0) || !wire) return row;
  const Quantity ideal{"J", CurrentDensity(amps, idealMm), "A/mm²"};
  const Quantity chosen{"J", CurrentDensity(amps, *wire), "A/mm²"};
  row.standard.push_back(StandardChoice{"IEC 60317-0-1", *wire, WithDeviation(chosen, ideal), {}});
  return row;
}

const char* UnitOf(PartKind kind) {
  switch (kind) {
    case PartKind::kResistor:
      return "Ω";
    case PartKind::kCapacitor:
      return "F";
    case PartKind::kInductor:
      return "H";
  }
  return "";
}

}  // namespace ohm::eng
