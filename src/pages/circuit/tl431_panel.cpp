// The TL431 page's panel: the standard values of R2 (computed or typed) with the output they
// give.
#include "engineering/panel_design.h"
#include "formulas/tl431.h"
#include "pages/circuit/tl431_page.h"

namespace ohm {

std::optional<eng::PanelModel> CTl431Page::Panel(int commandId) const {
  if (commandId != IDC_CALC) return std::nullopt;
  const Design& d = m_design;
  eng::PartsDesign design;
  // Vo = 2.5 · (1 + R1 / R2).
  design.parts = {
      {IDC_R1, "R1", eng::PartKind::kResistor, d.r1Ohms, false, false},
      {IDC_R2, "R2", eng::PartKind::kResistor, d.r2Ohms, d.mode != kComputeVout, true},
  };
  design.results = [](std::span<const double> v) -> std::vector<eng::Quantity> {
    return {{"Vo", Tl431VoutVolts(v[0], v[1]), "V"}};
  };
  eng::PanelModel model;
  eng::AddPartRows(model, design);
  return model;
}

}  // namespace ohm
