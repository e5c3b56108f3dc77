#include "pages/filter/active_filter_page.h"

#include "res/templates.h"

namespace ohm {

CActiveFilterPage::CActiveFilterPage() : CCalcPage(res::ActiveFilterTemplate()) {}

}  // namespace ohm
