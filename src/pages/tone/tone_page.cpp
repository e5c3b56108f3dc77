#include "pages/tone/tone_page.h"

#include "res/templates.h"

namespace ohm {

CTonePage::CTonePage() : CCalcPage(res::ToneTemplate()) {}

}  // namespace ohm
