// The EI-core transformer's panel: the wire of each winding rounded up to a nominal diameter.
#include "formulas/ei_transformer.h"
#include "pages/winding/ei_transformer_page.h"
#include "pages/winding/winding_panel.h"

namespace ohm {

std::optional<eng::PanelModel> CEiTransformerPage::Panel(int commandId) const {
  if (commandId != IDC_CALC) return std::nullopt;
  const double density = m_design.ampsPerMm2;
  // d = 1.13·√(I / J), the diameter of a round wire of cross-section I / J.
  eng::PanelModel model = winding_panel::TransformerWires(
      IDC_PRIMARY_WIRE, m_design.primaryAmps, IDC_SECONDARY_WIRE, m_design.secondaryVolts,
      m_design.secondaryAmps, [density](double amps) { return EiWireMm(amps, density); });
  winding_panel::AddTransformerChecks(model, m_design);
  return model;
}

}  // namespace ohm
