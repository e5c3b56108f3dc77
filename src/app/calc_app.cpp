#include "app/calc_app.h"

#include "app/main_dlg.h"

namespace ohm {

CCalcApp theApp;

bool CCalcApp::InitInstance() {
  CMainDlg dlg;
  m_pMainWnd = &dlg;
  dlg.DoModal();
  m_pMainWnd = nullptr;
  return false;  // no message loop of our own: the program ends here
}

}  // namespace ohm
