#include "app/info_page.h"

#include "res/templates.h"

namespace ohm {

CInfoPage::CInfoPage() : CCalcPage(res::InfoTemplate()) {}

}  // namespace ohm
