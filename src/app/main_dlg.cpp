#include "app/main_dlg.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/about_dlg.h"
#include "dialog/focus_chain.h"
#include "res/strings.h"
#include "res/templates.h"
#include "settings/settings.h"

namespace ohm {
CMainDlg::CMainDlg()
    : CDialog(res::MainTemplate()),
      m_hIcon(res::IDR_MAINFRAME),
#define OHM_PAGE_ADDRESS(cls, member, button) &member,
      m_pages{OHM_MAIN_PAGES(OHM_PAGE_ADDRESS)} {
#undef OHM_PAGE_ADDRESS
      }

      std::span<const NavigationEntry, CMainDlg::kPageCount> CMainDlg::Navigation() {
#define OHM_NAVIGATION_ENTRY(cls, member, button) NavigationEntry{button, cls::IDD},
  static constexpr NavigationEntry kNavigation[] = {OHM_MAIN_PAGES(OHM_NAVIGATION_ENTRY)};
#undef OHM_NAVIGATION_ENTRY
  return kNavigation;
}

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
  CDialog* shown = FindPage(templateId);
  if (shown == nullptr) return false;
  for (CDialog* page : m_pages) {
    page->ShowWindow(page == shown ? SW_SHOWNORMAL : SW_HIDE);
  }
  // A key (F1) or a control that cannot take the focus (the icon) changed the page while a
  // field of the old page had the focus: it would stay on a hidden control, where no focus
  // shows, Tab walks the hidden page and typing goes nowhere. It moves to the page now shown,
  // its first control in the tab order, or to the page's navigation button when it has none.
  CDialog* focusDialog = GetFocusDialog();
  if (focusDialog != nullptr && focusDialog != this && focusDialog != shown &&
      !focusDialog->IsWindowVisible()) {
    const std::vector<TabStop> order = TabOrder(*this);
    const std::optional<TabStop> next = NextTabStop(order, *this, IDC_PAGE_FRAME, true);
    if (next && next->dialog == shown) {
      SetFocusTo(*shown, next->control->id());
    } else {
      for (const NavigationEntry& entry : Navigation()) {
        if (entry.pageTemplate == templateId) SetFocusTo(*this, entry.controlId);
      }
    }
  }
  return true;
}

CDialog* CMainDlg::FindPage(int templateId) {
  for (CDialog* page : m_pages) {
    if (page->GetTemplateId() == templateId) return page;
  }
  return nullptr;
}

// The navigation control of the visible page.
int CMainDlg::CurrentChildControl() const {
  for (const CDialog* page : m_pages) {
    if (!page->IsWindowVisible()) continue;
    for (const NavigationEntry& entry : Navigation()) {
      if (entry.pageTemplate == page->GetTemplateId()) return entry.controlId;
    }
  }
  return IDC_STATIC;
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
  for (const NavigationEntry& entry : Navigation()) {
    if (entry.controlId == controlId) return ShowPage(entry.pageTemplate);
  }
  return false;
}

void CMainDlg::OnSysCommand(unsigned command) {
  if ((command & 0xFFF0u) == IDM_ABOUTBOX) {
    GetHost().RunOwnedModal(std::make_unique<CAboutDlg>());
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
