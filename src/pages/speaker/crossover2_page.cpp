#include "pages/speaker/crossover2_page.h"

#include "res/templates.h"

namespace ohm {

CCrossover2Page::CCrossover2Page() : CCalcPage(res::Crossover2Template()) {}

}  // namespace ohm
