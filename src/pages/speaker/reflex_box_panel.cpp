// The bass-reflex box's panel: its fourth-order high-pass over a decade either side of the
// tuning, with the band edge marked.
#include <cmath>
#include <vector>

#include "engineering/buy_panel.h"
#include "engineering/sampling.h"
#include "formulas/reflex_box.h"
#include "formulas/response.h"
#include "number/number_text.h"
#include "pages/speaker/reflex_box_page.h"
#include "pages/speaker/speaker_panel.h"

namespace ohm {
namespace {

// Box losses of the vented model (leakage, absorption): a typical well-built box.
constexpr double kVentedBoxLosses = 7;

}  // namespace

std::optional<eng::PanelModel> CReflexBoxPage::Panel(int commandId) const {
  if (commandId != IDC_CALC) return std::nullopt;
  using speaker_panel::kBoxPoints;
  using speaker_panel::kBoxSpan;
  const Design& d = m_design;
  const double fs = d.driverHz;
  const double qts = d.driverQ;
  const double fb = d.tuningHz;
  const double vb = d.boxLitres;
  eng::PanelModel model;
  if (!(fs > 0) || !(qts > 0) || !(vb > 0) || !(fb > 0) || !std::isfinite(fb)) return model;
  const double alpha = d.driverLitres / vb;
  const eng::Transfer h = [=](double hz) {
    return VentedBox(hz, fs, qts, alpha, fb, kVentedBoxLosses);
  };
  model.curves.push_back(eng::SampleCurve("response", h, fb / kBoxSpan, fb * kBoxSpan, kBoxPoints));
  // The band edge: the highest frequency where the response rises through -3 dB.
  const std::vector<double> grid = eng::LogSpace(fb / kBoxSpan, fb * kBoxSpan, 801);
  if (const auto f3 = eng::FindCrossing(h, kMinus3Db, grid.front(), grid.back(), grid.back())) {
    model.markers.push_back({"-3dB", *f3, kMinus3Db});
  }
  // The air in the port at the tuning, where it carries what the cone moves at its peak
  // excursion, and the port's own pipe resonance.
  if (d.radiusMm > 0 && d.portDiameterMm > 0) {
    const double excursion = PanelInputs().excursionMm;
    const double portArea = PortAreaMm2(d.portDiameterMm);
    const double speed =
        PortAirSpeedMetresPerSecond(ConeAreaMm2(d.radiusMm), excursion, fb, portArea);
    model.checks.push_back(eng::LimitCheck("v(倒相管)", speed, "m/s", kPortChuffMetresPerSecond,
                                           "不超过 17 m/s", "超过 17 m/s, 会有气流噪声"));
    if (d.portLengthMm > 0 && std::isfinite(d.portLengthMm)) {
      model.checks.push_back(eng::InfoCheck("f(管共振)",
                                            PortPipeResonanceHz(d.portLengthMm, portArea), "Hz",
                                            "倒相管的第一管道共振"));
    }
    eng::AddNote(model, "气流速度按振膜峰值振幅 " + FormatNumber("%g", excursion) +
                            " mm、Sd = π·a² (a " + FormatNumber("%g", d.radiusMm) +
                            " mm) 在 Fb 计");
  }
  return model;
}

}  // namespace ohm
