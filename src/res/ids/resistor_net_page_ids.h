// The controls of the resistors in parallel and series page (template 131), named once for
// CResistorNetPage and its template.
#pragma once

#include "res/ids/control_ids.h"

// clang-format off
#define OHM_IDS_RESISTOR_NET_PAGE(X)                             \
  X(IDC_PARALLEL_R1, 1007)                                       \
  X(IDC_PARALLEL_R1_UNIT, 1016)                                  \
  X(IDC_PARALLEL_R2, 1008)                                       \
  X(IDC_PARALLEL_R2_UNIT, 1018)                                  \
  X(IDC_PARALLEL_CALC, 1009)                                     \
  X(IDC_PARALLEL_CLEAR, 1010)                                    \
  X(IDC_REVERSE, 1079)                                           \
  X(IDC_SERIES_R1, 1014)                                         \
  X(IDC_SERIES_R1_UNIT, 1019)                                    \
  X(IDC_SERIES_R2, 1015)                                         \
  X(IDC_SERIES_R2_UNIT, 1020)                                    \
  X(IDC_SERIES_CALC, 1011)                                       \
  X(IDC_SERIES_CLEAR, 1012)                                      \
  X(IDC_PARALLEL_CHAIN, 1021)                                    \
  X(IDC_SERIES_CHAIN, 1022)                                      \
  /* The frames and the hint, which the page never addresses. */ \
  X(IDC_PARALLEL_FRAME, 1005)                                    \
  X(IDC_SERIES_FRAME, 1006)                                      \
  X(IDC_HINT, 1013)
// clang-format on

namespace ohm::ids {

struct ResistorNetPage {
  static constexpr int IDD = 131;
  OHM_IDS_RESISTOR_NET_PAGE(OHM_ID_CONSTANT)
  static constexpr ControlName kControlNames[] = {OHM_IDS_RESISTOR_NET_PAGE(OHM_ID_NAME)};
};

}  // namespace ohm::ids
