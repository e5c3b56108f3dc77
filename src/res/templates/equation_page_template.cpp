// Template 142: the equation solver page.
#include "res/page_template.h"
#include "res/templates.h"

namespace ohm::res {

const DialogTemplate& EquationTemplate() {
  static const DialogTemplate t = PageTemplate(142, {});
  return t;
}

}  // namespace ohm::res
