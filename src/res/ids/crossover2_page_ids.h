// The controls of the two-way crossover page (template 157), named once for CCrossover2Page and its
// template.
#pragma once

#include "res/ids/control_ids.h"

// clang-format off
#define OHM_IDS_CROSSOVER2_PAGE(X)                                 \
  /* Inputs. */                                                    \
  X(IDC_WOOFER_FREQ, 1303)                                         \
  X(IDC_WOOFER_IMPEDANCE, 1178)                                    \
  X(IDC_TWEETER_FREQ, 1304)                                        \
  X(IDC_TWEETER_IMPEDANCE, 1179)                                   \
  /* The slope radio group, index 0 to 3: -6, -12, -18, -24 dB. */ \
  X(IDC_SLOPE_6DB, 1300)                                           \
  X(IDC_SLOPE_12DB, 1301)                                          \
  X(IDC_SLOPE_18DB, 1310)                                          \
  X(IDC_SLOPE_24DB, 1302)                                          \
  X(IDC_CALC, 1309)                                                \
  /* Woofer outputs. */                                            \
  X(IDC_L1, 1305)                                                  \
  X(IDC_L2, 1306)                                                  \
  X(IDC_C3, 1307)                                                  \
  X(IDC_C4, 1308)                                                  \
  /* Tweeter outputs. */                                           \
  X(IDC_C1, 1314)                                                  \
  X(IDC_C2, 1311)                                                  \
  X(IDC_L3, 1312)                                                  \
  X(IDC_L4, 1313)                                                  \
  X(IDC_POLARITY_NOTE, 1315)                                       \
  X(IDC_PICTURE, 1299)
// clang-format on

namespace ohm::ids {

// Holds the page's control numbers and its name table, both expanded from the one list above, so
// an entry added or renumbered there changes both together. The struct's scope keeps its names
// apart from those of other pages: IDC_C1 is 1314 here and 1364 in Crossover3Page.
struct Crossover2Page {
  static constexpr int IDD = 157;
  // Yields one constant per entry, such as IDC_CALC = 1309; the macro supplies the semicolons. The
  // slope numbers do not follow the group index: IDC_SLOPE_6DB + 2 is 1302, the 24 dB radio, while
  // index 2 is IDC_SLOPE_18DB, 1310. Select a slope by its name, not by adding to the first
  // number.
  OHM_IDS_CROSSOVER2_PAGE(OHM_ID_CONSTANT)
  static constexpr ControlName kControlNames[] = {OHM_IDS_CROSSOVER2_PAGE(OHM_ID_NAME)};
};

}  // namespace ohm::ids
