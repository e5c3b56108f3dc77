// CAboutDlg: the About box, opened from the main window's menu; a new one each time. It has no
// handlers and no key filter of its own: the dialog layer ends a modal box on Esc and Enter.
#pragma once

#include "dialog/dialog.h"
#include "res/ids/about_dlg_ids.h"

namespace ohm {

class CAboutDlg : public CDialog, public ids::AboutDlg {
 public:
  CAboutDlg();
};

}  // namespace ohm
