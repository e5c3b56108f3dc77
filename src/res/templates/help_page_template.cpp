// Template 145: the help page, taller than the other pages. One read-only rich-text box holds
// the whole user guide; it scrolls vertically and keeps its size when the page is placed.
#include "res/ids/help_page_ids.h"
#include "res/page_template.h"
#include "res/templates.h"

namespace ohm::res {

using Ids = ids::HelpPage;

const DialogTemplate& HelpTemplate() {
  static const DialogTemplate t = PageTemplate(Ids::IDD,
                                               {
                                                   {.id = Ids::IDC_HELP_TEXT,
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
