#include "drive/panel_json.h"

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
  json ticks = json::array();
  for (const eng::Tick& tick : axis.ticks) {
    ticks.push_back(json{{"value", tick.value}, {"label", tick.label}});
  }
  return json{
      {"quantity", axis.quantity}, {"unit", axis.unit}, {"title", axis.title}, {"min", axis.min},
      {"max", axis.max},           {"log", axis.log},   {"ticks", ticks},      {"grid", axis.grid}};
}

json ColoursJson(eng::SeriesRole role) {
  return json{{"light", eng::HexColour(eng::RoleColour(role, eng::Palette::kLight))},
              {"dark", eng::HexColour(eng::RoleColour(role, eng::Palette::kDark))}};
}

json ChartJson(const eng::ChartView& chart) {
  json series = json::array();
  for (const eng::SeriesView& s : chart.series) {
    json entry{{"curve", s.curve},
               {"role", std::string(eng::RoleKey(s.role))},
               {"label", s.label},
               {"dashed", s.dashed},
               {"colour", ColoursJson(s.role)}};
    if (!s.band.empty()) entry["band"] = s.band;
    series.push_back(entry);
  }
  json markers = json::array();
  for (const eng::MarkerView& marker : chart.markers) {
    markers.push_back(
        json{{"name", marker.name}, {"x", marker.x}, {"y", marker.y}, {"caption", marker.caption}});
  }
  json out{{"series", series}, {"markers", markers}};
  if (!chart.series.empty()) {
    out["x"] = AxisJson(chart.x);
    out["y"] = AxisJson(chart.y);
  }
  return out;
}

json TableJson(const eng::TableView& table) {
  return json{{"columns", table.columns}, {"rows", table.rows}};
}

}  // namespace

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
  out["chart"] = ChartJson(view.chart);
  out["table"] = TableJson(view.table);
  out["notes"] = view.notes;
  out["warnings"] = view.warnings;
  return out;
}

}  // namespace ohm::drive
