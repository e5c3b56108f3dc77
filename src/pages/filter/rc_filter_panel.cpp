// The RC filter's panel: the standard values of the resistor and the capacitor with the corner
// they give, and the first-order response.
#include <cmath>

#include "engineering/buy_panel.h"
#include "engineering/panel_design.h"
#include "engineering/sampling.h"
#include "formulas/rc_filter.h"
#include "formulas/response.h"
#include "formulas/units.h"
#include "pages/filter/filter_panel.h"
#include "pages/filter/rc_filter_page.h"

namespace ohm {
namespace {

// The page's formula in kilohertz and picofarads, for a resistor in Ω and a capacitor in F.
double CornerHz(double ohms, double farads) {
  return units::FromKilo(RcCornerKhz(ohms, units::ToPico(farads)));
}

}  // namespace

std::optional<eng::PanelModel> CRcFilterPage::Panel(int commandId) const {
  if (commandId != IDC_CALC) return std::nullopt;
  const Design& d = m_design;
  const double r = d.ohms;
  const double c = units::FromPico(d.picofarads);
  eng::PartsDesign design;
  // The part the page computed, and the typed ones, each with its row; in "算F" both are typed.
  design.parts = {
      {IDC_RESISTANCE, "R", eng::PartKind::kResistor, r, d.mode == kComputeR, d.mode != kComputeC},
      {IDC_CAPACITANCE, "C", eng::PartKind::kCapacitor, c, d.mode == kComputeC,
       d.mode != kComputeR},
  };
  design.results = [](std::span<const double> v) -> std::vector<eng::Quantity> {
    return {{"fc", CornerHz(v[0], v[1]), "Hz"}};
  };
  eng::PanelModel model;
  eng::AddPartRows(model, design);
  eng::AddSets(model, design, PanelInputs());
  const double fc = CornerHz(r, c);
  if (!(fc > 0) || !std::isfinite(fc)) return model;
  const eng::Transfer h = [r, c](double hz) { return RcLowPass(hz, r, c); };
  model.curves.push_back(eng::SampleCurve("response", h, fc / filter_panel::kSpan,
                                          fc * filter_panel::kSpan, filter_panel::kCurvePoints));
  model.markers.push_back({"fc", fc, LevelDb(h(fc))});
  filter_panel::AddSetResponses(model, fc, [](std::span<const double> v) -> eng::Transfer {
    return [r = v[0], c = v[1]](double hz) { return RcLowPass(hz, r, c); };
  });
  return model;
}

}  // namespace ohm
