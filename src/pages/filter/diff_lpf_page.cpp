#include "pages/filter/diff_lpf_page.h"

#include "res/templates.h"

namespace ohm {

CDiffLpfPage::CDiffLpfPage() : CCalcPage(res::DiffLpfTemplate()) {}

}  // namespace ohm
