// Template 100: the About box.
#include "res/templates.h"

namespace ohm::res {

const DialogTemplate& AboutTemplate() {
  static const DialogTemplate t{
      .id = 100,
      .caption = "关于 Ohmbox",
      .fontFace = "宋体",
      .fontPoints = 9,
      .width = 136,
      .height = 44,
      .style = {.kind = WindowKind::Popup, .visible = true, .caption = true, .systemMenu = true},
      .controls = {},
  };
  return t;
}

}  // namespace ohm::res
