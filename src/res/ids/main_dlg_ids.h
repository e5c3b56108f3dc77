// The controls of the main window (template 102), named once for CMainDlg and its template: the
// navigation buttons, one for each page, the page frame, the icon and the feedback button.
#pragma once

#include "res/ids/control_ids.h"

// clang-format off
#define OHM_IDS_MAIN_DLG(X)                                                 \
  X(IDC_NAV_EQUATION, 1344) /* "方程式", the first control */              \
  X(IDC_NAV_RC_TIME, 1372)                                                  \
  X(IDC_NAV_RESISTOR_NET, 1345)                                             \
  X(IDC_NAV_COLOR_CODE, 1360)                                               \
  X(IDC_NAV_LM317, 1361)                                                    \
  X(IDC_NAV_TL431, 1362)                                                    \
  X(IDC_NAV_RC_FILTER, 1363)                                                \
  X(IDC_NAV_ACTIVE_FILTER, 1364)                                            \
  X(IDC_NAV_DIFF_LPF, 1365)                                                 \
  X(IDC_NAV_INDUCTOR, 1368)                                                 \
  X(IDC_NAV_TOROID, 1366)                                                   \
  X(IDC_NAV_EI_TRANSFORMER, 1367)                                           \
  X(IDC_NAV_SEALED_BOX, 1369)                                               \
  X(IDC_NAV_REFLEX_BOX, 1370)                                               \
  X(IDC_NAV_CROSSOVER2, 1371)                                               \
  X(IDC_NAV_CROSSOVER3, 1375)                                               \
  X(IDC_NAV_COMPENSATION, 1374)                                             \
  X(IDC_NAV_HELP, 1373)                                                     \
  X(IDC_TONE, 1377) /* the test-tone page's button, hidden and disabled */  \
  X(IDC_FEEDBACK, 1376)                                                     \
  X(IDC_PAGE_FRAME, 1343) /* the group box every page sits in */            \
  X(IDC_APP_ICON, 1355) /* shows the information page */
// clang-format on

namespace ohm::ids {

struct MainDlg {
  static constexpr int IDD = 102;
  OHM_IDS_MAIN_DLG(OHM_ID_CONSTANT)
  static constexpr ControlName kControlNames[] = {OHM_IDS_MAIN_DLG(OHM_ID_NAME)};
};

}  // namespace ohm::ids
