// Template 149: the second-order active filter page.
#include "res/page_template.h"
#include "res/templates.h"

namespace ohm::res {

const DialogTemplate& ActiveFilterTemplate() {
  static const DialogTemplate t = PageTemplate(149, {});
  return t;
}

}  // namespace ohm::res
