// Template 155: the EI-core transformer page.
#include "res/page_template.h"
#include "res/templates.h"

namespace ohm::res {

const DialogTemplate& EiTransformerTemplate() {
  static const DialogTemplate t = PageTemplate(155, {});
  return t;
}

}  // namespace ohm::res
