#include "pages/calc_page.h"

namespace ohm {

bool IsCalculatorKey(const MSG& msg) { return msg.message == WM_KEYDOWN && msg.key == Key::F12; }

BOOL CCalcPage::PreTranslateMessage(MSG* pMsg) {
  if (pMsg->message != WM_KEYDOWN) return FALSE;
  if (pMsg->key == Key::Enter || pMsg->key == Key::Escape) return TRUE;
  if (IsCalculatorKey(*pMsg)) {
    GetHost().StartCalculator();
    return TRUE;
  }
  return FALSE;
}

}  // namespace ohm
