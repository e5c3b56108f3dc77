// Template 158: the passive RC filter page.
#include "res/page_template.h"
#include "res/templates.h"

namespace ohm::res {

const DialogTemplate& RcFilterTemplate() {
  static const DialogTemplate t = PageTemplate(158, {});
  return t;
}

}  // namespace ohm::res
