// What the filter pages' panels share: the response of a design over fc/100 to fc·100 with
// its corner marked.
#pragma once

#include <cmath>
#include <span>
#include <vector>

#include "engineering/buy_panel.h"
#include "engineering/panel_model.h"
#include "engineering/sampling.h"
#include "formulas/response.h"

namespace ohm::filter_panel {

inline constexpr int kCurvePoints = 241;  // 60 a decade over fc/100 to fc·100
inline constexpr double kSpan = 100;

// The design's curve (`design(hz)` its transfer function, `design.Corner()` its corner in Hz),
// with its corner marked; false when the corner is not a positive finite frequency.
template <typename Design>
bool AddResponse(eng::PanelModel& model, const Design& design) {
  const double fc = design.Corner();
  if (!(fc > 0) || !std::isfinite(fc)) return false;
  model.curves.push_back(
      eng::SampleCurve("response", design, fc / kSpan, fc * kSpan, kCurvePoints));
  model.markers.push_back({"fc", fc, LevelDb(design(fc))});
  return true;
}

// Each standard set's response over the same band as the ideal one (corner fc), dashed, with
// its band over the tolerance corners; `circuit(values)` is the design's transfer function
// with every part at `values`.
template <typename Circuit>
void AddSetResponses(eng::PanelModel& model, double fc, const Circuit& circuit) {
  if (!(fc > 0) || !std::isfinite(fc)) return;
  eng::AddSetCurves(model, {}, [&](std::span<const double> values) {
    const auto transfer = circuit(values);
    return std::vector<eng::Curve>{
        eng::SampleCurve("response", transfer, fc / kSpan, fc * kSpan, kCurvePoints)};
  });
}

}  // namespace ohm::filter_panel
