// Template 131: resistors in parallel and series. Two calculators in their own group boxes,
// each with two resistance fields and unit boxes, compute and clear buttons; the chain texts
// of both share one line under the hint.
#include "res/ids/resistor_net_page_ids.h"
#include "res/page_template.h"
#include "res/templates.h"

namespace ohm::res {

using Ids = ids::ResistorNetPage;

namespace {

// Describes two calculators with the same inner layout, one above the other, as a constant control
// list built on first use. The helpers fix the size of each kind of control, so most entries carry
// just an id, a caption and a corner. PageTemplate wraps the list, and callers share the one
// resulting object.
ControlTemplate Label(const char* text, int x, int y) {
  return {.kind = ControlKind::Static, .text = text, .rect = {x, y + 2, 26, 9}};
}
ControlTemplate Number(int id, int x, int y) {
  return {.id = id, .kind = ControlKind::Edit, .rect = {x, y, 62, 12}};
}
// The four unit boxes all take their entries from kOhmUnits, so the same index means the same unit
// in each.
ControlTemplate Units(int id, int x, int y) {
  return {.id = id, .kind = ControlKind::ComboBox, .rect = {x, y, 24, 12}, .items = kOhmUnits};
}
ControlTemplate Button(int id, const char* caption, int x, int y) {
  return {.id = id, .kind = ControlKind::PushButton, .text = caption, .rect = {x, y, 30, 12}};
}
// The height of 40 holds two rows placed 10 and 24 below the frame's top: for the series frame at
// 50 they start at 60 and 74, and the lower one ends at 86, above the frame's bottom at 90.
ControlTemplate Frame(int id, const char* caption, int y) {
  return {.id = id,
          .kind = ControlKind::GroupBox,
          .text = caption,
          .rect = {7, y, 226, 40},
          .align = TextAlign::Center};
}

}  // namespace

const DialogTemplate& ResistorNetTemplate() {
  // The resistance fields stay editable even though R1 also shows the result, because the hint
  // lets the user go on entering further values in R2. The two chain fields have identical
  // rectangles, so moving or resizing one means doing the same to the other.
  static const DialogTemplate t = PageTemplate(
      Ids::IDD,
      {
          Frame(Ids::IDC_PARALLEL_FRAME, "并联计算", 7),
          Label("阻值1:", 33, 17),
          Number(Ids::IDC_PARALLEL_R1, 61, 17),
          Units(Ids::IDC_PARALLEL_R1_UNIT, 125, 17),
          Label("阻值2:", 33, 31),
          Number(Ids::IDC_PARALLEL_R2, 61, 31),
          Units(Ids::IDC_PARALLEL_R2_UNIT, 125, 31),
          Button(Ids::IDC_PARALLEL_CALC, "计 算", 151, 17),
          Button(Ids::IDC_PARALLEL_CLEAR, "清 零", 151, 31),
          {.id = Ids::IDC_REVERSE, .kind = ControlKind::CheckBox, .text = "反并联",
           .rect = {186, 19, 38, 10}},
          Frame(Ids::IDC_SERIES_FRAME, "串联计算", 50),
          Label("阻值1:", 33, 60),
          Number(Ids::IDC_SERIES_R1, 61, 60),
          Units(Ids::IDC_SERIES_R1_UNIT, 125, 60),
          Label("阻值2:", 33, 74),
          Number(Ids::IDC_SERIES_R2, 61, 74),
          Units(Ids::IDC_SERIES_R2_UNIT, 125, 74),
          Button(Ids::IDC_SERIES_CALC, "计 算", 152, 60),
          Button(Ids::IDC_SERIES_CLEAR, "清 零", 152, 74),
          {.id = Ids::IDC_HINT,
           .kind = ControlKind::Static,
           .text = "提示:输入阻值1,2后点击<计算>,如需多个并/串联,可在阻值2中继续输入,并点击<计算>."
                   "重新计算点击<清零>.计算结果显示在阻值1中.\n"
                   "可用科学计数法输入,例如1000=1e+3, 0.001=1e-3",
           .rect = {7, 94, 226, 25}},
          {.id = Ids::IDC_PARALLEL_CHAIN, .kind = ControlKind::Edit, .rect = {7, 126, 226, 13},
           .readOnly = true},
          {.id = Ids::IDC_SERIES_CHAIN, .kind = ControlKind::Edit, .rect = {7, 126, 226, 13},
           .readOnly = true},
      });
  return t;
}

}  // namespace ohm::res
