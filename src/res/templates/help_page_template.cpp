// Template 145: the help page, taller than the other pages. One read-only rich-text box holds
// the whole user guide; it scrolls vertically and keeps its size when the page is placed. Under
// it, at the right, a link opens the About box (the window's own menu is not always at hand);
// the box is shorter by that line, so that both fit the page area.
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
                                                    .rect = {0, 0, 240, 150},
                                                    .readOnly = true,
                                                    .multiLine = true,
                                                    .vscroll = true,
                                                    .border = true},
                                                   {.id = Ids::IDC_ABOUT_LINK,
                                                    .kind = ControlKind::Static,
                                                    .text = "关于 Ohmbox",
                                                    .rect = {176, 152, 64, 9},
                                                    .notify = true,
                                                    .tabStop = true,
                                                    .align = TextAlign::Right},
                                               },
                                               240, 171);
  return t;
}

}  // namespace ohm::res
