// Template 161: the three-way crossover page.
#include "res/page_template.h"
#include "res/templates.h"

namespace ohm::res {

const DialogTemplate& Crossover3Template() {
  static const DialogTemplate t = PageTemplate(161, {});
  return t;
}

}  // namespace ohm::res
