#include "pages/filter/rc_filter_page.h"

#include "res/templates.h"

namespace ohm {

CRcFilterPage::CRcFilterPage() : CCalcPage(res::RcFilterTemplate()) {}

}  // namespace ohm
