#include "drive/panel_json.h"

namespace ohm::drive {
namespace {

using nlohmann::json;

json ResultJson(const eng::Result& result) {
  return json{{"name", result.name},
              {"value", result.value},
              {"unit", result.unit},
              {"deviation_pct", result.deviationPct}};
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
    parts.push_back(json{{"control", row.control},
                         {"name", row.name},
                         {"value", row.value},
                         {"unit", row.unit},
                         {"standard", standard}});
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
  return out;
}

}  // namespace ohm::drive
