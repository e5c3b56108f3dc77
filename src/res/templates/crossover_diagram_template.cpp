// Template 165: the window that shows the three-way crossover schematic.
#include "res/templates.h"

namespace ohm::res {

const DialogTemplate& CrossoverDiagramTemplate() {
  static const DialogTemplate t{
      .id = 165,
      .caption = "",
      .fontFace = "宋体",
      .fontPoints = 9,
      .width = 161,
      .height = 119,
      .style = {.kind = WindowKind::Popup,
                .visible = true,
                .caption = true,
                .systemMenu = true,
                .topmost = true},
      .controls =
          {
              {.kind = ControlKind::Picture, .rect = {7, 7, 149, 107}, .resource = 164},
          },
  };
  return t;
}

}  // namespace ohm::res
