// The About box (template 100) has no control of its own that code addresses: only its number.
#pragma once

#include "res/ids/control_ids.h"

namespace ohm::ids {

struct AboutDlg {
  static constexpr int IDD = 100;
  static constexpr std::span<const ControlName> kControlNames{};
};

}  // namespace ohm::ids
