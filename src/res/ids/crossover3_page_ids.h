// The controls of the three-way crossover page (template 161), named once for CCrossover3Page and
// its template.
#pragma once

#include "res/ids/control_ids.h"

// clang-format off
#define OHM_IDS_CROSSOVER3_PAGE(X)                                             \
  /* Inputs: a frequency (Hz) and an impedance (Ω) for each filter edge. */    \
  X(IDC_WOOFER_FREQ, 1357)                                                     \
  X(IDC_WOOFER_IMPEDANCE, 1358)                                                \
  X(IDC_MID_LOW_FREQ, 1385)                                                    \
  X(IDC_MID_LOW_IMPEDANCE, 1386)                                               \
  X(IDC_MID_HIGH_FREQ, 1374)                                                   \
  X(IDC_MID_HIGH_IMPEDANCE, 1375)                                              \
  X(IDC_TWEETER_FREQ, 1359)                                                    \
  X(IDC_TWEETER_IMPEDANCE, 1360)                                               \
  /* The slope radio group, index 0 to 3; only the first two can be chosen. */ \
  X(IDC_SLOPE_6DB, 1370)                                                       \
  X(IDC_SLOPE_12DB, 1371)                                                      \
  X(IDC_SLOPE_18DB, 1356)                                                      \
  X(IDC_SLOPE_24DB, 1372)                                                      \
  X(IDC_CALC, 1361)                                                            \
  X(IDC_SHOW_DIAGRAM, 1384)                                                    \
  X(IDC_POLARITY_NOTE, 1387)                                                   \
  /* Woofer outputs. */                                                        \
  X(IDC_L1, 1362)                                                              \
  X(IDC_L2, 1363)                                                              \
  X(IDC_C1, 1364)                                                              \
  X(IDC_C2, 1365)                                                              \
  /* Tweeter outputs (C3 really is 11366). */                                  \
  X(IDC_C3, 11366)                                                             \
  X(IDC_C4, 1367)                                                              \
  X(IDC_L3, 1368)                                                              \
  X(IDC_L4, 1369)                                                              \
  /* Mid-range outputs. */                                                     \
  X(IDC_C5, 1379)                                                              \
  X(IDC_C6, 1376)                                                              \
  X(IDC_C7, 1377)                                                              \
  X(IDC_C8, 1378)                                                              \
  X(IDC_L5, 1383)                                                              \
  X(IDC_L6, 1380)                                                              \
  X(IDC_L7, 1381)                                                              \
  X(IDC_L8, 1382)
// clang-format on

namespace ohm::ids {

// Gives the three-way page its own constants and the matching name table. Several names also occur
// in Crossover2Page with another number and sometimes another role: IDC_C3 is a woofer output
// there (1307) and a tweeter output here (11366). Code moved between the two pages may therefore
// still compile and yet address a different part of the circuit.
struct Crossover3Page {
  // AllDialogs lists the page under this number, and FindDialog stops at the first match, so no
  // other dialog in that table may share it.
  static constexpr int IDD = 161;
  // The numbers cannot be derived from one another. IDC_C2 + 1 is 1366, which no entry here uses,
  // since IDC_C3 is 11366; IDC_C5 + 1 is 1380, which is the coil IDC_L6, while IDC_C6 is 1376. In
  // the slope group IDC_SLOPE_6DB + 2 gives 1372, the 24 dB radio, instead of 1356 for 18 dB.
  // Every entry has the default count of 1, so a name with a step such as IDC_C1+1 is refused by
  // ControlIdNamed as well.
  OHM_IDS_CROSSOVER3_PAGE(OHM_ID_CONSTANT)
  static constexpr ControlName kControlNames[] = {OHM_IDS_CROSSOVER3_PAGE(OHM_ID_NAME)};
};

}  // namespace ohm::ids
