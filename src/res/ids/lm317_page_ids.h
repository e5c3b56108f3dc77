// The controls of the LM317 regulator page (template 138), named once for CLm317Page and its
// template.
#pragma once

#include "res/ids/control_ids.h"

// clang-format off
#define OHM_IDS_LM317_PAGE(X)                                \
  X(IDC_MODE_R2, 1074) /* "算R2", first of the mode radios */ \
  X(IDC_MODE_VOUT, 1075) /* "算Vout" */                       \
  X(IDC_R1, 1082)                                            \
  X(IDC_R2, 1083)                                            \
  X(IDC_VOUT, 1084)                                          \
  X(IDC_VIN, 1085)                                           \
  X(IDC_REGULATOR_CALC, 1086)                                \
  X(IDC_MODE_FRAME, 1087)                                    \
  X(IDC_NOTE, 1081)                                          \
  X(IDC_CURRENT_SOURCE, 1319)                                \
  X(IDC_CURRENT, 1316)                                       \
  X(IDC_CURRENT_R1, 1317)                                    \
  X(IDC_CURRENT_CALC, 1318)                                  \
  X(IDC_REGULATOR_PICTURE, 1080) /* bitmap 137 */            \
  X(IDC_CURRENT_SOURCE_PICTURE, 1320) /* bitmap 159 */
// clang-format on

namespace ohm::ids {

struct Lm317Page {
  static constexpr int IDD = 138;
  OHM_IDS_LM317_PAGE(OHM_ID_CONSTANT)
  static constexpr ControlName kControlNames[] = {OHM_IDS_LM317_PAGE(OHM_ID_NAME)};
};

}  // namespace ohm::ids
