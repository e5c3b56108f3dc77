#include "pages/speaker/compensation_page.h"

#include "res/templates.h"

namespace ohm {

CCompensationPage::CCompensationPage() : CCalcPage(res::CompensationTemplate()) {}

}  // namespace ohm
