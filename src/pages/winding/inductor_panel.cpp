// The air-core inductor's panel: the Brooks coil's wire rounded up to a nominal diameter, and
// what the coil becomes wound with it: its turns, the wire's length and the resistance.
#include "engineering/buy_panel.h"
#include "engineering/panel_rows.h"
#include "engineering/wire_sizes.h"
#include "formulas/inductor.h"
#include "number/number_text.h"
#include "pages/winding/inductor_page.h"

namespace ohm {

std::optional<eng::PanelModel> CInductorPage::Panel(int commandId) const {
  if (commandId != IDC_CALC) return std::nullopt;
  const Design& d = m_design;
  eng::PanelModel model;
  // The wire the design asks for and the next larger nominal one, the coil of the same
  // inductance wound with each: fewer turns of the thicker wire, and less resistance.
  eng::PartRow row{IDC_WIRE_DIAMETER, "wire", d.wireMm, "mm", {}, {}};
  const std::optional<double> wire = eng::NextLargerWire(d.wireMm);
  if (d.wireMm > 0 && wire) {
    const BrooksWinding ideal = BrooksCoilWithWire(d.inductanceUh, d.wireMm);
    const BrooksWinding standard = BrooksCoilWithWire(d.inductanceUh, *wire);
    auto deviation = [](double value, double base) { return (value - base) / base * 100; };
    eng::StandardChoice choice{"IEC 60317-0-1", *wire, {}, {}};
    choice.result = {"N", standard.turns, "", deviation(standard.turns, ideal.turns)};
    choice.also.push_back({"ℓ", standard.wireLengthMm / 1000, "m",
                           deviation(standard.wireLengthMm, ideal.wireLengthMm)});
    choice.also.push_back({"R", standard.resistanceOhms, "Ω",
                           deviation(standard.resistanceOhms, ideal.resistanceOhms)});
    row.standard.push_back(choice);
    if (const auto overall = eng::EnamelledOverallMm(*wire)) {
      model.checks.push_back(
          eng::InfoCheck("外径(漆包线)", *overall, "mm",
                         "IEC 60317 1 级漆包线, 铜径 " + FormatNumber("%.3g", *wire) + " mm"));
    }
    eng::AddNote(model, "用 " + FormatNumber("%.3g", *wire) + " mm 标准线绕同一电感: " +
                            FormatNumber("%.0f", standard.turns) + " 匝, 线长 " +
                            FormatNumber("%.2f", standard.wireLengthMm / 1000) + " m, 直流电阻 " +
                            FormatNumber("%.3g", standard.resistanceOhms) + " Ω (20 °C)");
  }
  model.parts.push_back(std::move(row));
  return model;
}

}  // namespace ohm
