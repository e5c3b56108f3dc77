// Template 100: the About box. The icon on the left, the name and release beside it, and the
// rights line with the full version under them; no button (Esc, Enter or the close box end it).
#include <string>

#include "res/ids/about_dlg_ids.h"
#include "res/strings.h"
#include "res/templates.h"
#include "res/version.h"

namespace ohm::res {

using Ids = ids::AboutDlg;

const DialogTemplate& AboutTemplate() {
  static const DialogTemplate t{
      .id = Ids::IDD,
      .caption = "关于 Ohmbox",
      .fontFace = "宋体",
      .fontPoints = 9,
      .width = 136,
      .height = 44,
      .style = {.kind = WindowKind::Popup, .visible = true, .caption = true, .systemMenu = true},
      .controls =
          {
              {.kind = ControlKind::Picture,
               .rect = {11, 12, 20, 20},
               .resource = IDR_MAINFRAME,
               .picture = PictureKind::Icon},
              {.kind = ControlKind::Static,
               .text = std::string(kVersion) + " © 2026 Ohmbox",
               .rect = {40, 25, 85, 8}},
              {.kind = ControlKind::Static, .text = kProductLine, .rect = {40, 12, 68, 8}},
          },
  };
  return t;
}

}  // namespace ohm::res
