// What the winding pages' panels share: one wire row for the primary and one for every
// secondary group in use.
#pragma once

#include <array>
#include <cstddef>
#include <string>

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

}  // namespace ohm::winding_panel
