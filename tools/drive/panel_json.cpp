/*
 * Turns an engineering panel model into the JSON object of an answer. Small builders each map one
 * kind of value, and PanelJson at the end joins them: first the model's own numbers, then the view
 * that BuildPanelView derives from the same model, then the sets, tolerances, pairs and checks. No
 * builder keeps state between calls. Some keys are left out when their content is empty, while a
 * number in the sets and checks that cannot be computed keeps its key and holds null, so a reader
 * has to allow for both.
 */
#include "drive/panel_json.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engineering/panel_view.h"

namespace ohm::drive {
namespace {

using nlohmann::json;

json ResultJson(const eng::Result& result) {
  return json{{"name", result.name},
              {"value", result.value},
              {"unit", result.unit},
              {"deviation_pct", result.deviationPct}};
}

json AxisJson(const eng::AxisView& axis) {
  // Starts as an explicit array because a default json is null: an axis without ticks then gives
  // [] and not null.
  json ticks = json::array();
  for (const eng::Tick& tick : axis.ticks) {
    ticks.push_back(json{{"value", tick.value}, {"label", tick.label}});
  }
  return json{
      {"quantity", axis.quantity}, {"unit", axis.unit}, {"title", axis.title}, {"min", axis.min},
      {"max", axis.max},           {"log", axis.log},   {"ticks", ticks},      {"grid", axis.grid}};
}

// Gives the colour of a role in both palettes, so a series entry does not depend on a theme.
json ColoursJson(eng::SeriesRole role) {
  return json{{"light", eng::HexColour(eng::RoleColour(role, eng::Palette::kLight))},
              {"dark", eng::HexColour(eng::RoleColour(role, eng::Palette::kDark))}};
}

// Needs the model beside the chart only to look up which curves the answer already lists under
// "curves".
json ChartJson(const eng::ChartView& chart, const eng::PanelModel& model) {
  json series = json::array();
  for (const eng::SeriesView& s : chart.series) {
    json entry{{"curve", s.curve},
               {"role", std::string(eng::RoleKey(s.role))},
               {"label", s.label},
               {"dashed", s.dashed},
               {"colour", ColoursJson(s.role)}};
    // The key is missing, not empty, for a series that has no band.
    if (!s.band.empty()) entry["band"] = s.band;
    // A series drawn from a curve that "curves" does not hold (a standard set's response over
    // the ideal one) carries its own points, so that the answer holds all a window draws.
    const bool listed = std::any_of(model.curves.begin(), model.curves.end(),
                                    [&](const eng::Curve& curve) { return curve.name == s.curve; });
    // For a listed curve the reader takes the points from the "curves" entry whose "name" equals
    // this "curve". The match is on the exact name, so renaming a curve in the model but not in
    // the view would make its points appear here as well.
    if (!listed) entry["points"] = s.points;
    series.push_back(entry);
  }
  json markers = json::array();
  for (const eng::MarkerView& marker : chart.markers) {
    markers.push_back(
        json{{"name", marker.name}, {"x", marker.x}, {"y", marker.y}, {"caption", marker.caption}});
  }
  json out{{"series", series}, {"markers", markers}};
  // Without a series "x" and "y" are left out altogether; "series" and "markers" are still
  // written, if need be as empty arrays.
  if (!chart.series.empty()) {
    out["x"] = AxisJson(chart.x);
    out["y"] = AxisJson(chart.y);
  }
  return out;
}

json TableJson(const eng::TableView& table) {
  return json{{"columns", table.columns}, {"rows", table.rows}};
}

// A number, or null where it cannot be computed.
json Number(double value) { return std::isfinite(value) ? json(value) : json(nullptr); }
// Tests whether a value is present, not whether it is zero: a tolerance of 0 is written as 0, and
// only an unset one as null.
json Optional(const std::optional<double>& value) { return value ? json(*value) : json(nullptr); }

json SetsJson(const std::vector<eng::PartSet>& sets) {
  json out = json::array();
  for (const eng::PartSet& set : sets) {
    json parts = json::array();
    for (const eng::SetPart& part : set.parts) {
      // A part with an empty series name gets null, so a reader need not treat "" as a special
      // case.
      parts.push_back(json{{"name", part.name},
                           {"value", part.value},
                           {"series", part.series.empty() ? json(nullptr) : json(part.series)},
                           {"tolerance_pct", part.tolerancePct}});
    }
    json results = json::array();
    for (const eng::SetResult& r : set.results) {
      results.push_back(json{{"name", r.name},
                             {"value", Number(r.value)},
                             {"unit", r.unit},
                             {"deviation_pct", Number(r.deviationPct)},
                             {"min", Number(r.min)},
                             {"max", Number(r.max)}});
    }
    out.push_back(json{{"series", set.series},
                       {"parts", parts},
                       {"results", results},
                       {"recommended", set.recommended}});
  }
  return out;
}

// The word "series" has two uses here: as a key it holds the pair's series text, as a value of
// "kind" it means not parallel. With parallel false, a 100 and b 220 the entry has "kind":
// "series" and "values": [100, 220].
json CombosJson(const std::vector<eng::PartPair>& combos) {
  json out = json::array();
  for (const eng::PartPair& p : combos) {
    out.push_back(json{{"part", p.part},
                       {"series", p.series},
                       {"kind", p.parallel ? "parallel" : "series"},
                       {"values", json::array({p.a, p.b})},
                       {"value", p.value},
                       {"error_pct", p.errorPct},
                       {"single", json{{"value", p.singleValue}, {"error_pct", p.singleErrorPct}}},
                       {"better", p.better}});
  }
  return out;
}

// "value" and "limit" can each be null on their own. "ok" is copied from the check and not worked
// out again from them.
json ChecksJson(const std::vector<eng::Check>& checks) {
  json out = json::array();
  for (const eng::Check& c : checks) {
    out.push_back(json{{"name", c.name},
                       {"value", Number(c.value)},
                       {"unit", c.unit},
                       {"limit", Number(c.limit)},
                       {"ok", c.ok},
                       {"text", c.text}});
  }
  return out;
}

}  // namespace

// The order of the assignments does not show in the output, since nlohmann::json keeps the keys of
// an object sorted. The order inside the arrays does show, and follows the model.
json PanelJson(const eng::PanelModel& model) {
  json parts = json::array();
  for (const eng::PartRow& row : model.parts) {
    json standard = json::array();
    for (const eng::StandardChoice& choice : row.standard) {
      json entry{{"series", choice.series},
                 {"value", choice.value},
                 {"result", ResultJson(choice.result)}};
      if (!choice.also.empty()) {
        json also = json::array();
        for (const eng::Result& result : choice.also) also.push_back(ResultJson(result));
        entry["also"] = also;
      }
      standard.push_back(entry);
    }
    json part{{"control", row.control},
              {"name", row.name},
              {"value", row.value},
              {"unit", row.unit},
              {"standard", standard}};
    if (!row.note.empty()) part["note"] = row.note;
    parts.push_back(part);
  }
  json curves = json::array();
  for (const eng::Curve& curve : model.curves) {
    json points = json::array();
    // A point becomes a two-element array, so (1000, -3) is written as [1000, -3], without key
    // names.
    for (const auto& [x, y] : curve.points) points.push_back(json::array({x, y}));
    curves.push_back(
        json{{"name", curve.name}, {"x", curve.x}, {"y", curve.y}, {"points", points}});
  }
  json markers = json::array();
  for (const eng::Marker& marker : model.markers) {
    markers.push_back(json{{"name", marker.name}, {"x", marker.x}, {"y", marker.y}});
  }
  json out{{"parts", parts}, {"curves", curves}, {"markers", markers}};
  if (!model.note.empty()) out["note"] = model.note;
  // What every front end draws of it, as it reads.
  const eng::PanelView view = eng::BuildPanelView(model);
  out["title"] = view.title;
  out["chart"] = ChartJson(view.chart, model);
  out["table"] = TableJson(view.table);
  // The selected set is written only along with the table it belongs to. "sets" further down is
  // written in either case, as [] when the model has none.
  if (!view.sets.rows.empty()) {
    out["set_table"] = TableJson(view.sets);
    out["selected_set"] = view.selectedSet;
  }
  if (!view.checks.rows.empty()) out["check_table"] = TableJson(view.checks);
  if (!view.setNotes.empty()) out["set_notes"] = view.setNotes;
  // Unlike "set_notes", these two keys are written even when there is nothing in them.
  out["notes"] = view.notes;
  out["warnings"] = view.warnings;
  // What a builder buys.
  out["sets"] = SetsJson(model.sets);
  out["tolerance"] = json{{"R", Optional(model.tolerance.resistorPct)},
                          {"C", Optional(model.tolerance.capacitorPct)},
                          {"L", Optional(model.tolerance.inductorPct)}};
  out["combos"] = CombosJson(model.combos);
  out["checks"] = ChecksJson(model.checks);
  return out;
}

}  // namespace ohm::drive
