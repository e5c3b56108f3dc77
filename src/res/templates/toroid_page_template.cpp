// Template 150: the toroidal transformer page.
#include "res/page_template.h"
#include "res/templates.h"

namespace ohm::res {

const DialogTemplate& ToroidTemplate() {
  static const DialogTemplate t = PageTemplate(150, {});
  return t;
}

}  // namespace ohm::res
