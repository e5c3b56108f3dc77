// Template 166: the impedance compensation and attenuation page.
#include "res/page_template.h"
#include "res/templates.h"

namespace ohm::res {

const DialogTemplate& CompensationTemplate() {
  static const DialogTemplate t = PageTemplate(166, {});
  return t;
}

}  // namespace ohm::res
