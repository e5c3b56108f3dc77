/*
 * Appends checks to a panel model whose wire rows are already built: overall diameter, current
 * density against the given limit, and copper resistance. Rows, currents and turns are matched by
 * index, so the lists must follow the order of the rows.
 */
#include "pages/winding/winding_panel.h"

#include <cmath>

#include "engineering/buy_panel.h"
#include "engineering/panel_text.h"
#include "engineering/wire_sizes.h"
#include "formulas/inductor.h"
#include "number/number_text.h"

namespace ohm::winding_panel {

void AddWindingChecks(eng::PanelModel& model, const std::vector<double>& amps,
                      const std::vector<double>& turns, double meanTurnMm, double ampsPerMm2) {
  // Rows past the end of the shorter list get no checks.
  for (std::size_t i = 0; i < model.parts.size() && i < amps.size(); ++i) {
    const eng::PartRow& row = model.parts[i];
    // Without a standard diameter there is no wire to check.
    if (row.standard.empty()) continue;
    const double wire = row.standard.front().value;
    const std::string name = eng::PartLabel(row.name);
    if (const auto overall = eng::EnamelledOverallMm(wire)) {
      model.checks.push_back(
          eng::InfoCheck("外径(" + name + ")", *overall, "mm",
                         "IEC 60317 1 级漆包线, 铜径 " + FormatNumber("%.3g", wire) + " mm"));
    }
    const double density = eng::CurrentDensity(amps[i], wire);
    model.checks.push_back(eng::LimitCheck("J(" + name + ")", density, "A/mm²", ampsPerMm2,
                                           "不超过所给电流密度", "超过所给电流密度"));
    // The resistance needs a known length: 100 turns of 50 mm make 5000 mm of wire.
    if (i < turns.size() && turns[i] > 0 && meanTurnMm > 0) {
      const double ohms = CopperResistanceOhms(wire, turns[i] * meanTurnMm);
      model.checks.push_back(
          eng::InfoCheck("R(" + name + ")", ohms, "Ω",
                         FormatNumber("%.0f", turns[i]) + " 匝, 20 °C 铜, 按最内层匝长 " +
                             FormatNumber("%.0f", meanTurnMm) + " mm 计 (外层更长, 实际略大)"));
    }
  }
}

}  // namespace ohm::winding_panel
