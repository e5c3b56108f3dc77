#include "pages/winding/toroid_page.h"

#include "res/templates.h"

namespace ohm {

CToroidPage::CToroidPage() : CCalcPage(res::ToroidTemplate()) {}

}  // namespace ohm
