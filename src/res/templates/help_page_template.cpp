// Template 145: the help page.
#include "res/page_template.h"
#include "res/templates.h"

namespace ohm::res {

const DialogTemplate& HelpTemplate() {
  static const DialogTemplate t = PageTemplate(145, {}, 240, 171);
  return t;
}

}  // namespace ohm::res
