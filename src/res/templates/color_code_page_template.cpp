// Template 133: the resistor colour code page.
#include "res/page_template.h"
#include "res/templates.h"

namespace ohm::res {

const DialogTemplate& ColorCodeTemplate() {
  static const DialogTemplate t = PageTemplate(133, {});
  return t;
}

}  // namespace ohm::res
