#include "app/help_page.h"

#include "res/templates.h"

namespace ohm {

CHelpPage::CHelpPage() : CCalcPage(res::HelpTemplate()) {}

}  // namespace ohm
