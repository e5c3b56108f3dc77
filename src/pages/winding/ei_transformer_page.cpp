#include "pages/winding/ei_transformer_page.h"

#include "res/templates.h"

namespace ohm {

CEiTransformerPage::CEiTransformerPage() : CCalcPage(res::EiTransformerTemplate()) {}

}  // namespace ohm
