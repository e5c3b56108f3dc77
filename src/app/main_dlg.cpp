#include "app/main_dlg.h"

#include <string>

#include "app/about_dlg.h"
#include "app/settings.h"
#include "res/strings.h"
#include "res/templates.h"

namespace ohm {
namespace {

// Each navigation button and the page it shows.
struct NavigationEntry {
  int controlId;
  int pageTemplate;
};

constexpr NavigationEntry kNavigation[] = {
    {1344, CEquationPage::IDD},     {1372, CRcTimePage::IDD},
    {1345, CResistorNetPage::IDD},  {1360, CColorCodePage::IDD},
    {1361, CLm317Page::IDD},        {1362, CTl431Page::IDD},
    {1363, CRcFilterPage::IDD},     {1364, CActiveFilterPage::IDD},
    {1365, CDiffLpfPage::IDD},      {1368, CInductorPage::IDD},
    {1366, CToroidPage::IDD},       {1367, CEiTransformerPage::IDD},
    {1369, CSealedBoxPage::IDD},    {1370, CReflexBoxPage::IDD},
    {1371, CCrossover2Page::IDD},   {1375, CCrossover3Page::IDD},
    {1374, CCompensationPage::IDD}, {CMainDlg::IDC_TONE, CTonePage::IDD},
    {1373, CHelpPage::IDD},         {CMainDlg::IDC_APP_ICON, CInfoPage::IDD},
};

}  // namespace

CMainDlg::CMainDlg()
    : CDialog(res::MainTemplate()),
      m_hIcon(res::IDR_MAINFRAME),
      // Creation order: the information page first, the help and tone pages near the end.
      m_pages{&m_infoPage,      &m_equationPage,  &m_resistorNetPage,   &m_colorCodePage,
              &m_lm317Page,     &m_tl431Page,     &m_rcFilterPage,      &m_activeFilterPage,
              &m_diffLpfPage,   &m_toroidPage,    &m_eiTransformerPage, &m_inductorPage,
              &m_sealedBoxPage, &m_reflexBoxPage, &m_crossover2Page,    &m_rcTimePage,
              &m_helpPage,      &m_tonePage,      &m_crossover3Page,    &m_compensationPage} {}

void CMainDlg::DoDataExchange(CDataExchange* pDX) { DDX_Control(pDX, IDC_PAGE_FRAME, m_pageFrame); }

bool CMainDlg::OnInitDialog() {
  CDialog::OnInitDialog();

  // The About entry. A Linux window manager owns the title-bar menu, so the renderer offers
  // these items in the window's context menu and on Alt+Space instead.
  const std::string aboutText = res::LoadResourceString(res::IDS_ABOUTBOX);
  if (!aboutText.empty()) {
    GetSystemMenu().push_back(MenuItem{0, std::string()});
    GetSystemMenu().push_back(MenuItem{IDM_ABOUTBOX, aboutText});
  }

  for (CDialog* page : m_pages) page->Create(*this, IDC_PAGE_FRAME);

  PixelRect area = m_pageFrame.GetClientRect();
  area.top += 13;
  area.left += 5;
  area.right -= 5;
  area.bottom -= 10;
  m_pageArea = area;
  for (CDialog* page : m_pages) page->MoveWindow(area);

  ShowPage(CInfoPage::IDD);
  return true;  // the focus goes to the first button, "方程式"
}

bool CMainDlg::ShowPage(int templateId) {
  if (FindPage(templateId) == nullptr) return false;
  for (CDialog* page : m_pages) {
    page->ShowWindow(page->GetTemplateId() == templateId ? SW_SHOWNORMAL : SW_HIDE);
  }
  return true;
}

CDialog* CMainDlg::FindPage(int templateId) {
  for (CDialog* page : m_pages) {
    if (page->GetTemplateId() == templateId) return page;
  }
  return nullptr;
}

CDialog* CMainDlg::VisiblePage() {
  for (CDialog* page : m_pages) {
    if (page->IsWindowVisible()) return page;
  }
  return nullptr;
}

bool CMainDlg::OnCommand(int controlId, Notify code) {
  if (code != Notify::Clicked) return false;
  if (controlId == IDC_FEEDBACK) {
    GetHost().OpenUrl("mailto:" + std::string(settings::kFeedbackAddress));
    return true;
  }
  for (const NavigationEntry& entry : kNavigation) {
    if (entry.controlId == controlId) return ShowPage(entry.pageTemplate);
  }
  return false;
}

void CMainDlg::OnSysCommand(unsigned command) {
  if ((command & 0xFFF0u) == IDM_ABOUTBOX) {
    CAboutDlg about;
    about.DoModal();
  }
}

bool CMainDlg::PreTranslateMessage(MSG* pMsg) {
  if (pMsg->message != WM_KEYDOWN) return false;
  switch (pMsg->key) {
    case Key::Escape:
      return true;  // Esc never closes the main window
    case Key::F12:
      GetHost().StartCalculator();
      return true;
    case Key::F1:
      // No help file on Linux: F1 shows the help page, as the "使用帮助" button does.
      ShowPage(CHelpPage::IDD);
      return true;
    default:
      return false;  // Enter presses the focused navigation button
  }
}

int CMainDlg::CursorFor(int controlId) const {
  return controlId == IDC_APP_ICON ? res::IDC_HAND : 0;
}

}  // namespace ohm
