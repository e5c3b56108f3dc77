// What the filter pages' panels share: the response of a design over fc/100 to fc·100 with
// its corner marked.
#pragma once

#include <cmath>

#include "engineering/panel_model.h"
#include "engineering/response.h"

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
  model.markers.push_back({"fc", fc, eng::Decibels(design(fc))});
  return true;
}

}  // namespace ohm::filter_panel
