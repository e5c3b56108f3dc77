// The differential low-pass's panel: the standard values of its parts with the corner, Q and
// gain they give, and the multiple-feedback response.
#include "engineering/buy_panel.h"
#include "engineering/panel_design.h"
#include "engineering/sampling.h"
#include "formulas/diff_lpf.h"
#include "formulas/response.h"
#include "formulas/units.h"
#include "pages/filter/diff_lpf_page.h"
#include "pages/filter/filter_panel.h"

namespace ohm {
namespace {

// The multiple-feedback low-pass in Ω and F, with its pole pair (a, b): the -3 dB corner is the
// circuit's natural frequency f0 / W with W = √(a² + b²).
struct Mfb {
  double w;  // √(a² + b²) of the response
  double r1, r3, r4, c2, c5;

  double Corner() const { return MfbNaturalHz(r3, r4, c2, c5) / w; }
  double Q() const { return MfbQ(r1, r3, r4, c2, c5); }
  Complex operator()(double hz) const { return MfbLowPass(hz, r1, r3, r4, c2, c5); }
  std::vector<eng::Quantity> Results() const {
    return {{"fc", Corner(), "Hz"}, {"Q", Q(), ""}, {"G", r4 / r1, ""}};
  }
};

}  // namespace

std::optional<eng::PanelModel> CDiffLpfPage::Panel(int commandId) const {
  if (commandId != IDC_CALC) return std::nullopt;
  const Design& d = m_design;
  const DiffLpfShape shape = DiffLpfShapeOf(DiffLpfPoles(d.response == kBessel));
  const Mfb circuit{
      shape.w, d.r1Ohms, d.r3Ohms, d.r4Ohms, units::FromPico(d.c2Pf), units::FromPico(d.c5Pf)};
  // Forward the page computes the resistors; in reverse every part is the user's, and every
  // one has its row.
  const bool computed = !d.reverse;
  eng::PartsDesign design;
  design.parts = {
      {IDC_R1, "R1", eng::PartKind::kResistor, circuit.r1, computed, true},
      {IDC_R3, "R3", eng::PartKind::kResistor, circuit.r3, computed, true},
      {IDC_R4, "R4", eng::PartKind::kResistor, circuit.r4, computed, true},
      {IDC_C2, "C2", eng::PartKind::kCapacitor, circuit.c2, false, d.reverse},
      {IDC_C5, "C5", eng::PartKind::kCapacitor, circuit.c5, false, d.reverse},
  };
  design.results = [circuit](std::span<const double> v) {
    const Mfb variant{circuit.w, v[0], v[1], v[2], v[3], v[4]};
    return variant.Results();
  };
  eng::PanelModel model;
  eng::AddPartRows(model, design);
  eng::AddSets(model, design, PanelInputs());
  if (!filter_panel::AddResponse(model, circuit)) return model;
  filter_panel::AddSetResponses(model, circuit.Corner(), [&](std::span<const double> v) {
    return Mfb{circuit.w, v[0], v[1], v[2], v[3], v[4]};
  });
  return model;
}

}  // namespace ohm
