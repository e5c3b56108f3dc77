// The controls of the information page (template 143), named once for CInfoPage and its template.
#pragma once

#include "res/ids/control_ids.h"

// clang-format off
#define OHM_IDS_INFO_PAGE(X) \
  X(IDC_FORUM_LINK, 1113)
// clang-format on

namespace ohm::ids {

struct InfoPage {
  static constexpr int IDD = 143;
  OHM_IDS_INFO_PAGE(OHM_ID_CONSTANT)
  static constexpr ControlName kControlNames[] = {OHM_IDS_INFO_PAGE(OHM_ID_NAME)};
};

}  // namespace ohm::ids
