// The controls of the TL431 reference page (template 141), named once for CTl431Page and its
// template.
#pragma once

#include "res/ids/control_ids.h"

// clang-format off
#define OHM_IDS_TL431_PAGE(X)                                             \
  X(IDC_R1, 1088)                                                         \
  X(IDC_R2, 1089)                                                         \
  X(IDC_VOUT, 1090)                                                       \
  X(IDC_IRB, 1091)                                                        \
  X(IDC_CALC, 1092)                                                       \
  X(IDC_MODE_R2, 1093) /* "算R2", first of the mode radios */              \
  X(IDC_MODE_VOUT, 1094) /* "算Vo" */                                      \
  X(IDC_VIN, 1095)                                                        \
  X(IDC_RB, 1096)                                                         \
  X(IDC_COMPUTE_IRB, 1097)                                                \
  X(IDC_MODE_FRAME, 1087) /* the frame of the mode radios, never shown */
// clang-format on

namespace ohm::ids {

struct Tl431Page {
  static constexpr int IDD = 141;
  OHM_IDS_TL431_PAGE(OHM_ID_CONSTANT)
  static constexpr ControlName kControlNames[] = {OHM_IDS_TL431_PAGE(OHM_ID_NAME)};
};

}  // namespace ohm::ids
