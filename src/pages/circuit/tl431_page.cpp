#include "pages/circuit/tl431_page.h"

#include "res/templates.h"

namespace ohm {

CTl431Page::CTl431Page() : CCalcPage(res::Tl431Template()) {}

}  // namespace ohm
