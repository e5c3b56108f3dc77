#include "app/help_page.h"

#include "app/help_text.h"
#include "res/templates.h"

namespace ohm {

CHelpPage::CHelpPage() : CCalcPage(res::HelpTemplate()), m_helpText(kHelpText) {}

void CHelpPage::DoDataExchange(CDataExchange* pDX) { DDX_Text(pDX, IDC_HELP_TEXT, m_helpText); }

}  // namespace ohm
