// Template 143: the information page.
#include "res/page_template.h"
#include "res/templates.h"

namespace ohm::res {

const DialogTemplate& InfoTemplate() {
  static const DialogTemplate t = PageTemplate(143, {});
  return t;
}

}  // namespace ohm::res
