// The air-core inductor's panel: the Brooks coil's wire rounded up to a nominal diameter.
#include "engineering/panel_rows.h"
#include "pages/winding/inductor_page.h"

namespace ohm {

std::optional<eng::PanelModel> CInductorPage::Panel(int commandId) const {
  if (commandId != IDC_CALC) return std::nullopt;
  eng::PanelModel model;
  // The coil has no rated current: the density is given for 1 A.
  model.parts.push_back(eng::WireRow(IDC_WIRE_DIAMETER, "wire", m_design.wireMm, 1.0));
  model.note = "J 按 1 A 计";
  return model;
}

}  // namespace ohm
