// The controls of the sealed enclosure page (template 152), named once for CSealedBoxPage and its
// template.
#pragma once

#include "res/ids/control_ids.h"

// clang-format off
#define OHM_IDS_SEALED_BOX_PAGE(X)                                 \
  X(IDC_MASS, 1197) /* Mo, g */                                    \
  X(IDC_RADIUS, 1175) /* a, mm */                                  \
  X(IDC_DRIVER_FREQ, 1186) /* Fo, Hz */                            \
  X(IDC_DRIVER_Q, 1196) /* Q */                                    \
  X(IDC_DRIVER_VOLUME, 1205) /* Vo, L */                           \
  X(IDC_BOX_FREQ, 1191) /* Fc, Hz */                               \
  X(IDC_BOX_Q, 1202) /* Qtc */                                     \
  X(IDC_HIGH_EFFICIENCY, 1236) /* first radio of the mode group */ \
  X(IDC_HIGH_COMPLIANCE, 1237)                                     \
  X(IDC_PROPORTION, 1204)                                          \
  X(IDC_BOARD, 1187) /* t, mm */                                   \
  X(IDC_CALC, 1193)                                                \
  X(IDC_COMPENSATE, 1192)                                          \
  X(IDC_ALLOWANCE, 1203) /* p, % */                                \
  X(IDC_CONE_DIAMETER, 1194) /* mm */                              \
  X(IDC_CONE_HEIGHT, 1195) /* mm */                                \
  X(IDC_MAGNET_DIAMETER, 1188) /* mm */                            \
  X(IDC_MAGNET_THICKNESS, 1189) /* mm */                           \
  X(IDC_VOLUME, 1198) /* L */                                      \
  X(IDC_SIDE_PANEL, 1199) /* mm */                                 \
  X(IDC_TOP_PANEL, 1200) /* mm */                                  \
  X(IDC_FRONT_PANEL, 1201) /* mm */
// clang-format on

namespace ohm::ids {

struct SealedBoxPage {
  static constexpr int IDD = 152;
  OHM_IDS_SEALED_BOX_PAGE(OHM_ID_CONSTANT)
  static constexpr ControlName kControlNames[] = {OHM_IDS_SEALED_BOX_PAGE(OHM_ID_NAME)};
};

}  // namespace ohm::ids
