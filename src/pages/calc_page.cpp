/*
 * Filters key-downs: Enter and Escape are swallowed, F12 is swallowed after the host starts the
 * calculator, everything else passes on; the base panel is empty.
 */
#include "pages/calc_page.h"

namespace ohm {

bool IsCalculatorKey(const MSG& msg) { return msg.message == WM_KEYDOWN && msg.key == Key::F12; }

bool CCalcPage::PreTranslateMessage(MSG* pMsg) {
  if (pMsg->message != WM_KEYDOWN) return false;
  if (pMsg->key == Key::Enter || pMsg->key == Key::Escape) return true;
  if (IsCalculatorKey(*pMsg)) {
    GetHost().StartCalculator();
    return true;
  }
  return false;
}

std::optional<eng::PanelModel> CCalcPage::Panel(int /*commandId*/) const { return std::nullopt; }

}  // namespace ohm
