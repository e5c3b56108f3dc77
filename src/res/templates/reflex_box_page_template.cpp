// Template 156: the bass-reflex enclosure page.
#include "res/page_template.h"
#include "res/templates.h"

namespace ohm::res {

const DialogTemplate& ReflexBoxTemplate() {
  static const DialogTemplate t = PageTemplate(156, {});
  return t;
}

}  // namespace ohm::res
