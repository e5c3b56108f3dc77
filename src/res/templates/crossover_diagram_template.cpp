// Template 165: the window that shows the three-way crossover schematic.
#include "res/ids/crossover_diagram_dlg_ids.h"
#include "res/templates.h"

namespace ohm::res {

using Ids = ids::CrossoverDiagramDlg;

const DialogTemplate& CrossoverDiagramTemplate() {
  // Filled in directly rather than through PageTemplate, since this is a topmost popup with its
  // own title bar and system menu. The picture ends at 156 by 114, five units short of the right
  // and bottom edges.
  static const DialogTemplate t{
      .id = Ids::IDD,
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
