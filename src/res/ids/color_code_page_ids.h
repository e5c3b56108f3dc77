// The controls of the resistor colour code page (template 133), named once for CColorCodePage and
// its template.
#pragma once

#include "res/ids/control_ids.h"

// clang-format off
#define OHM_IDS_COLOR_CODE_PAGE(X)                                         \
  /* Controls. Each colour row is a group of ten radios in a group box. */ \
  X(IDC_ROW1_FIRST, 1025, 10)                                              \
  X(IDC_ROW2_FIRST, 1035, 10)                                              \
  X(IDC_ROW3_FIRST, 1045, 10)                                              \
  X(IDC_ROW4_FIRST, 1055, 10) /* the multiplier */                         \
  X(IDC_ROW1_FRAME, 1065)                                                  \
  X(IDC_ROW2_FRAME, 1066)                                                  \
  X(IDC_ROW3_FRAME, 1067)                                                  \
  X(IDC_ROW4_FRAME, 1068)                                                  \
  X(IDC_TOLERANCE_FRAME, 1076)                                             \
  X(IDC_TOLERANCE_FIRST, 1069) /* brown 1 % or gold 5 % */                 \
  X(IDC_TOLERANCE_SILVER, 1071) /* silver 10 %, four bands only */         \
  X(IDC_TOLERANCE_LABEL, 1077)                                             \
  X(IDC_FIVE_BANDS, 1074)                                                  \
  X(IDC_FOUR_BANDS, 1075)                                                  \
  X(IDC_REVERSE, 1168)                                                     \
  X(IDC_VALUE, 1167)                                                       \
  X(IDC_UNIT, 1169)                                                        \
  X(IDC_CALC, 1070)                                                        \
  X(IDC_LEGEND, 1022)
// clang-format on

namespace ohm::ids {

struct ColorCodePage {
  static constexpr int IDD = 133;
  OHM_IDS_COLOR_CODE_PAGE(OHM_ID_CONSTANT)
  static constexpr ControlName kControlNames[] = {OHM_IDS_COLOR_CODE_PAGE(OHM_ID_NAME)};
};

}  // namespace ohm::ids
