// The controls of the sine test-tone page (template 160), named once for CTonePage and its
// template.
#pragma once

#include "res/ids/control_ids.h"

// clang-format off
#define OHM_IDS_TONE_PAGE(X) \
  X(IDC_START, 1349)         \
  X(IDC_STOP, 1350)          \
  X(IDC_BITS, 1351)          \
  X(IDC_RATE, 1352)          \
  X(IDC_CHANNELS, 1353)      \
  X(IDC_FREQUENCY, 1354)
// clang-format on

namespace ohm::ids {

struct TonePage {
  static constexpr int IDD = 160;
  OHM_IDS_TONE_PAGE(OHM_ID_CONSTANT)
  static constexpr ControlName kControlNames[] = {OHM_IDS_TONE_PAGE(OHM_ID_NAME)};
};

}  // namespace ohm::ids
