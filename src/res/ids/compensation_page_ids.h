// The controls of the impedance compensation and attenuation page (template 166), named once for
// CCompensationPage and its template.
#pragma once

#include "res/ids/control_ids.h"

// clang-format off
#define OHM_IDS_COMPENSATION_PAGE(X)    \
  /* Impedance compensation (Zobel). */ \
  X(IDC_ZOBEL_IMPEDANCE, 1389)          \
  X(IDC_ZOBEL_FREQ_LABEL, 1390)         \
  X(IDC_ZOBEL_FREQ, 1388)               \
  X(IDC_ZOBEL_CALC, 1393)               \
  X(IDC_ZOBEL_R, 1391)                  \
  X(IDC_ZOBEL_C, 1392)                  \
  /* Attenuation (L-pad). */            \
  X(IDC_PAD_IMPEDANCE, 1394)            \
  X(IDC_PAD_ATTENUATION, 1395)          \
  X(IDC_PAD_CALC, 1398)                 \
  X(IDC_PAD_R1, 1396)                   \
  X(IDC_PAD_R2, 1397)
// clang-format on

namespace ohm::ids {

struct CompensationPage {
  static constexpr int IDD = 166;
  OHM_IDS_COMPENSATION_PAGE(OHM_ID_CONSTANT)
  static constexpr ControlName kControlNames[] = {OHM_IDS_COMPENSATION_PAGE(OHM_ID_NAME)};
};

}  // namespace ohm::ids
