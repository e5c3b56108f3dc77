// The LM317 page's panel: the standard values of the resistor the page computed (or, when it
// computed Vout, of the typed R1) with the output they give; for the current source, the
// current and R1's dissipation.
#include "engineering/panel_design.h"
#include "formulas/lm317.h"
#include "pages/circuit/lm317_page.h"

namespace ohm {

std::optional<eng::PanelModel> CLm317Page::Panel(int commandId) const {
  const Design& d = m_design;
  eng::PartsDesign design;
  if (commandId == IDC_REGULATOR_CALC) {
    // Vout = 1.25 · (1 + R2 / R1).
    const bool r2Computed = d.mode != kComputeVout;
    design.parts = {
        {IDC_R1, "R1", eng::PartKind::kResistor, d.r1Ohms, false, !r2Computed},
        {IDC_R2, "R2", eng::PartKind::kResistor, d.r2Ohms, r2Computed, r2Computed},
    };
    design.results = [](std::span<const double> v) -> std::vector<eng::Quantity> {
      return {{"Vout", Lm317VoutVolts(v[0], v[1]), "V"}};
    };
  } else if (commandId == IDC_CURRENT_CALC) {
    // The regulator holds 1.25 V across R1: Iout = 1.25 / R1, dissipated in R1 as 1.25 · Iout.
    design.parts = {{IDC_CURRENT_R1, "R1", eng::PartKind::kResistor, d.currentR1Ohms, true, true}};
    design.results = [](std::span<const double> v) -> std::vector<eng::Quantity> {
      const double amps = kLm317ReferenceVolts / v[0];
      return {{"Iout", amps, "A"}, {"P", kLm317ReferenceVolts * amps, "W"}};
    };
  } else {
    return std::nullopt;
  }
  eng::PanelModel model;
  eng::AddPartRows(model, design);
  return model;
}

}  // namespace ohm
