// The resistor page's panel: the standard values nearest to the result, and in reverse the
// parallel resistance each of them gives with the known R2.
#include "engineering/buy_panel.h"
#include "engineering/panel_design.h"
#include "formulas/resistor_net.h"
#include "pages/circuit/resistor_net_page.h"

namespace ohm {

std::optional<eng::PanelModel> CResistorNetPage::Panel(int commandId) const {
  const bool parallel = commandId == IDC_PARALLEL_CALC;
  if (!parallel && commandId != IDC_SERIES_CALC) return std::nullopt;
  const Design& d = m_design;
  eng::PartsDesign design;
  if (parallel && d.reverse) {
    // The resistor X that, in parallel with the known R2, gives the target.
    design.parts = {
        {IDC_PARALLEL_R1, "X", eng::PartKind::kResistor, d.resultOhms, true, true},
        {IDC_PARALLEL_R2, "R2", eng::PartKind::kResistor, d.knownOhms, false, false},
    };
    design.results = [](std::span<const double> v) -> std::vector<eng::Quantity> {
      return {{"R", ParallelOhms(v[0], v[1]), "Ω"}};
    };
  } else {
    design.parts = {{parallel ? IDC_PARALLEL_R1 : IDC_SERIES_R1, "R", eng::PartKind::kResistor,
                     d.resultOhms, true, true}};
    design.results = [](std::span<const double> v) -> std::vector<eng::Quantity> {
      return {{"R", v[0], "Ω"}};
    };
  }
  eng::PanelModel model;
  eng::AddPartRows(model, design);
  eng::AddSets(model, design, PanelInputs());
  return model;
}

}  // namespace ohm
