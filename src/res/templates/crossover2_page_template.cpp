// Template 157: the two-way crossover page. Inputs at the top left with the compute button
// under them, the woofer and tweeter results in two boxes below; the schematic fills the right
// half, the slope radios two by two under it, the polarity note beside them.
#include "res/ids/crossover2_page_ids.h"
#include "res/page_template.h"
#include "res/templates.h"
#include "res/templates/field_layout.h"

namespace ohm::res {

using Ids = ids::Crossover2Page;

namespace {

using field_layout::Label;

ControlTemplate Frame(const char* caption, int x, int y, int w, int h) {
  return {.kind = ControlKind::GroupBox, .text = caption, .rect = {x, y, w, h}};
}
ControlTemplate Number(int id, int x, int y) {
  return {.id = id, .kind = ControlKind::Edit, .rect = {x, y, 40, 12}};
}
// A result: a static text that shows "?" until the first computation. Its unit follows it,
// two units clear of the frame's line.
ControlTemplate Result(int id, int x, int y) {
  return {.id = id, .kind = ControlKind::Static, .text = "?", .rect = {x, y + 2, 26, 9}};
}
ControlTemplate Radio(int id, const char* caption, int x, int y, bool first = false) {
  return {.id = id,
          .kind = ControlKind::RadioButton,
          .text = caption,
          .rect = {x, y, 31, 10},
          .group = first};
}

}  // namespace

const DialogTemplate& Crossover2Template() {
  static const DialogTemplate t = PageTemplate(
      Ids::IDD,
      {
          Frame("输入参数", 4, 2, 112, 77),
          Label("低音分频点", 9, 12, 41),
          Number(Ids::IDC_WOOFER_FREQ, 52, 12),
          Label("Hz", 94, 12, 14),
          Label("分频点阻抗", 9, 25, 41),
          Number(Ids::IDC_WOOFER_IMPEDANCE, 52, 25),
          Label("Ω", 94, 25, 14),
          Label("高音分频点", 9, 38, 41),
          Number(Ids::IDC_TWEETER_FREQ, 52, 38),
          Label("Hz", 94, 38, 14),
          Label("分频点阻抗", 9, 51, 41),
          Number(Ids::IDC_TWEETER_IMPEDANCE, 52, 51),
          Label("Ω", 94, 51, 14),
          Frame("", 120, 101, 68, 35),
          Radio(Ids::IDC_SLOPE_6DB, "-6dB", 124, 110, true),
          Radio(Ids::IDC_SLOPE_12DB, "-12dB", 156, 110),
          Radio(Ids::IDC_SLOPE_18DB, "-18dB", 124, 123),
          Radio(Ids::IDC_SLOPE_24DB, "-24dB", 156, 123),
          {.id = Ids::IDC_CALC,
           .kind = ControlKind::PushButton,
           .text = "计 算",
           .rect = {52, 65, 40, 12}},

          Frame("低音", 4, 81, 55, 66),
          Label("L1=", 8, 92, 14),
          Result(Ids::IDC_L1, 22, 92),
          Label("mH", 48, 92, 9),
          Label("L2=", 8, 105, 14),
          Result(Ids::IDC_L2, 22, 105),
          Label("mH", 48, 105, 9),
          Label("C3=", 8, 118, 14),
          Result(Ids::IDC_C3, 22, 118),
          Label("uF", 48, 118, 9),
          Label("C4=", 8, 131, 14),
          Result(Ids::IDC_C4, 22, 131),
          Label("uF", 48, 131, 9),

          Frame("高音", 61, 81, 55, 66),
          Label("C1=", 65, 92, 14),
          Result(Ids::IDC_C1, 79, 92),
          Label("uF", 105, 92, 9),
          Label("C2=", 65, 105, 14),
          Result(Ids::IDC_C2, 79, 105),
          Label("uF", 105, 105, 9),
          Label("L3=", 65, 118, 14),
          Result(Ids::IDC_L3, 79, 118),
          Label("mH", 105, 118, 9),
          Label("L4=", 65, 131, 14),
          Result(Ids::IDC_L4, 79, 131),
          Label("mH", 105, 131, 9),

          {.id = Ids::IDC_PICTURE, .kind = ControlKind::Picture, .rect = {120, 4, 116, 96},
           .resource = 158},
          {.id = Ids::IDC_POLARITY_NOTE,
           .kind = ControlKind::Edit,
           .rect = {191, 116, 46, 10},
           .readOnly = true,
           .border = false,
           .tabStop = false},
      });
  return t;
}

}  // namespace ohm::res
