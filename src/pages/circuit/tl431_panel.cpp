// The TL431 page's panel: the standard values of R2 (computed or typed) with the output they
// give.
#include "engineering/buy_panel.h"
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
  // The datasheet's spread of the reference and of the reference input's current.
  const std::vector<eng::SpreadSpec> spreads = {
      {"Vref", kTl431ReferenceVolts, kTl431ReferenceMinVolts, kTl431ReferenceMaxVolts},
      {"Iref", 0, 0, kTl431ReferenceInputMaxAmps}};
  eng::AddSets(
      model, design, spreads,
      [](std::span<const double> v) -> std::vector<eng::Quantity> {
        return {{"Vo", Tl431VoutWithInputVolts(v[0], v[1], v[2], v[3]), "V"}};
      },
      PanelInputs());
  eng::AddNote(model,
               "TL431 基准 2.440–2.550 V, 参考端电流 0–4 µA (Vo = Vref·(1 + R1/R2) + Iref·R1)");
  return model;
}

}  // namespace ohm
