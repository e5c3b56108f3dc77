// Template 138: the LM317 regulator page.
#include "res/page_template.h"
#include "res/templates.h"

namespace ohm::res {

const DialogTemplate& Lm317Template() {
  static const DialogTemplate t = PageTemplate(138, {});
  return t;
}

}  // namespace ohm::res
