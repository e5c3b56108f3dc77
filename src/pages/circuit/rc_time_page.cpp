#include "pages/circuit/rc_time_page.h"

#include "res/templates.h"

namespace ohm {

CRcTimePage::CRcTimePage() : CCalcPage(res::RcTimeTemplate()) {}

}  // namespace ohm
