// Template 151: the multi-layer air-core inductor page.
#include "res/page_template.h"
#include "res/templates.h"

namespace ohm::res {

const DialogTemplate& InductorTemplate() {
  static const DialogTemplate t = PageTemplate(151, {});
  return t;
}

}  // namespace ohm::res
