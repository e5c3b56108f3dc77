// Template 138: the LM317 regulator page. The regulator group (mode radios in their own small
// frame beside the compute button, then R1, R2, Vout and Vin) sits above the current-source
// group on the left; the schematic of the chosen use fills the right-hand side, and the note
// runs under both groups.
#include "res/ids/lm317_page_ids.h"
#include "res/page_template.h"
#include "res/templates.h"

namespace ohm::res {

using Ids = ids::Lm317Page;

namespace {

// Describes the page as a constant list of controls, built once and handed out by reference. The
// helpers turn a row's top into finished entries, so a label, its field and its unit are all given
// the same y. Text is 9 units high and is pushed down by 2 to sit level with a 12-unit field: in
// the R1 row at y 15 the field covers 15 to 27 and its label 17 to 26. The disabled, hidden and
// read-only flags describe the opening state.
ControlTemplate Label(const char* text, int x, int y, int w) {
  return {.kind = ControlKind::Static, .text = text, .rect = {x, y + 2, w, 9},
          .align = TextAlign::Right};
}
ControlTemplate Unit(const char* text, int x, int y) {
  return {.kind = ControlKind::Static, .text = text, .rect = {x, y + 2, 8, 9}};
}
// The two flags are positional, so a read-only field that stays enabled has to pass false for
// disabled first, as the current source's R1 does.
ControlTemplate Number(int id, int x, int y, int w, bool disabled = false, bool readOnly = false) {
  return {.id = id, .kind = ControlKind::Edit, .rect = {x, y, w, 12}, .disabled = disabled,
          .readOnly = readOnly};
}
ControlTemplate Button(int id, const char* caption, int x, int y, bool disabled = false) {
  return {.id = id, .kind = ControlKind::PushButton, .text = caption, .rect = {x, y, 38, 14},
          .disabled = disabled};
}
// Both schematics get this one rectangle and lie on top of each other, so just one should be
// visible at a time; the regulator's starts shown, the current source's hidden.
ControlTemplate Diagram(int id, int bitmap, bool hidden) {
  return {.id = id, .kind = ControlKind::Picture, .rect = {151, 6, 84, 112}, .hidden = hidden,
          .resource = bitmap};
}

}  // namespace

const DialogTemplate& Lm317Template() {
  // R2 and Vin start disabled while R1 and Vout take input, which fits the "算R2" mode. The group
  // flag on the first radio opens the group that the Vout radio continues, so keep the two
  // adjacent and in this order.
  static const DialogTemplate t = PageTemplate(
      Ids::IDD,
      {
          {.kind = ControlKind::GroupBox, .text = "稳压", .rect = {5, 4, 142, 72}},
          {.id = Ids::IDC_MODE_FRAME, .kind = ControlKind::GroupBox, .rect = {97, 11, 44, 35}},
          {.id = Ids::IDC_MODE_R2, .kind = ControlKind::RadioButton, .text = "算R2",
           .rect = {102, 20, 36, 10}, .group = true},
          {.id = Ids::IDC_MODE_VOUT, .kind = ControlKind::RadioButton, .text = "算Vout",
           .rect = {102, 32, 36, 10}},
          Label("R1=", 10, 15, 22),
          Number(Ids::IDC_R1, 34, 15, 48),
          Unit("Ω", 84, 15),
          Label("R2=", 10, 29, 22),
          Number(Ids::IDC_R2, 34, 29, 48, /*disabled=*/true),
          Unit("Ω", 84, 29),
          Label("Vout=", 10, 43, 22),
          Number(Ids::IDC_VOUT, 34, 43, 48),
          Unit("V", 84, 43),
          Label("Vin>", 10, 57, 22),
          Number(Ids::IDC_VIN, 34, 57, 48, /*disabled=*/true),
          Unit("V", 84, 57),
          Button(Ids::IDC_REGULATOR_CALC, "计 算", 100, 55),

          {.kind = ControlKind::GroupBox, .text = "恒流源", .rect = {5, 80, 142, 40}},
          {.id = Ids::IDC_CURRENT_SOURCE, .kind = ControlKind::CheckBox, .text = "恒流源",
           .rect = {101, 91, 40, 10}},
          Label("输出电流=", 6, 90, 40),
          Number(Ids::IDC_CURRENT, 48, 90, 40),
          Unit("A", 90, 90),
          Label("R1=", 6, 104, 40),
          Number(Ids::IDC_CURRENT_R1, 48, 104, 40, /*disabled=*/false, /*readOnly=*/true),
          Unit("Ω", 90, 104),
          Button(Ids::IDC_CURRENT_CALC, "计 算", 100, 103, /*disabled=*/true),

          Diagram(Ids::IDC_REGULATOR_PICTURE, 137, /*hidden=*/false),
          Diagram(Ids::IDC_CURRENT_SOURCE_PICTURE, 159, /*hidden=*/true),
          {.id = Ids::IDC_NOTE,
           .kind = ControlKind::Static,
           .text = "注:作为稳压时,R1取值通常为120Ω~470Ω之间\n"
                   "且输入电压-输出电压>=3V.作为恒流源时,输出电流为1.5A内.",
           .rect = {7, 124, 228, 22}},
      });
  return t;
}

}  // namespace ohm::res
