// Template 145: the help page, taller than the other pages. One read-only rich-text box holds
// the whole user guide; it scrolls vertically and keeps its size when the page is placed.
#include "res/page_template.h"
#include "res/templates.h"

namespace ohm::res {

const DialogTemplate& HelpTemplate() {
  static const DialogTemplate t = PageTemplate(145,
                                               {
                                                   {.id = 1118,
                                                    .kind = ControlKind::RichEdit,
                                                    .rect = {0, 0, 240, 163},
                                                    .readOnly = true,
                                                    .multiLine = true,
                                                    .vscroll = true,
                                                    .border = true},
                                               },
                                               240, 171);
  return t;
}

}  // namespace ohm::res
