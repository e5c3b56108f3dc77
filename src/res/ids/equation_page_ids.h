// The controls of the equation solver page (template 142), named once for CEquationPage and its
// template.
#pragma once

#include "res/ids/control_ids.h"

// clang-format off
#define OHM_IDS_EQUATION_PAGE(X) \
  /* Controls: the quadratic. */ \
  X(IDC_QUAD_A, 1105)            \
  X(IDC_QUAD_B, 1106)            \
  X(IDC_QUAD_C, 1107)            \
  X(IDC_QUAD_CALC, 1110)         \
  X(IDC_QUAD_X1, 1109)           \
  X(IDC_QUAD_X2, 1108)           \
  /* The linear system. */       \
  X(IDC_LIN_A1, 1111)            \
  X(IDC_LIN_B1, 1112)            \
  X(IDC_LIN_C1, 1113)            \
  X(IDC_LIN_A2, 1117)            \
  X(IDC_LIN_B2, 1118)            \
  X(IDC_LIN_C2, 1119)            \
  X(IDC_LIN_CALC, 1116)          \
  X(IDC_LIN_X, 1115)             \
  X(IDC_LIN_Y, 1114)
// clang-format on

namespace ohm::ids {

struct EquationPage {
  static constexpr int IDD = 142;
  OHM_IDS_EQUATION_PAGE(OHM_ID_CONSTANT)
  static constexpr ControlName kControlNames[] = {OHM_IDS_EQUATION_PAGE(OHM_ID_NAME)};
};

}  // namespace ohm::ids
