#include "pages/circuit/color_code_page.h"

#include "res/templates.h"

namespace ohm {

CColorCodePage::CColorCodePage() : CCalcPage(res::ColorCodeTemplate()) {}

}  // namespace ohm
