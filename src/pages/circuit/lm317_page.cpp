#include "pages/circuit/lm317_page.h"

#include "res/templates.h"

namespace ohm {

CLm317Page::CLm317Page() : CCalcPage(res::Lm317Template()) {}

}  // namespace ohm
