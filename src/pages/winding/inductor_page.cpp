#include "pages/winding/inductor_page.h"

#include "res/templates.h"

namespace ohm {

CInductorPage::CInductorPage() : CCalcPage(res::InductorTemplate()) {}

}  // namespace ohm
