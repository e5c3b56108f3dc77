// Template 160: the sine test-tone page.
#include "res/page_template.h"
#include "res/templates.h"

namespace ohm::res {

const DialogTemplate& ToneTemplate() {
  static const DialogTemplate t = PageTemplate(160, {});
  return t;
}

}  // namespace ohm::res
