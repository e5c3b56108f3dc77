/*
 * Fills the buying part of a panel model: sets of standard parts with their results, resistor
 * pairs, response curves with tolerance bands, notes and rating checks. AddSets comes first and
 * fills model.sets; AddSetCurves then stores one group of curves per set, in the order of the
 * sets, and picks the selected set. Both depend on one layout of the numbers given to the
 * callbacks: the part values, then the spread nominals. AddSets replaces the sets but appends
 * pairs and notes, so a second run on the same model would repeat those. The check functions at
 * the end touch no model.
 */
#include "engineering/buy_panel.h"

#include <cmath>

#include "engineering/part_pairs.h"
#include "engineering/ratings.h"
#include "engineering/series_roles.h"
#include "number/number_text.h"

namespace ohm::eng {
namespace {

std::string Percent(double pct) { return FormatNumber("%g", pct) + " %"; }

// With no tolerance set, the line lists the defaults of the series. As soon as one is set all
// three kinds are named, so that the unset ones are seen to follow their series: resistors alone
// at 1 give "容差: 电阻 ±1 % 电容 按系列 电感 按系列".
std::string ToleranceLine(const PanelInputs& inputs) {
  const Tolerances& t = inputs.tolerances;
  if (!t.resistorPct && !t.capacitorPct && !t.inductorPct) {
    return "容差按系列: E6 ±20 %, E12 ±10 %, E24 ±5 %, E48 ±2 %, E96 ±1 %, E192 ±0.5 %";
  }
  std::string line = "容差:";
  auto add = [&](const char* kind, const std::optional<double>& pct) {
    line += std::string(" ") + kind + (pct ? " ±" + Percent(*pct) : " 按系列");
  };
  add("电阻", t.resistorPct);
  add("电容", t.capacitorPct);
  add("电感", t.inductorPct);
  return line;
}

}  // namespace

// Leaves `informational` at its default, as it is no panel input; AddSets fills it from its own
// argument.
SetOptions SetOptionsOf(const PanelInputs& inputs) {
  SetOptions options;
  options.tolerances = inputs.tolerances;
  options.frequencyTargetPct = inputs.frequencyTargetPct;
  options.voltageTargetPct = inputs.voltageTargetPct;
  options.resistorE48 = inputs.resistorE48;
  options.resistorE192 = inputs.resistorE192;
  return options;
}

void AddNote(PanelModel& model, const std::string& line) { model.buyNotes.push_back(line); }

void AddSets(PanelModel& model, const PartsDesign& design, const PanelInputs& inputs) {
  AddSets(model, design, {}, design.results, inputs);
}

void AddSets(PanelModel& model, const PartsDesign& design, std::span<const SpreadSpec> spreads,
             const SetFunction& results, const PanelInputs& inputs,
             const std::vector<std::string>& informational) {
  if (design.parts.empty() || !results) return;
  for (const DesignPart& part : design.parts) {
    // The negated comparison also catches a not-a-number. One unusable part ends the whole call
    // before the model is touched.
    if (!(part.ideal > 0) || !std::isfinite(part.ideal)) return;  // nothing to buy
  }
  SetOptions options = SetOptionsOf(inputs);
  options.informational = informational;
  model.sets = BuildSets(design.parts, spreads, results, options);
  if (model.sets.empty()) return;
  model.tolerance = inputs.tolerances;
  // Part i sits at index i and the spreads follow: the layout `results` expects, and the reason a
  // pair can simply replace values[i] below.
  std::vector<double> ideal = design.IdealValues();
  for (const SpreadSpec& s : spreads) ideal.push_back(s.nominal);
  const std::vector<Quantity> idealResults = results(ideal);
  for (std::size_t i = 0; i < design.parts.size(); ++i) {
    const DesignPart& part = design.parts[i];
    if (!part.computed || part.kind != PartKind::kResistor) continue;
    // Each series is tried on its own, so one computed resistor adds up to two pairs.
    for (const ESeries* series : {&E24(), &E12()}) {
      std::optional<PartPair> pair = BestPair(part.name, *series, part.ideal);
      if (!pair) continue;
      std::vector<double> values = ideal;
      values[i] = pair->value;
      const std::vector<Quantity> with = results(values);
      for (std::size_t k = 0; k < with.size(); ++k) {
        SetResult r{with[k].name, with[k].value, with[k].unit};
        // The deviation stays not-a-number where the ideal result is absent, not finite or zero.
        // Otherwise 105 against an ideal 100 gives (105 - 100) / 100 · 100 = 5 %.
        if (k < idealResults.size() && std::isfinite(r.value) &&
            std::isfinite(idealResults[k].value) && idealResults[k].value != 0) {
          // Equal values give a plain 0; the division would turn it into -0 for a negative ideal.
          r.deviationPct = r.value == idealResults[k].value
                               ? 0
                               : (r.value - idealResults[k].value) / idealResults[k].value * 100;
        }
        pair->results.push_back(std::move(r));
      }
      model.combos.push_back(std::move(*pair));
    }
  }
  if (const auto best = RecommendedSet(model.sets)) {
    AddNote(model, "推荐 " + model.sets[*best].series +
                       " 组: 最粗的一组, 各结果偏差在目标内 (频率/Q ±" +
                       Percent(inputs.frequencyTargetPct) + ", 电压 ±" +
                       Percent(inputs.voltageTargetPct) + ")");
  } else if (model.sets.size() > 1 || model.sets.front().series != "所填") {
    // Reached when no set is recommended, unless the only set is the one named "所填", which gets no
    // such verdict.
    AddNote(model, "没有一组能把各结果保持在目标内 (频率/Q ±" + Percent(inputs.frequencyTargetPct) +
                       ", 电压 ±" + Percent(inputs.voltageTargetPct) + ")");
  }
  AddNote(model, ToleranceLine(inputs));
}

namespace {

// A set's values and the box of its tolerance corners (and spreads).
void ValuesAndBox(const PartSet& set, std::span<const SpreadSpec> spreads,
                  std::vector<double>& values, std::vector<Interval>& box) {
  // Appends, so both vectors must come in empty. A part of 100 at 5 % gives the interval 95 to
  // 105; a spread brings its own limits, which need not lie evenly about its nominal.
  for (const SetPart& part : set.parts) {
    values.push_back(part.value);
    box.push_back(
        {part.value * (1 - part.tolerancePct / 100), part.value * (1 + part.tolerancePct / 100)});
  }
  for (const SpreadSpec& s : spreads) {
    values.push_back(s.nominal);
    box.push_back({s.low, s.high});
  }
}

// A set's curves named for it, dashed, in the roles of the ideal curves.
void NameSetCurves(const PartSet& set, std::vector<Curve>& curves) {
  for (Curve& c : curves) {
    // The role must take the curve's own name before the next line overwrites it.
    if (c.role.empty()) c.role = c.name;
    c.name = set.series + " 组";
    if (curves.size() > 1) c.name += " " + std::string(RoleLabel(RoleOf(c.role)));
    c.dashed = true;
  }
}

void SelectRecommended(PanelModel& model) {
  const auto best = RecommendedSet(model.sets);
  // -1 means there are no sets; 0 falls back to the first when none is recommended.
  model.selectedSet = best ? static_cast<int>(*best) : (model.sets.empty() ? -1 : 0);
}

}  // namespace

void AddSetCurves(PanelModel& model, std::span<const SpreadSpec> spreads,
                  const SetResponse& response) {
  // Old curves are dropped even when there is no response; the selection then stays as it was.
  model.setCurves.clear();
  if (!response) return;
  for (const PartSet& set : model.sets) {
    std::vector<double> values;
    std::vector<Interval> box;
    ValuesAndBox(set, spreads, values, box);
    std::vector<Curve> curves = response(values);
    // Every point of every curve is one result of the worst case.
    std::vector<std::size_t> offsets;
    // The curves are laid end to end in one flat list. Two curves of 241 points get offsets 0 and
    // 241 and a count of 482, so point 10 of the second is result 251.
    std::size_t count = 0;
    for (const Curve& c : curves) {
      offsets.push_back(count);
      count += c.points.size();
    }
    const std::vector<Interval> range = WorstCase(box, values, [&](std::span<const double> corner) {
      std::vector<double> flat;
      flat.reserve(count);
      for (const Curve& c : response(corner)) {
        for (const auto& p : c.points) flat.push_back(p[1]);
      }
      // Every corner must give `count` results in the same places: a shorter response is filled up
      // with not-a-number, a longer one cut.
      flat.resize(count, kNoValue);
      return flat;
    });
    // Without a range for every point the curves are kept but get no band. The x of a band comes
    // from the nominal curve, so the corners must be sampled at the same x.
    for (std::size_t k = 0; k < curves.size() && range.size() == count; ++k) {
      Curve& c = curves[k];
      for (std::size_t i = 0; i < c.points.size(); ++i) {
        const Interval& r = range[offsets[k] + i];
        c.band.push_back({c.points[i][0], r.low, r.high});
      }
    }
    NameSetCurves(set, curves);
    model.setCurves.push_back(std::move(curves));
  }
  SelectRecommended(model);
}

void AddSetCurves(PanelModel& model, std::span<const SpreadSpec> spreads,
                  const SetResponseWithBands& response) {
  model.setCurves.clear();
  if (!response) return;
  for (const PartSet& set : model.sets) {
    std::vector<double> values;
    std::vector<Interval> box;
    ValuesAndBox(set, spreads, values, box);
    // The page receives the box too and returns finished bands, so no corners are tried here.
    std::vector<Curve> curves = response(values, box);
    NameSetCurves(set, curves);
    model.setCurves.push_back(std::move(curves));
  }
  SelectRecommended(model);
}

Check PowerCheck(const std::string& name, double watts) {
  // Starts as the failed case; a rating that is found replaces the limit, the verdict and the
  // text.
  Check c{name, watts, "W", 50, false, ""};
  if (const auto rating = PowerRatingFor(watts)) {
    c.limit = *rating;
    c.ok = true;
    c.text = "选 " + FormatNumber("%g", *rating) + " W";
  } else {
    c.text = "超过 50 W, 没有标准功率";
  }
  return c;
}

Check LimitCheck(const std::string& name, double value, const std::string& unit, double limit,
                 const std::string& okText, const std::string& failText) {
  // A value equal to the limit passes. One that is not finite fails, even minus infinity, which
  // the comparison alone would let through.
  const bool ok = std::isfinite(value) && value <= limit;
  return Check{name, value, unit, limit, ok, ok ? okText : failText};
}

Check InfoCheck(const std::string& name, double value, const std::string& unit,
                const std::string& text) {
  // Without a limit the row cannot fail, even when its value is not-a-number.
  return Check{name, value, unit, kNoValue, true, text};
}

}  // namespace ohm::eng
