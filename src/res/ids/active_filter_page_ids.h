// The controls of the second-order active filter page (template 149), named once for
// CActiveFilterPage and its template.
#pragma once

#include "res/ids/control_ids.h"

// clang-format off
#define OHM_IDS_ACTIVE_FILTER_PAGE(X)                             \
  X(IDC_LOW_PASS, 1155) /* the first of the type radios */        \
  X(IDC_HIGH_PASS, 1156)                                          \
  X(IDC_BUTTERWORTH, 1152) /* the first of the response radios */ \
  X(IDC_BESSEL, 1153)                                             \
  X(IDC_C1, 1145)                                                 \
  X(IDC_C2, 1146)                                                 \
  X(IDC_R1, 1160)                                                 \
  X(IDC_R2, 1148)                                                 \
  X(IDC_FREQUENCY, 1150)                                          \
  X(IDC_REVERSE, 1154)                                            \
  X(IDC_Q, 1187)                                                  \
  X(IDC_LOW_PASS_CALC, 1151)                                      \
  X(IDC_HIGH_PASS_CALC, 1159)                                     \
  X(IDC_LOW_PASS_PICTURE, 1001)                                   \
  X(IDC_HIGH_PASS_PICTURE, 1144)
// clang-format on

namespace ohm::ids {

struct ActiveFilterPage {
  static constexpr int IDD = 149;
  OHM_IDS_ACTIVE_FILTER_PAGE(OHM_ID_CONSTANT)
  static constexpr ControlName kControlNames[] = {OHM_IDS_ACTIVE_FILTER_PAGE(OHM_ID_NAME)};
};

}  // namespace ohm::ids
