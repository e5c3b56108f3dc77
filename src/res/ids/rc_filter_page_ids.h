// The controls of the passive RC filter page (template 158), named once for CRcFilterPage and its
// template.
#pragma once

#include "res/ids/control_ids.h"

// clang-format off
#define OHM_IDS_RC_FILTER_PAGE(X)                        \
  X(IDC_CAPACITANCE, 1321)                               \
  X(IDC_RESISTANCE, 1322)                                \
  X(IDC_FREQUENCY, 1323)                                 \
  X(IDC_CALC, 1324)                                      \
  X(IDC_PICTURE, 1325)                                   \
  X(IDC_MODE_F, 1326) /* the first of the mode radios */ \
  X(IDC_MODE_R, 1327)                                    \
  X(IDC_MODE_C, 1328)
// clang-format on

namespace ohm::ids {

struct RcFilterPage {
  static constexpr int IDD = 158;
  OHM_IDS_RC_FILTER_PAGE(OHM_ID_CONSTANT)
  static constexpr ControlName kControlNames[] = {OHM_IDS_RC_FILTER_PAGE(OHM_ID_NAME)};
};

}  // namespace ohm::ids
