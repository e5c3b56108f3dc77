// CCalcPage: what every page of the main window shares. A page is a dialog on its own
// template, created once as a child of the main window's page frame, hidden and shown by the
// navigation, and it keeps its values while hidden. Its key filter is the same everywhere:
// Enter and Esc do nothing inside a page (no default button, nothing to close), and F12 starts
// the desktop calculator.
#pragma once

#include "dialog/data_exchange.h"
#include "dialog/dialog.h"

namespace ohm {

class CCalcPage : public CDialog {
 public:
  using CDialog::CDialog;
  bool PreTranslateMessage(MSG* pMsg) override;
};

// The key filter shared by the pages and the main window: F12 asks for the calculator.
bool IsCalculatorKey(const MSG& msg);

}  // namespace ohm
