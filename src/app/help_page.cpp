/*
 * Shows the user guide and a link to the About box. A click reaches the link through OnCommand and
 * the message map, Enter through PreTranslateMessage; both end in OnAboutLink.
 */
#include "app/help_page.h"

#include "app/about_dlg.h"
#include "app/help_text.h"
#include "app/info_page.h"
#include "res/strings.h"
#include "res/templates.h"

namespace ohm {
namespace {

const MessageEntry<CHelpPage> kMessageMap[] = {
    {CHelpPage::IDC_ABOUT_LINK, Notify::Clicked, &CHelpPage::OnAboutLink},
};

}  // namespace

CHelpPage::CHelpPage() : CCalcPage(res::HelpTemplate()), m_helpText(kHelpText) {}

void CHelpPage::DoDataExchange(CDataExchange* pDX) { DDX_Text(pDX, IDC_HELP_TEXT, m_helpText); }

bool CHelpPage::PreTranslateMessage(MSG* pMsg) {
  // Tested before the shared page filter, which would otherwise get this Enter first; true marks
  // the key as handled.
  if (pMsg->message == WM_KEYDOWN && pMsg->key == Key::Enter && pMsg->controlId == IDC_ABOUT_LINK) {
    OnAboutLink();
    return true;
  }
  return CCalcPage::PreTranslateMessage(pMsg);
}

bool CHelpPage::OnCommand(int controlId, Notify code) {
  return DispatchMessageMap(*this, kMessageMap, controlId, code);
}

int CHelpPage::CursorFor(int controlId) const {
  return controlId == IDC_ABOUT_LINK ? res::IDC_HAND : 0;
}

std::optional<Rgb> CHelpPage::TextColorFor(int controlId) const {
  // Borrowed from the information page, so that the links on both pages keep one colour.
  if (controlId == IDC_ABOUT_LINK) return CInfoPage::kLinkColor;
  return std::nullopt;
}

// The same box the window's menu opens, run until the user closes it.
void CHelpPage::OnAboutLink() {
  CAboutDlg about;
  about.DoModal();
}

}  // namespace ohm
