// The controls of the differential second-order low-pass page (template 148), named once for
// CDiffLpfPage and its template.
#pragma once

#include "res/ids/control_ids.h"

// clang-format off
#define OHM_IDS_DIFF_LPF_PAGE(X)                                  \
  X(IDC_BUTTERWORTH, 1121) /* the first of the response radios */ \
  X(IDC_BESSEL, 1122)                                             \
  X(IDC_GAIN, 1126)                                               \
  X(IDC_FREQUENCY, 1127)                                          \
  X(IDC_C5, 1128)                                                 \
  X(IDC_C2, 1129)                                                 \
  X(IDC_CALC, 1130)                                               \
  X(IDC_R1, 1131)                                                 \
  X(IDC_R3, 1132)                                                 \
  X(IDC_R4, 1133)                                                 \
  X(IDC_REVERSE, 1134)                                            \
  X(IDC_R1_UNIT, 1135)                                            \
  X(IDC_R3_UNIT, 1017)                                            \
  X(IDC_R4_UNIT, 1136)                                            \
  X(IDC_PICTURE, 1120)                                            \
  /* Labels the page never addresses. */                          \
  X(IDC_GAIN_LABEL, 1138)                                         \
  X(IDC_C5_LABEL, 1139)                                           \
  X(IDC_C2_LABEL, 1140)                                           \
  X(IDC_R3_LABEL, 1141)                                           \
  X(IDC_R4_LABEL, 1142)
// clang-format on

namespace ohm::ids {

// Holds the constants and the name table of the page, both expanded from the list above. The
// labels at the end of that list get a constant and a table row like the other entries, so
// ControlIdNamed resolves them too.
struct DiffLpfPage {
  static constexpr int IDD = 148;
  // The unit controls are not numbered in a row: IDC_R1_UNIT is 1135 and IDC_R4_UNIT 1136, but
  // IDC_R3_UNIT is 1017. A loop over the three resistors must name each one, since IDC_R1_UNIT + 1
  // already belongs to R4. IDC_R1, IDC_R3 and IDC_R4 do follow each other, from 1131 to 1133.
  OHM_IDS_DIFF_LPF_PAGE(OHM_ID_CONSTANT)
  static constexpr ControlName kControlNames[] = {OHM_IDS_DIFF_LPF_PAGE(OHM_ID_NAME)};
};

}  // namespace ohm::ids
