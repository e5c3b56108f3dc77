// Template 141: the TL431 reference page.
#include "res/page_template.h"
#include "res/templates.h"

namespace ohm::res {

const DialogTemplate& Tl431Template() {
  static const DialogTemplate t = PageTemplate(141, {});
  return t;
}

}  // namespace ohm::res
