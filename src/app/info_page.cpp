/*
 * Runs the information page, whose one active control is the forum link. Clicks come through
 * OnCommand and the message map, Enter through PreTranslateMessage, and both call OnForumLink,
 * which hands the address to the host.
 */
#include "app/info_page.h"

#include <string>

#include "res/strings.h"
#include "res/templates.h"
#include "settings/settings.h"

namespace ohm {
namespace {

const MessageEntry<CInfoPage> kMessageMap[] = {
    {CInfoPage::IDC_FORUM_LINK, Notify::Clicked, &CInfoPage::OnForumLink},
};

}  // namespace

CInfoPage::CInfoPage() : CCalcPage(res::InfoTemplate()) {}

bool CInfoPage::PreTranslateMessage(MSG* pMsg) {
  // All three tests must hold: Enter on another control, or another key on the link, goes on to
  // the shared filter.
  if (pMsg->message == WM_KEYDOWN && pMsg->key == Key::Enter && pMsg->controlId == IDC_FORUM_LINK) {
    OnForumLink();
    return true;
  }
  return CCalcPage::PreTranslateMessage(pMsg);
}

bool CInfoPage::OnCommand(int controlId, Notify code) {
  return DispatchMessageMap(*this, kMessageMap, controlId, code);
}

int CInfoPage::CursorFor(int controlId) const {
  return controlId == IDC_FORUM_LINK ? res::IDC_HAND : 0;
}

std::optional<Rgb> CInfoPage::TextColorFor(int controlId) const {
  if (controlId == IDC_FORUM_LINK) return kLinkColor;
  // No colour of its own for the other controls.
  return std::nullopt;
}

// The label shows this same address; whether a browser opened it is not reported.
void CInfoPage::OnForumLink() { GetHost().OpenUrl(std::string(settings::kForumUrl)); }

}  // namespace ohm
