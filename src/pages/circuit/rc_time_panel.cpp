// The RC timing page's panel: the standard values of R and C with the time constant they give,
// and the capacitor voltage over five time constants with the computed point marked.
#include <algorithm>

#include "engineering/buy_panel.h"
#include "engineering/panel_design.h"
#include "formulas/rc_time.h"
#include "formulas/units.h"
#include "pages/circuit/rc_time_page.h"

namespace ohm {

std::optional<eng::PanelModel> CRcTimePage::Panel(int commandId) const {
  const bool charging = commandId == IDC_CHARGE_CALC;
  if (!charging && commandId != IDC_DISCHARGE_CALC) return std::nullopt;
  const Design& d = m_design;
  const int idR = charging ? IDC_CHARGE_R : IDC_DISCHARGE_R;
  const int idC = charging ? IDC_CHARGE_C : IDC_DISCHARGE_C;
  const double r = d.ohms;
  // The panel takes the boxes' units as exact decimals (22 nF is 22 / 1e9).
  const double c = units::FromUnit(d.capacitance, FaradsPerUnit(d.capacitanceUnit));
  const double u = d.sourceVolts;
  const double uc0 = d.startVolts;
  const double tau = r * c;
  // The computed point: the voltage at the typed time, or the time the typed voltage is
  // reached.
  double t = 0;
  double uc = 0;
  if (d.findUc) {
    t = units::FromUnit(d.time, SecondsPerUnit(d.timeUnit));
    uc = charging ? ChargeVolts(u, uc0, r, c, t) : DischargeVolts(uc0, r, c, t);
  } else {
    uc = d.capacitorVolts;
    t = charging ? ChargeSeconds(u, uc0, uc, r, c) : DischargeSeconds(uc0, uc, r, c);
  }
  eng::PartsDesign design;
  design.parts = {
      {idR, "R", eng::PartKind::kResistor, r, false, true},
      {idC, "C", eng::PartKind::kCapacitor, c, false, true},
  };
  design.results = [](std::span<const double> v) -> std::vector<eng::Quantity> {
    return {{"τ", v[0] * v[1], "s"}};
  };
  eng::PanelModel model;
  eng::AddPartRows(model, design);
  // Five time constants (99.3 % of the way), or further when the point lies beyond them.
  const double from = std::min(0.0, t);
  const double to = std::max(5 * tau, 1.2 * t);
  eng::Curve curve{"voltage", "s", "V", {}};
  constexpr int kPoints = 241;
  for (int i = 0; i < kPoints; ++i) {
    const double time = from + (to - from) * i / (kPoints - 1);
    // The page's own law of the voltage at that time.
    const double volts =
        charging ? ChargeVolts(u, uc0, r, c, time) : DischargeVolts(uc0, r, c, time);
    curve.points.push_back({time, volts});
  }
  model.curves.push_back(curve);
  model.markers.push_back({"UC", t, uc});
  // The typed R and C as bought, with their tolerance: τ and the computed point (the voltage at
  // the typed time, or the time of the typed voltage) and the curve's band.
  const bool findUc = d.findUc;
  eng::AddSets(
      model, design, {},
      [=](std::span<const double> v) -> std::vector<eng::Quantity> {
        const double rr = v[0], cc = v[1];
        if (findUc) {
          return {{"τ", rr * cc, "s"},
                  {"UC", charging ? ChargeVolts(u, uc0, rr, cc, t) : DischargeVolts(uc0, rr, cc, t),
                   "V"}};
        }
        return {
            {"τ", rr * cc, "s"},
            {"t", charging ? ChargeSeconds(u, uc0, uc, rr, cc) : DischargeSeconds(uc0, uc, rr, cc),
             "s"}};
      },
      PanelInputs());
  eng::AddSetCurves(model, {}, [&](std::span<const double> v) {
    eng::Curve c2{"voltage", "s", "V", {}};
    for (const auto& point : curve.points) {
      c2.points.push_back({point[0], charging ? ChargeVolts(u, uc0, v[0], v[1], point[0])
                                              : DischargeVolts(uc0, v[0], v[1], point[0])});
    }
    return std::vector<eng::Curve>{c2};
  });
  return model;
}

}  // namespace ohm
