// What the winding pages' panels share: one wire row for the primary and one for every
// secondary group in use.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "engineering/panel_model.h"
#include "engineering/panel_rows.h"

namespace ohm::winding_panel {

// The wire of each winding (a voltage and a current; a group with either at 0 is not in use),
// sized by the page's own rule for a current (`diameterMm(amps)`), rounded up to a nominal
// enamelled-wire diameter with the current density it then carries.
template <std::size_t Groups, typename Diameter>
eng::PanelModel TransformerWires(int primaryControl, double primaryAmps,
                                 const std::array<int, Groups>& secondaryControls,
                                 const std::array<double, Groups>& volts,
                                 const std::array<double, Groups>& amps, Diameter diameterMm) {
  eng::PanelModel model;
  model.parts.push_back(
      eng::WireRow(primaryControl, "primary", diameterMm(primaryAmps), primaryAmps));
  for (std::size_t i = 0; i < Groups; ++i) {
    if (volts[i] == 0 || amps[i] == 0) continue;
    model.parts.push_back(eng::WireRow(secondaryControls[i], "secondary " + std::to_string(i + 1),
                                       diameterMm(amps[i]), amps[i]));
  }
  return model;
}

// For each winding of `model` (in its rows' order, with its current and turns): the standard
// wire's enamelled overall diameter, the current density it carries against the density the
// page was given, and its DC resistance at 20 °C over turns · meanTurnMm of copper.
void AddWindingChecks(eng::PanelModel& model, const std::vector<double>& amps,
                      const std::vector<double>& turns, double meanTurnMm, double ampsPerMm2);

// The same for a transformer's design: the primary, then each secondary group in use.
template <typename Design>
void AddTransformerChecks(eng::PanelModel& model, const Design& d) {
  std::vector<double> amps{d.primaryAmps};
  std::vector<double> turns{d.primaryTurns};
  for (std::size_t i = 0; i < d.secondaryAmps.size(); ++i) {
    if (d.secondaryVolts[i] == 0 || d.secondaryAmps[i] == 0) continue;
    amps.push_back(d.secondaryAmps[i]);
    turns.push_back(d.secondaryTurns[i]);
  }
  AddWindingChecks(model, amps, turns, d.meanTurnMm, d.ampsPerMm2);
}

}  // namespace ohm::winding_panel
