// Template 159: the RC charge and discharge page.
#include "res/page_template.h"
#include "res/templates.h"

namespace ohm::res {

const DialogTemplate& RcTimeTemplate() {
  static const DialogTemplate t = PageTemplate(159, {});
  return t;
}

}  // namespace ohm::res
