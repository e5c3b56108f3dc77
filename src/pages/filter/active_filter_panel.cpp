// The Sallen-Key filter's panel: the standard values of its parts with the corner and Q they
// give, and the second-order response with its corner (and a Bessel design's -3 dB point).
#include <cmath>

#include "engineering/buy_panel.h"
#include "engineering/panel_design.h"
#include "engineering/sampling.h"
#include "formulas/active_filter.h"
#include "formulas/response.h"
#include "formulas/units.h"
#include "pages/filter/active_filter_page.h"
#include "pages/filter/filter_panel.h"

namespace ohm {
namespace {

// The circuit in Ω and F, with the corner it is designed for: its natural frequency
// f0 = 1 / (2π√(R1·R2·C1·C2)) times the ratio of the page's response.
struct SallenKey {
  bool highPass;
  double cornerRatio;
  double r1, r2, c1, c2;

  double Corner() const {
    return cornerRatio *
           units::FromKilo(SallenKeyNaturalKhz(units::ToPico(c1), units::ToPico(c2), r1, r2));
  }
  double Q() const {
    return highPass ? SallenKeyHighPassQ(units::ToPico(c1), units::ToPico(c2), r1, r2)
                    : SallenKeyLowPassQ(units::ToPico(c1), units::ToPico(c2), r1, r2);
  }
  Complex operator()(double hz) const {
    return highPass ? SallenKeyHighPass(hz, r1, r2, c1, c2) : SallenKeyLowPass(hz, r1, r2, c1, c2);
  }
  std::vector<eng::Quantity> Results() const { return {{"fc", Corner(), "Hz"}, {"Q", Q(), ""}}; }
};

}  // namespace

std::optional<eng::PanelModel> CActiveFilterPage::Panel(int commandId) const {
  if (commandId != IDC_LOW_PASS_CALC && commandId != IDC_HIGH_PASS_CALC) return std::nullopt;
  const Design& d = m_design;
  const bool highPass = d.type == kHighPass;
  const SallenKeyResponse response =
      d.response == kBessel ? SallenKeyResponse::Bessel : SallenKeyResponse::Butterworth;
  const SallenKey circuit{highPass,
                          SallenKeyCornerRatio(response, highPass),
                          d.r1Ohms,
                          d.r2Ohms,
                          units::FromPico(d.c1Pf),
                          units::FromPico(d.c2Pf)};
  // Forward, the page computes the capacitors of a low-pass and the resistors of a high-pass;
  // in reverse every part is the user's, and every one has its row.
  const bool capacitorsComputed = !d.reverse && !highPass;
  const bool resistorsComputed = !d.reverse && highPass;
  eng::PartsDesign design;
  design.parts = {
      {IDC_C1, "C1", eng::PartKind::kCapacitor, circuit.c1, capacitorsComputed,
       d.reverse || capacitorsComputed},
      {IDC_C2, "C2", eng::PartKind::kCapacitor, circuit.c2, capacitorsComputed,
       d.reverse || capacitorsComputed},
      {IDC_R1, "R1", eng::PartKind::kResistor, circuit.r1, resistorsComputed,
       d.reverse || resistorsComputed},
      {IDC_R2, "R2", eng::PartKind::kResistor, circuit.r2, resistorsComputed,
       d.reverse || resistorsComputed},
  };
  design.results = [circuit](std::span<const double> v) {
    SallenKey variant = circuit;
    variant.c1 = v[0];
    variant.c2 = v[1];
    variant.r1 = v[2];
    variant.r2 = v[3];
    return variant.Results();
  };
  eng::PanelModel model;
  eng::AddPartRows(model, design);
  eng::AddSets(model, design, PanelInputs());
  if (!filter_panel::AddResponse(model, circuit)) return model;
  const double fc = circuit.Corner();
  filter_panel::AddSetResponses(model, fc, [&](std::span<const double> v) {
    SallenKey variant = circuit;
    variant.c1 = v[0];
    variant.c2 = v[1];
    variant.r1 = v[2];
    variant.r2 = v[3];
    return variant;
  });
  if (response == SallenKeyResponse::Bessel) {
    if (const auto f3 = eng::FindCrossing(circuit, kMinus3Db, fc / filter_panel::kSpan,
                                          fc * filter_panel::kSpan, fc)) {
      model.markers.push_back({"-3dB", *f3, kMinus3Db});
    }
  }
  return model;
}

}  // namespace ohm
