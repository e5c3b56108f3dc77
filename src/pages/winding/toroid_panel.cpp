// The toroid's panel: the wire of each winding rounded up to a nominal diameter.
#include "formulas/toroid.h"
#include "pages/winding/toroid_page.h"
#include "pages/winding/winding_panel.h"

namespace ohm {

std::optional<eng::PanelModel> CToroidPage::Panel(int commandId) const {
  if (commandId != IDC_CALC) return std::nullopt;
  const double density = m_design.ampsPerMm2;
  // The page sizes the wire as √(I / (π·J)).
  eng::PanelModel model = winding_panel::TransformerWires(
      IDC_PRIMARY_WIRE, m_design.primaryAmps, IDC_SECONDARY_WIRE, m_design.secondaryVolts,
      m_design.secondaryAmps, [density](double amps) { return ToroidWireMm(amps, density); });
  winding_panel::AddTransformerChecks(model, m_design);
  return model;
}

}  // namespace ohm
