/*
 * Builds the About box from its resource template, adding no behaviour.
 */
#include "app/about_dlg.h"

#include "res/templates.h"

namespace ohm {

CAboutDlg::CAboutDlg() : CDialog(res::AboutTemplate()) {}

}  // namespace ohm
