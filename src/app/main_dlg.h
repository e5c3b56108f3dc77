// CMainDlg: the main window. It owns one object of every page for its whole life, creates
// them all once inside the page frame, and shows exactly one at a time; the column of buttons
// on the left picks which.
#pragma once

#include <array>
#include <span>

#include "app/help_page.h"
#include "app/info_page.h"
#include "dialog/dialog.h"
#include "pages/circuit/color_code_page.h"
#include "pages/circuit/equation_page.h"
#include "pages/circuit/lm317_page.h"
#include "pages/circuit/rc_time_page.h"
#include "pages/circuit/resistor_net_page.h"
#include "pages/circuit/tl431_page.h"
#include "pages/filter/active_filter_page.h"
#include "pages/filter/diff_lpf_page.h"
#include "pages/filter/rc_filter_page.h"
#include "pages/speaker/compensation_page.h"
#include "pages/speaker/crossover2_page.h"
#include "pages/speaker/crossover3_page.h"
#include "pages/speaker/reflex_box_page.h"
#include "pages/speaker/sealed_box_page.h"
#include "pages/tone/tone_page.h"
#include "pages/winding/ei_transformer_page.h"
#include "pages/winding/inductor_page.h"
#include "pages/winding/toroid_page.h"
#include "res/ids/main_dlg_ids.h"

// Every page of the main window in the order it is created (the information page first, the help
// and tone pages near the end): its class, the member that holds it, and the navigation button
// that shows it. The members, the creation order and the navigation all come from this list.
// clang-format off
#define OHM_MAIN_PAGES(X)                                           \
  X(CInfoPage,          m_infoPage,          IDC_APP_ICON)           \
  X(CEquationPage,      m_equationPage,      IDC_NAV_EQUATION)       \
  X(CResistorNetPage,   m_resistorNetPage,   IDC_NAV_RESISTOR_NET)   \
  X(CColorCodePage,     m_colorCodePage,     IDC_NAV_COLOR_CODE)     \
  X(CLm317Page,         m_lm317Page,         IDC_NAV_LM317)          \
  X(CTl431Page,         m_tl431Page,         IDC_NAV_TL431)          \
  X(CRcFilterPage,      m_rcFilterPage,      IDC_NAV_RC_FILTER)      \
  X(CActiveFilterPage,  m_activeFilterPage,  IDC_NAV_ACTIVE_FILTER)  \
  X(CDiffLpfPage,       m_diffLpfPage,       IDC_NAV_DIFF_LPF)       \
  X(CToroidPage,        m_toroidPage,        IDC_NAV_TOROID)         \
  X(CEiTransformerPage, m_eiTransformerPage, IDC_NAV_EI_TRANSFORMER) \
  X(CInductorPage,      m_inductorPage,      IDC_NAV_INDUCTOR)       \
  X(CSealedBoxPage,     m_sealedBoxPage,     IDC_NAV_SEALED_BOX)     \
  X(CReflexBoxPage,     m_reflexBoxPage,     IDC_NAV_REFLEX_BOX)     \
  X(CCrossover2Page,    m_crossover2Page,    IDC_NAV_CROSSOVER2)     \
  X(CRcTimePage,        m_rcTimePage,        IDC_NAV_RC_TIME)        \
  X(CHelpPage,          m_helpPage,          IDC_NAV_HELP)           \
  X(CTonePage,          m_tonePage,          IDC_TONE)               \
  X(CCrossover3Page,    m_crossover3Page,    IDC_NAV_CROSSOVER3)     \
  X(CCompensationPage,  m_compensationPage,  IDC_NAV_COMPENSATION)
// clang-format on

namespace ohm {

// A navigation button and the template of the page it shows.
struct NavigationEntry {
  int controlId;
  int pageTemplate;
};

class CMainDlg : public CDialog, public ids::MainDlg {
 public:
  static constexpr unsigned IDM_ABOUTBOX = 0x0010;
#define OHM_COUNT_PAGE(cls, member, button) +1
  static constexpr int kPageCount = 0 OHM_MAIN_PAGES(OHM_COUNT_PAGE);
#undef OHM_COUNT_PAGE

  CMainDlg();

  bool OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  bool PreTranslateMessage(MSG* pMsg) override;
  bool OnCommand(int controlId, Notify code) override;
  void OnSysCommand(unsigned command) override;
  int CursorFor(int controlId) const override;
  int CurrentChildControl() const override;

  // Shows the page on that template and hides every other one; false when there is none.
  bool ShowPage(int templateId);
  // The page with that template number, or null.
  CDialog* FindPage(int templateId);
  // The visible page, or null.
  CDialog* VisiblePage();
  // The pages in the order they are created, placed and walked by the navigation.
  const std::array<CDialog*, kPageCount>& Pages() const { return m_pages; }
  // Where every page sits: the page frame's client rectangle less 5 pixels left and right,
  // 13 at the top (under the frame's line) and 10 at the bottom.
  PixelRect PageArea() const { return m_pageArea; }
  int GetIcon() const { return m_hIcon; }
  // Every page's navigation button and template, in creation order (the order of Pages()).
  static std::span<const NavigationEntry, kPageCount> Navigation();

 private:
#define OHM_PAGE_MEMBER(cls, member, button) cls member;
  OHM_MAIN_PAGES(OHM_PAGE_MEMBER)
#undef OHM_PAGE_MEMBER
  CButton m_pageFrame;
  int m_hIcon;

  std::array<CDialog*, kPageCount> m_pages;
  PixelRect m_pageArea;
};

}  // namespace ohm
