#include "pages/circuit/equation_page.h"

#include "res/templates.h"

namespace ohm {

CEquationPage::CEquationPage() : CCalcPage(res::EquationTemplate()) {}

}  // namespace ohm
