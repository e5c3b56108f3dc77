// The controls of the toroidal transformer page (template 150), named once for CToroidPage and its
// template.
#pragma once

#include <array>

#include "res/ids/control_ids.h"

// clang-format off
#define OHM_IDS_TOROID_PAGE(X)                                                                 \
  /* Controls. Groups 7 and 8 of the result rows do not follow the run of their neighbours. */ \
  X(IDC_SECONDARY_VOLTS_1, 1251)                                                               \
  X(IDC_SECONDARY_VOLTS_2, 1252)                                                               \
  X(IDC_SECONDARY_VOLTS_3, 1253)                                                               \
  X(IDC_SECONDARY_VOLTS_4, 1254)                                                               \
  X(IDC_SECONDARY_VOLTS_5, 1255)                                                               \
  X(IDC_SECONDARY_VOLTS_6, 1256)                                                               \
  X(IDC_SECONDARY_VOLTS_7, 1257)                                                               \
  X(IDC_SECONDARY_VOLTS_8, 1258)                                                               \
  X(IDC_SECONDARY_AMPS_1, 1259)                                                                \
  X(IDC_SECONDARY_AMPS_2, 1260)                                                                \
  X(IDC_SECONDARY_AMPS_3, 1261)                                                                \
  X(IDC_SECONDARY_AMPS_4, 1262)                                                                \
  X(IDC_SECONDARY_AMPS_5, 1263)                                                                \
  X(IDC_SECONDARY_AMPS_6, 1264)                                                                \
  X(IDC_SECONDARY_AMPS_7, 1265)                                                                \
  X(IDC_SECONDARY_AMPS_8, 1266)                                                                \
  X(IDC_SECONDARY_TURNS_1, 1267)                                                               \
  X(IDC_SECONDARY_TURNS_2, 1268)                                                               \
  X(IDC_SECONDARY_TURNS_3, 1269)                                                               \
  X(IDC_SECONDARY_TURNS_4, 1270)                                                               \
  X(IDC_SECONDARY_TURNS_5, 1271)                                                               \
  X(IDC_SECONDARY_TURNS_6, 1272)                                                               \
  X(IDC_SECONDARY_TURNS_7, 1247)                                                               \
  X(IDC_SECONDARY_TURNS_8, 1249)                                                               \
  X(IDC_SECONDARY_WIRE_1, 1273)                                                                \
  X(IDC_SECONDARY_WIRE_2, 1274)                                                                \
  X(IDC_SECONDARY_WIRE_3, 1275)                                                                \
  X(IDC_SECONDARY_WIRE_4, 1276)                                                                \
  X(IDC_SECONDARY_WIRE_5, 1277)                                                                \
  X(IDC_SECONDARY_WIRE_6, 1278)                                                                \
  X(IDC_SECONDARY_WIRE_7, 1248)                                                                \
  X(IDC_SECONDARY_WIRE_8, 8)                                                                   \
  X(IDC_GRADE, 1235)                                                                           \
  X(IDC_HEIGHT, 1161)                                                                          \
  X(IDC_STACKING, 1234)                                                                        \
  X(IDC_OUTER_DIAMETER, 1159)                                                                  \
  X(IDC_INNER_DIAMETER, 1160)                                                                  \
  X(IDC_PRIMARY_VOLTS, 1236)                                                                   \
  X(IDC_FREQUENCY, 1237)                                                                       \
  X(IDC_FLUX, 1163)                                                                            \
  X(IDC_CURRENT_DENSITY, 1233)                                                                 \
  X(IDC_PRIMARY_WIRE, 1279)                                                                    \
  X(IDC_PRIMARY_TURNS, 1280)                                                                   \
  X(IDC_PRIMARY_TURNS_PER_VOLT, 1281)                                                          \
  X(IDC_SECONDARY_TURNS_PER_VOLT, 1283)                                                        \
  X(IDC_RATED_POWER, 1282)                                                                     \
  X(IDC_SECONDARY_POWER, 1284)                                                                 \
  X(IDC_CALC, 1164)
// clang-format on

namespace ohm::ids {

// The struct gives the numbers a scope, so names and values may recur from page to page:
// IDC_HEIGHT is 1161 here and 1178 in InductorPage, while 1279 is IDC_PRIMARY_WIRE here and
// IDC_MASS in ReflexBoxPage. A number therefore identifies a control only together with its page,
// and within this list the numbers must stay distinct. The list macro is expanded twice, once for
// the constants and once for kControlNames, so a control added, renamed or renumbered in the list
// changes in both places and the names keep the list's order.
struct ToroidPage {
  // The number is written out by hand and has to differ from the IDD of the other page structs.
  // Bitmaps are numbered separately, so a value may recur there: 151 is both InductorPage's
  // template and a schematic bitmap of the active filter page.
  static constexpr int IDD = 150;
  // This expansion has to come before the arrays of eight, because a static member's initializer
  // can use only names already declared in the struct. The list holds just the suffixed names _1
  // to _8, so all eight must exist for each prefix passed below. Go through those arrays to reach
  // a row by index, and never add an offset to the first number. Volts and amps do run on evenly
  // (1251 to 1258, 1259 to 1266), but turns go from 1272 to 1247 and 1249, and wire from 1278 to
  // 1248 and 8. For group 7, 1267 + 6 gives 1273, which is IDC_SECONDARY_WIRE_1, and 1273 + 6
  // gives 1279, which is IDC_PRIMARY_WIRE.
  OHM_IDS_TOROID_PAGE(OHM_ID_CONSTANT)
  OHM_ID_ARRAY_OF_8(IDC_SECONDARY_VOLTS)
  OHM_ID_ARRAY_OF_8(IDC_SECONDARY_AMPS)
  OHM_ID_ARRAY_OF_8(IDC_SECONDARY_TURNS)
  OHM_ID_ARRAY_OF_8(IDC_SECONDARY_WIRE)
  static constexpr ControlName kControlNames[] = {OHM_IDS_TOROID_PAGE(OHM_ID_NAME)};
};

}  // namespace ohm::ids
