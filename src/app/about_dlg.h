// CAboutDlg: the About box, opened from the main window's menu; a new one each time.
#pragma once

#include "dialog/dialog.h"

namespace ohm {

class CAboutDlg : public CDialog {
 public:
  static constexpr int IDD = 100;
  CAboutDlg();
};

}  // namespace ohm
