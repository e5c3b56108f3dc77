#include "pages/speaker/sealed_box_page.h"

#include "res/templates.h"

namespace ohm {

CSealedBoxPage::CSealedBoxPage() : CCalcPage(res::SealedBoxTemplate()) {}

}  // namespace ohm
