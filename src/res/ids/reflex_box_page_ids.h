// The controls of the bass-reflex enclosure page (template 156), named once for CReflexBoxPage and
// its template.
#pragma once

#include "res/ids/control_ids.h"

// clang-format off
#define OHM_IDS_REFLEX_BOX_PAGE(X)               \
  X(IDC_MASS, 1279) /* Mo, g */                  \
  X(IDC_RADIUS, 1280) /* a, mm */                \
  X(IDC_DRIVER_FREQ, 1281) /* Fo, Hz */          \
  X(IDC_DRIVER_Q, 1282) /* Q */                  \
  X(IDC_DRIVER_VOLUME, 1283) /* Vo, L */         \
  X(IDC_PORT_DIAMETER, 1299) /* w, mm */         \
  X(IDC_TUNING, 1284) /* Fb, Hz (result) */      \
  X(IDC_CUTOFF, 1285) /* F3, Hz (result) */      \
  X(IDC_PORT_LENGTH, 1300) /* Lp, mm (result) */ \
  X(IDC_PROPORTION, 1287)                        \
  X(IDC_BOARD, 1286) /* t, mm */                 \
  X(IDC_FLATTEST, 1298)                          \
  X(IDC_CALC, 1193)                              \
  X(IDC_COMPENSATE, 1293)                        \
  X(IDC_ALLOWANCE, 1292) /* p, % */              \
  X(IDC_CONE_DIAMETER, 1294) /* mm */            \
  X(IDC_CONE_HEIGHT, 1295) /* mm */              \
  X(IDC_MAGNET_DIAMETER, 1296) /* mm */          \
  X(IDC_MAGNET_THICKNESS, 1297) /* mm */         \
  X(IDC_VOLUME, 1288) /* L */                    \
  X(IDC_SIDE_PANEL, 1289) /* mm */               \
  X(IDC_TOP_PANEL, 1290) /* mm */                \
  X(IDC_FRONT_PANEL, 1291) /* mm */
// clang-format on

namespace ohm::ids {

struct ReflexBoxPage {
  static constexpr int IDD = 156;
  OHM_IDS_REFLEX_BOX_PAGE(OHM_ID_CONSTANT)
  static constexpr ControlName kControlNames[] = {OHM_IDS_REFLEX_BOX_PAGE(OHM_ID_NAME)};
};

}  // namespace ohm::ids
