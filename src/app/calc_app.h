// CCalcApp: the application object. It runs the main window as a modal dialog; when that
// closes, the program ends.
#pragma once

#include "dialog/win_app.h"

namespace ohm {

class CCalcApp : public CWinApp {
 public:
  bool InitInstance() override;
};

extern CCalcApp theApp;

}  // namespace ohm
