// The three-way schematic window (template 165) has no control that code addresses: only its
// number.
#pragma once

#include "res/ids/control_ids.h"

namespace ohm::ids {

struct CrossoverDiagramDlg {
  static constexpr int IDD = 165;
  static constexpr std::span<const ControlName> kControlNames{};
};

}  // namespace ohm::ids
