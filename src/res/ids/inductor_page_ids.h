// The controls of the multi-layer air-core inductor page (template 151), named once for
// CInductorPage and its template.
#pragma once

#include "res/ids/control_ids.h"

// clang-format off
#define OHM_IDS_INDUCTOR_PAGE(X)                           \
  X(IDC_INDUCTANCE, 1176)                                  \
  X(IDC_INDUCTANCE_UNIT, 1186)                             \
  X(IDC_RESISTANCE, 1173)                                  \
  X(IDC_TURNS, 1177)                                       \
  X(IDC_WIRE_DIAMETER, 1182)                               \
  X(IDC_WIRE_LENGTH, 1184)                                 \
  X(IDC_WIRE_WEIGHT, 1185)                                 \
  X(IDC_LAYERS, 1183)                                      \
  X(IDC_OUTER_DIAMETER, 1180) /* label above the sketch */ \
  X(IDC_HEIGHT, 1178) /* label right of the sketch */      \
  X(IDC_INNER_DIAMETER, 1179) /* label below the sketch */ \
  X(IDC_CALC, 1181)                                        \
  X(IDC_SKETCH, 1232)
// clang-format on

namespace ohm::ids {

struct InductorPage {
  static constexpr int IDD = 151;
  OHM_IDS_INDUCTOR_PAGE(OHM_ID_CONSTANT)
  static constexpr ControlName kControlNames[] = {OHM_IDS_INDUCTOR_PAGE(OHM_ID_NAME)};
};

}  // namespace ohm::ids
