#include "pages/speaker/crossover3_page.h"

#include "res/templates.h"

namespace ohm {

CCrossover3Page::CCrossover3Page() : CCalcPage(res::Crossover3Template()) {}

}  // namespace ohm
