// The controls of the EI-core transformer page (template 155), named once for CEiTransformerPage
// and its template.
#pragma once

#include <array>

#include "res/ids/control_ids.h"

// clang-format off
#define OHM_IDS_EI_TRANSFORMER_PAGE(X)                             \
  /* Controls. Each group takes a pair of numbers in every row. */ \
  X(IDC_SECONDARY_VOLTS_1, 1205)                                   \
  X(IDC_SECONDARY_VOLTS_2, 1207)                                   \
  X(IDC_SECONDARY_VOLTS_3, 1209)                                   \
  X(IDC_SECONDARY_VOLTS_4, 1211)                                   \
  X(IDC_SECONDARY_VOLTS_5, 1213)                                   \
  X(IDC_SECONDARY_VOLTS_6, 1215)                                   \
  X(IDC_SECONDARY_VOLTS_7, 1217)                                   \
  X(IDC_SECONDARY_VOLTS_8, 1219)                                   \
  X(IDC_SECONDARY_AMPS_1, 1206)                                    \
  X(IDC_SECONDARY_AMPS_2, 1208)                                    \
  X(IDC_SECONDARY_AMPS_3, 1210)                                    \
  X(IDC_SECONDARY_AMPS_4, 1212)                                    \
  X(IDC_SECONDARY_AMPS_5, 1214)                                    \
  X(IDC_SECONDARY_AMPS_6, 1216)                                    \
  X(IDC_SECONDARY_AMPS_7, 1218)                                    \
  X(IDC_SECONDARY_AMPS_8, 1220)                                    \
  X(IDC_SECONDARY_TURNS_1, 1231)                                   \
  X(IDC_SECONDARY_TURNS_2, 1233)                                   \
  X(IDC_SECONDARY_TURNS_3, 1235)                                   \
  X(IDC_SECONDARY_TURNS_4, 1237)                                   \
  X(IDC_SECONDARY_TURNS_5, 1239)                                   \
  X(IDC_SECONDARY_TURNS_6, 1241)                                   \
  X(IDC_SECONDARY_TURNS_7, 1243)                                   \
  X(IDC_SECONDARY_TURNS_8, 1245)                                   \
  X(IDC_SECONDARY_WIRE_1, 1232)                                    \
  X(IDC_SECONDARY_WIRE_2, 1234)                                    \
  X(IDC_SECONDARY_WIRE_3, 1236)                                    \
  X(IDC_SECONDARY_WIRE_4, 1238)                                    \
  X(IDC_SECONDARY_WIRE_5, 1240)                                    \
  X(IDC_SECONDARY_WIRE_6, 1242)                                    \
  X(IDC_SECONDARY_WIRE_7, 1244)                                    \
  X(IDC_SECONDARY_WIRE_8, 1246)                                    \
  X(IDC_PRIMARY_VOLTS, 1222)                                       \
  X(IDC_FREQUENCY, 1223)                                           \
  X(IDC_TONGUE_WIDTH, 1224)                                        \
  X(IDC_FLUX, 1221)                                                \
  X(IDC_PRIMARY_COMPENSATION, 1225)                                \
  X(IDC_SECONDARY_COMPENSATION, 1226)                              \
  X(IDC_USE_CORRECTION, 1228)                                      \
  X(IDC_CORRECTION, 1229)                                          \
  X(IDC_CURRENT_DENSITY, 1230)                                     \
  X(IDC_PRIMARY_CURRENT, 1247)                                     \
  X(IDC_PRIMARY_TURNS, 1252)                                       \
  X(IDC_STACK_THICKNESS, 1248)                                     \
  X(IDC_PRIMARY_WIRE, 1249)                                        \
  X(IDC_RATED_POWER, 1250)                                         \
  X(IDC_TURNS_PER_VOLT, 1251)                                      \
  X(IDC_CALC, 1227)
// clang-format on

namespace ohm::ids {

// Holds the page's constants, four arrays over the grid of secondaries, and the name table. The
// same index in each array means the same secondary: index 2 gives 1209 for volts, 1210 for amps,
// 1235 for turns and 1236 for wire. Code can thus loop over the eight secondaries without working
// out any numbers. The arrays themselves are not in the name table, so ControlIdNamed knows
// IDC_SECONDARY_VOLTS_3 but not IDC_SECONDARY_VOLTS.
struct EiTransformerPage {
  static constexpr int IDD = 155;
  // Must stand before the arrays, whose initialisers paste _1 to _8 onto the group's name and use
  // the constants declared here. Volts and amps alternate, as do turns and wire, so a group
  // advances by 2 from one secondary to the next: volts run 1205, 1207 and so on up to 1205 + 2 *
  // 7 = 1219. That is why the groups are not single entries with a count, which would need
  // consecutive numbers: 1205 + 1 is the amps control of the first secondary. A step is refused
  // for the same reason: IDC_SECONDARY_VOLTS_1+1 lies outside a count of 1.
  OHM_IDS_EI_TRANSFORMER_PAGE(OHM_ID_CONSTANT)
  OHM_ID_ARRAY_OF_8(IDC_SECONDARY_VOLTS)
  OHM_ID_ARRAY_OF_8(IDC_SECONDARY_AMPS)
  OHM_ID_ARRAY_OF_8(IDC_SECONDARY_TURNS)
  OHM_ID_ARRAY_OF_8(IDC_SECONDARY_WIRE)
  static constexpr ControlName kControlNames[] = {OHM_IDS_EI_TRANSFORMER_PAGE(OHM_ID_NAME)};
};

}  // namespace ohm::ids
