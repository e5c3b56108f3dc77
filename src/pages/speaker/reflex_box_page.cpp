#include "pages/speaker/reflex_box_page.h"

#include "res/templates.h"

namespace ohm {

CReflexBoxPage::CReflexBoxPage() : CCalcPage(res::ReflexBoxTemplate()) {}

}  // namespace ohm
