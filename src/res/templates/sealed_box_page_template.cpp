// Template 152: the sealed enclosure page.
#include "res/page_template.h"
#include "res/templates.h"

namespace ohm::res {

const DialogTemplate& SealedBoxTemplate() {
  static const DialogTemplate t = PageTemplate(152, {});
  return t;
}

}  // namespace ohm::res
