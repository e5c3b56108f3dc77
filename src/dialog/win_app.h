// The application object: one per process. Its name is the program's file name without the
// extension, and it is the caption of every message box.
#pragma once

#include <string>

#include "dialog/win_types.h"

namespace ohm {

class CDialog;

class CWinApp {
 public:
  CWinApp();
  virtual ~CWinApp();
  CWinApp(const CWinApp&) = delete;
  CWinApp& operator=(const CWinApp&) = delete;

  // Runs the program; false means no message loop of the application's own follows.
  virtual bool InitInstance() { return false; }

  CDialog* m_pMainWnd = nullptr;
};

CWinApp* AfxGetApp();
const std::string& AfxGetAppName();
// Sets the application name from the path the program was started with ("/usr/bin/ohmbox"
// gives "ohmbox").
void AfxSetAppNameFromPath(const std::string& programPath);

}  // namespace ohm
