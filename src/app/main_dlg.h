// CMainDlg: the main window. It owns one object of every page for its whole life, creates
// them all once inside the page frame, and shows exactly one at a time; the column of buttons
// on the left picks which.
#pragma once

#include <array>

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

namespace ohm {

class CMainDlg : public CDialog {
 public:
  static constexpr int IDD = 102;
  static constexpr int IDC_PAGE_FRAME = 1343;
  static constexpr int IDC_APP_ICON = 1355;
  static constexpr int IDC_FEEDBACK = 1376;
  static constexpr int IDC_TONE = 1377;
  static constexpr unsigned IDM_ABOUTBOX = 0x0010;
  static constexpr int kPageCount = 20;

  CMainDlg();

  bool OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  bool PreTranslateMessage(MSG* pMsg) override;
  bool OnCommand(int controlId, Notify code) override;
  void OnSysCommand(unsigned command) override;
  int CursorFor(int controlId) const override;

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

 private:
  CResistorNetPage m_resistorNetPage;
  CColorCodePage m_colorCodePage;
  CLm317Page m_lm317Page;
  CTl431Page m_tl431Page;
  CEquationPage m_equationPage;
  CInfoPage m_infoPage;
  CDiffLpfPage m_diffLpfPage;
  CActiveFilterPage m_activeFilterPage;
  CToroidPage m_toroidPage;
  CInductorPage m_inductorPage;
  CSealedBoxPage m_sealedBoxPage;
  CEiTransformerPage m_eiTransformerPage;
  CReflexBoxPage m_reflexBoxPage;
  CCrossover2Page m_crossover2Page;
  CRcFilterPage m_rcFilterPage;
  CRcTimePage m_rcTimePage;
  CHelpPage m_helpPage;
  CTonePage m_tonePage;
  CCrossover3Page m_crossover3Page;
  CCompensationPage m_compensationPage;
  CButton m_pageFrame;
  int m_hIcon;

  std::array<CDialog*, kPageCount> m_pages;
  PixelRect m_pageArea;
};

}  // namespace ohm
