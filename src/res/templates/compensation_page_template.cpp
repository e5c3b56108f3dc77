// Template 166: impedance compensation and attenuation. Two group boxes, each a calculator of
// its own with its fields on the left, its compute button and its schematic on the right.
#include "res/ids/compensation_page_ids.h"
#include "res/page_template.h"
#include "res/templates.h"
#include "res/templates/field_layout.h"

namespace ohm::res {

using Ids = ids::CompensationPage;

namespace {

using field_layout::Label;

// Both boxes share one left edge and width, spanning x = 4 to 236, so only the vertical span
// varies. The fields use page coordinates, not box ones: moving a box means moving its rows too.
ControlTemplate Frame(const char* caption, int y, int h) {
  return {.kind = ControlKind::GroupBox, .text = caption, .rect = {4, y, 232, h}};
}
// Takes the same y as the Label of its row: Label drops its 9-unit text by 2, so at y = 13 the
// text spans 15 to 24 inside a field spanning 13 to 25.
ControlTemplate Number(int id, int x, int y) {
  return {.id = id, .kind = ControlKind::Edit, .rect = {x, y, 40, 12}};
}
ControlTemplate Button(int id, int x, int y) {
  return {.id = id, .kind = ControlKind::PushButton, .text = "计 算", .rect = {x, y, 40, 12}};
}
// With a height of 50, the calls at y = 16 and 88 end at 66 and 138, within boxes that end at 68
// and 148.
ControlTemplate Picture(int bitmap, int y) {
  return {.kind = ControlKind::Picture, .rect = {150, y, 80, 50}, .resource = bitmap};
}

}  // namespace

// The table is built on the first call and later calls return the same object, so callers may hold
// the reference until static destruction.
const DialogTemplate& CompensationTemplate() {
  static const DialogTemplate t = PageTemplate(
      Ids::IDD,
      {
          Frame("高频段阻抗补偿", 2, 66),
          Label("额定阻抗", 10, 13, 34),
          Number(Ids::IDC_ZOBEL_IMPEDANCE, 46, 13),
          Label("Ω", 88, 13, 8),
          // Rewritten with 1.4 times the rated impedance when IDC_ZOBEL_IMPEDANCE loses the focus.
          {.id = Ids::IDC_ZOBEL_FREQ_LABEL, .kind = ControlKind::Static, .text = "阻抗=?Ω处的频率",
           .rect = {10, 28, 84, 9}},
          Number(Ids::IDC_ZOBEL_FREQ, 96, 26),
          Label("Hz", 138, 26, 10),
          Button(Ids::IDC_ZOBEL_CALC, 100, 13),
          Label("R=", 10, 39, 34),
          Number(Ids::IDC_ZOBEL_R, 46, 39),
          Label("Ω", 88, 39, 8),
          Label("C=", 10, 52, 34),
          Number(Ids::IDC_ZOBEL_C, 46, 52),
          Label("uF", 88, 52, 10),
          Picture(166, 16),

          Frame("衰减", 70, 78),
          Label("额定阻抗", 10, 81, 34),
          Number(Ids::IDC_PAD_IMPEDANCE, 46, 81),
          Label("Ω", 88, 81, 8),
          Label("衰减量", 10, 94, 34),
          Number(Ids::IDC_PAD_ATTENUATION, 46, 94),
          Label("dB", 88, 94, 10),
          Label("R1=", 10, 107, 34),
          Number(Ids::IDC_PAD_R1, 46, 107),
          Label("Ω", 88, 107, 8),
          Label("R2=", 10, 120, 34),
          Number(Ids::IDC_PAD_R2, 46, 120),
          Label("Ω", 88, 120, 8),
          Button(Ids::IDC_PAD_CALC, 46, 133),
          Picture(167, 88),
      });
  return t;
}

}  // namespace ohm::res
