// The controls of the help page (template 145), named once for CHelpPage and its template.
#pragma once

#include "res/ids/control_ids.h"

// clang-format off
#define OHM_IDS_HELP_PAGE(X) \
  X(IDC_HELP_TEXT, 1118)     \
  X(IDC_ABOUT_LINK, 1119)
// clang-format on

namespace ohm::ids {

struct HelpPage {
  static constexpr int IDD = 145;
  OHM_IDS_HELP_PAGE(OHM_ID_CONSTANT)
  static constexpr ControlName kControlNames[] = {OHM_IDS_HELP_PAGE(OHM_ID_NAME)};
};

}  // namespace ohm::ids
