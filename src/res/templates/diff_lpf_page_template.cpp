// Template 148: the differential second-order low-pass page.
#include "res/page_template.h"
#include "res/templates.h"

namespace ohm::res {

const DialogTemplate& DiffLpfTemplate() {
  static const DialogTemplate t = PageTemplate(148, {});
  return t;
}

}  // namespace ohm::res
