// The controls of the RC charge and discharge page (template 159), named once for CRcTimePage and
// its template.
#pragma once

#include "res/ids/control_ids.h"

// clang-format off
#define OHM_IDS_RC_TIME_PAGE(X)          \
  /* Controls: the charge calculator. */ \
  X(IDC_CHARGE_U, 1338)                  \
  X(IDC_CHARGE_UC, 1339)                 \
  X(IDC_CHARGE_UCO, 1181)                \
  X(IDC_CHARGE_C, 1340)                  \
  X(IDC_CHARGE_C_UNIT, 1329)             \
  X(IDC_CHARGE_R, 1341)                  \
  X(IDC_CHARGE_R_UNIT, 1328)             \
  X(IDC_CHARGE_T, 1180)                  \
  X(IDC_CHARGE_T_UNIT, 1331)             \
  X(IDC_CHARGE_FIND_UC, 1332)            \
  X(IDC_CHARGE_CALC, 1330)               \
  /* The discharge calculator. */        \
  X(IDC_DISCHARGE_UC, 1182)              \
  X(IDC_DISCHARGE_UCO, 1185)             \
  X(IDC_DISCHARGE_C, 1306)               \
  X(IDC_DISCHARGE_C_UNIT, 1335)          \
  X(IDC_DISCHARGE_R, 1183)               \
  X(IDC_DISCHARGE_R_UNIT, 1334)          \
  X(IDC_DISCHARGE_T, 1184)               \
  X(IDC_DISCHARGE_T_UNIT, 1336)          \
  X(IDC_DISCHARGE_FIND_UC, 1337)         \
  X(IDC_DISCHARGE_CALC, 1333)            \
  /* The circuit picture. */             \
  X(IDC_PICTURE, 1327)
// clang-format on

namespace ohm::ids {

struct RcTimePage {
  static constexpr int IDD = 159;
  OHM_IDS_RC_TIME_PAGE(OHM_ID_CONSTANT)
  static constexpr ControlName kControlNames[] = {OHM_IDS_RC_TIME_PAGE(OHM_ID_NAME)};
};

}  // namespace ohm::ids
