// Template 157: the two-way crossover page.
#include "res/page_template.h"
#include "res/templates.h"

namespace ohm::res {

const DialogTemplate& Crossover2Template() {
  static const DialogTemplate t = PageTemplate(157, {});
  return t;
}

}  // namespace ohm::res
