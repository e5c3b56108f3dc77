/*
 * Turns a design's ideal part values into sets of standard values and finds how far tolerances can
 * move each result. BuildSets gathers the candidate series, picks one per computed part through
 * NearestOffered, rounds the values and feeds them to the design's own formulas, then has
 * WorstCase run the same formulas over the tolerance corners. Values travel as one flat list,
 * parts first and then spreads, and results are matched by position, so the formulas must return
 * the same results in the same order for every input.
 */
#include "engineering/part_sets.h"

#include <algorithm>
#include <cmath>

namespace ohm::eng {
namespace {

// Percentage error with the special cases settled first: equal values give 0 even when both are 0,
// while a non-zero value against an ideal of 0 has no percentage and gives kNoValue. 990 against
// 1000 gives -1.
double Deviation(double value, double ideal) {
  if (!std::isfinite(value) || !std::isfinite(ideal)) return kNoValue;
  if (value == ideal) return 0;
  if (ideal == 0) return kNoValue;
  return (value - ideal) / ideal * 100;
}

// An empty result means the user set nothing for this kind, and BuildSets then falls back to a
// series default.
std::optional<double> UserTolerance(PartKind kind, const Tolerances& t) {
  switch (kind) {
    case PartKind::kResistor:
      return t.resistorPct;
    case PartKind::kCapacitor:
      return t.capacitorPct;
    case PartKind::kInductor:
      return t.inductorPct;
  }
  return std::nullopt;
}

// The series of `offered` nearest to `wanted` by the number of values a decade (on a log
// scale; on a tie the finer one).
const ESeries* NearestOffered(const std::vector<const ESeries*>& offered, const ESeries& wanted) {
  const ESeries* best = nullptr;
  double bestDistance = 0;
  for (const ESeries* s : offered) {
    // Distance is the log of the ratio of counts, so half as many and twice as many values are
    // equally far. For a wanted E6, E24 lies at ln 4 = 1.39 and E96 at ln 16 = 2.77, so E24 wins.
    const double d =
        std::abs(std::log(double(s->mantissas.size()) / double(wanted.mantissas.size())));
    if (best == nullptr || d < bestDistance ||
        (d == bestDistance && s->mantissas.size() > best->mantissas.size())) {
      best = s;
      bestDistance = d;
    }
  }
  return best;
}

// Exact match on the unit: a result in mV would be held to frequencyTargetPct.
bool IsVoltage(const std::string& unit) { return unit == "V"; }

}  // namespace

double DefaultTolerancePct(const ESeries& series) {
  switch (series.mantissas.size()) {
    case 6:
      return 20;
    case 12:
      return 10;
    case 24:
      return 5;
    case 48:
      return 2;
    case 96:
      return 1;
    default:
      return 0.5;
  }
}

const ESeries* SeriesNamed(std::string_view name) {
  for (const ESeries* s : {&E6(), &E12(), &E24(), &E48(), &E96(), &E192()}) {
    if (s->name == name) return s;
  }
  return nullptr;
}

std::vector<Interval> WorstCase(std::span<const Interval> box, std::span<const double> centre,
                                const CornerFunction& f) {
  if (box.size() > kMaxCornerVariables) return {};
  const std::vector<double> middle = f(centre);
  std::vector<Interval> range;
  std::vector<bool> broken(middle.size(), false);
  for (double v : middle) range.push_back({v, v});
  auto take = [&](const std::vector<double>& values) {
    for (std::size_t i = 0; i < range.size() && i < values.size(); ++i) {
      // std::min and std::max keep the old bound when the new value is NaN, so the failure would
      // vanish without this flag.
      if (!std::isfinite(values[i])) broken[i] = true;
      range[i].low = std::min(range[i].low, values[i]);
      range[i].high = std::max(range[i].high, values[i]);
    }
  };
  // The range already starts at the centre; this call is here to flag a centre result that is not
  // finite.
  take(middle);
  std::vector<double> corner(box.size());
  const std::size_t count = std::size_t{1} << box.size();
  for (std::size_t bits = 0; bits < count; ++bits) {
    for (std::size_t i = 0; i < box.size(); ++i) {
      // Bit i of the counter picks the end for variable i: with three variables, bits = 5 puts 0
      // and 2 high and 1 low.
      corner[i] = (bits >> i) & 1 ? box[i].high : box[i].low;
    }
    take(f(corner));
  }
  for (std::size_t i = 0; i < range.size(); ++i) {
    if (broken[i]) range[i] = {kNoValue, kNoValue};
  }
  return range;
}

std::vector<const ESeries*> OfferedSeries(PartKind kind, const SetOptions& options) {
  if (kind != PartKind::kResistor) return {&E6(), &E12()};
  std::vector<const ESeries*> out = {&E24()};
  if (options.resistorE48) out.push_back(&E48());
  out.push_back(&E96());
  if (options.resistorE192) out.push_back(&E192());
  return out;
}

std::vector<PartSet> BuildSets(std::span<const DesignPart> parts,
                               std::span<const SpreadSpec> spreads, const SetFunction& results,
                               const SetOptions& options) {
  // Every series a computed part is offered in, coarse to fine.
  std::vector<const ESeries*> all;
  for (const DesignPart& p : parts) {
    if (!p.computed) continue;
    for (const ESeries* s : OfferedSeries(p.kind, options)) {
      // Compared by address here and in `seen`, which needs E24() and its siblings to return the
      // same object at every call.
      if (std::find(all.begin(), all.end(), s) == all.end()) all.push_back(s);
    }
  }
  // The sets are built in this order, so the first one that passes the targets at the end is the
  // coarsest.
  std::sort(all.begin(), all.end(), [](const ESeries* a, const ESeries* b) {
    return a->mantissas.size() < b->mantissas.size();
  });

  std::vector<double> ideal;
  for (const DesignPart& p : parts) ideal.push_back(p.ideal);
  for (const SpreadSpec& s : spreads) ideal.push_back(s.nominal);
  const std::vector<Quantity> idealResults = results(ideal);

  // The set for one choice of series per part (none for a typed part).
  auto makeSet = [&](const std::string& name, const std::vector<const ESeries*>& choice,
                     const ESeries* setSeries) {
    PartSet set;
    set.series = name;
    std::vector<double> values;
    std::vector<Interval> box;
    for (std::size_t i = 0; i < parts.size(); ++i) {
      const DesignPart& p = parts[i];
      const ESeries* series = choice[i];
      const double value = series != nullptr ? Nearest(*series, p.ideal) : p.ideal;
      double tolerance = 0;
      // A user's tolerance wins for typed and computed parts alike.
      if (const auto user = UserTolerance(p.kind, options.tolerances)) {
        tolerance = *user;
      } else if (series != nullptr) {
        tolerance = DefaultTolerancePct(*series);
      } else {
        // A typed part: the tolerance of the series its kind takes in this set, or of the
        // series such parts are commonly stocked in (E24 resistors, E12 capacitors and coils).
        const ESeries& stock = p.kind == PartKind::kResistor ? E24() : E12();
        // setSeries is null when nothing is computed; a typed capacitor then takes the 10 % of
        // E12. OfferedSeries never returns an empty list, so the pointer is not null.
        const ESeries* kindSeries =
            NearestOffered(OfferedSeries(p.kind, options), setSeries ? *setSeries : stock);
        tolerance = DefaultTolerancePct(*kindSeries);
      }
      set.parts.push_back(
          {p.name, value, UnitOf(p.kind), series ? std::string(series->name) : "", tolerance});
      values.push_back(value);
      // 1000 Ω at 5 % spans 950 to 1050.
      box.push_back({value * (1 - tolerance / 100), value * (1 + tolerance / 100)});
    }
    for (const SpreadSpec& s : spreads) {
      values.push_back(s.nominal);
      box.push_back({s.low, s.high});
    }
    const std::vector<Quantity> nominal = results(values);
    const std::vector<Interval> range = WorstCase(box, values, [&](std::span<const double> corner) {
      std::vector<double> out;
      for (const Quantity& q : results(corner)) out.push_back(q.value);
      return out;
    });
    for (std::size_t k = 0; k < nominal.size(); ++k) {
      SetResult r{nominal[k].name, nominal[k].value, nominal[k].unit, kNoValue, kNoValue, kNoValue};
      const bool informational =
          std::find(options.informational.begin(), options.informational.end(), r.name) !=
          options.informational.end();
      if (k < idealResults.size() && !informational) {
        r.deviationPct = Deviation(r.value, idealResults[k].value);
      }
      // WorstCase returns nothing above kMaxCornerVariables parts and spreads together; min and
      // max then stay kNoValue.
      if (k < range.size()) {
        r.min = range[k].low;
        r.max = range[k].high;
      }
      set.results.push_back(std::move(r));
    }
    return set;
  };

  std::vector<PartSet> sets;
  if (all.empty()) {
    sets.push_back(makeSet("所填", std::vector<const ESeries*>(parts.size(), nullptr), nullptr));
    return sets;
  }
  std::vector<std::vector<const ESeries*>> seen;
  for (const ESeries* s : all) {
    std::vector<const ESeries*> choice;
    std::vector<std::string_view> names;
    for (const DesignPart& p : parts) {
      // With a computed resistor and capacitor and default options, `all` is E6, E12, E24, E96.
      // The choices come out as E24/E6, E24/E12, E24/E12 again and E96/E12, so the third is
      // dropped below and three sets remain.
      const ESeries* chosen =
          p.computed ? NearestOffered(OfferedSeries(p.kind, options), *s) : nullptr;
      choice.push_back(chosen);
      if (chosen != nullptr && std::find(names.begin(), names.end(), chosen->name) == names.end()) {
        names.push_back(chosen->name);
      }
    }
    if (std::find(seen.begin(), seen.end(), choice) != seen.end()) continue;
    // A series whose nearest value lies beyond the largest number offers no choice.
    bool representable = true;
    for (std::size_t i = 0; i < parts.size(); ++i) {
      if (choice[i] != nullptr && !std::isfinite(Nearest(*choice[i], parts[i].ideal))) {
        representable = false;
      }
    }
    if (!representable) continue;
    seen.push_back(choice);
    std::string name;
    for (std::string_view n : names) name += (name.empty() ? "" : "/") + std::string(n);
    sets.push_back(makeSet(name, choice, s));
  }
  // The coarsest set within every target.
  for (PartSet& set : sets) {
    const bool within =
        std::all_of(set.results.begin(), set.results.end(), [&](const SetResult& r) {
          const double target =
              IsVoltage(r.unit) ? options.voltageTargetPct : options.frequencyTargetPct;
          return std::isfinite(r.deviationPct) && std::abs(r.deviationPct) <= target;
        });
    if (within) {
      set.recommended = true;
      break;
    }
  }
  return sets;
}

// Takes the first flagged set; BuildSets flags at most one.
std::optional<std::size_t> RecommendedSet(std::span<const PartSet> sets) {
  for (std::size_t i = 0; i < sets.size(); ++i) {
    if (sets[i].recommended) return i;
  }
  return std::nullopt;
}

}  // namespace ohm::eng
